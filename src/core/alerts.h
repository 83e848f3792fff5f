#pragma once
// The five general-purpose modal popups. Each is built transparent, already on the popup stack;
// the caller fades it in (popIn). The back key does what each popup's own close button does,
// except on QuitGameAlert and energyRefilled, where it only closes the popup.
#include "core/events.h"
#include "core/wallet.h"
#include "engine/display/group.h"
#include "engine/time/scheduler.h"

#include <functional>
#include <string>
#include <vector>

namespace gw {

class Game;

// What the OK of showAlert does after closing, before its onClose.
enum class AlertKind {
    note,        // nothing more
    resumePlay,  // play was paused for the alert: physics runs again and Resume is sent
};

// The line plan of showAlert: where the first of `count` lines stands.
float alertFirstLineY(std::size_t count);
// Where showAlert centres a title whose width at full scale is `width`.
float alertTitleX(float width);

engine::Group& showAlert(Game& game, std::string title, const std::vector<std::string>& lines,
                         AlertKind kind = AlertKind::note, std::function<void()> onClose = {});

// The three lines of notEnoughAlert for an item and the balance the player has.
std::vector<std::string> notEnoughLines(Currency item, int balance);

struct NotEnoughOptions {
    engine::TimerHandle countdown;      // paused by the caller; No resumes it
    engine::TimerHandle timerToCancel;  // Yes cancels it
    std::function<void()> afterAlert;   // after No, or when the shop's BACK closes it
};
// "Oops...": No (or the back key) closes it; Yes opens the shop overlay on the item's tab.
engine::Group& notEnoughAlert(Game& game, Currency item, NotEnoughOptions options = {});

// What the shop overlay is opened with, as its scene parameters.
struct ShopParams {
    Currency item = Currency::coins;
    std::function<void()> afterAlert;  // called when the shop's BACK closes it
};
inline constexpr std::string_view shopScreen = "shopScreen";

// "Quit Game?": Yes pops the popup and calls onQuit; No closes it.
engine::Group& QuitGameAlert(Game& game, std::function<void()> onQuit);

// "Connection Error": its OK (or the back key) closes it and calls onOk.
engine::Group& connectionErrorScreen(Game& game, std::function<void()> onOk = {});

// "Energy Refilled": holds popupFlag up while it is open.
engine::Group& energyRefilled(Game& game);
// The earlier "Energy Refilled", which nothing opens: OK or close pops it and lets play resume.
engine::Group& refillScreen(Game& game);

}  // namespace gw
