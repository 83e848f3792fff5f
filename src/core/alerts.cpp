/*
 * Builds the game's alert popups and ties their buttons to what happens next. The usual path is to
 * lay out the frame and text, add guarded buttons and push the popup onto the stack, often with a
 * back key handler that triggers one of the buttons so that both ways out run the same code.
 * Handlers hold Refs to the group because they may run after it has gone. The order of closing,
 * resuming play and calling the caller's function differs between alerts and matters.
 */
#include "core/alerts.h"

#include "core/events.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/display/transitions.h"
#include "engine/physics/physics_world.h"
#include "engine/scenes/scene_manager.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view kPanel = "image/pause/back_bg.png";
constexpr Vec2 kPanelSize{398, 173};
constexpr std::string_view kYes = "image/quit/yes.png";
constexpr std::string_view kNo = "image/quit/no.png";
constexpr Color kInk = Color::rgb255(57, 53, 42);
constexpr Color kBrown = Color::rgb255(44, 31, 0);
constexpr auto kRearm = 1000ms;

// The frame the alerts share: the backdrop, the stone panel and the ribbon with the title.
Popup alertFrame(Game& game, std::string name, float backdrop, float panelY, float plateY) {
    Popup popup(game, std::move(name));
    popup.backdrop(backdrop);
    popup.panel(std::string(kPanel), {240, panelY}, kPanelSize);
    popup.titlePlate({240, plateY});
    return popup;
}

}  // namespace

// More lines start higher up, to keep the block within the panel: one line starts at 150, two at
// 130, three or four at 120. Zero lines, or five and more, fall back to 130.
float alertFirstLineY(std::size_t count) {
    switch (count) {
        case 1: return 150;
        case 2: return 130;
        case 3:
        case 4: return 120;
        default: return 130;
    }
}

// Moves a wide title left of the centre in proportion to its width: 64 or less stays at 240, while
// 128 gives 240 - 2.6 * 2 = 234.8.
float alertTitleX(float width) {
    return width <= 64 ? 240 : 240 - 2.6f * (width / 64);
}

Group& showAlert(Game& game, std::string title, const std::vector<std::string>& lines, AlertKind kind,
                 std::function<void()> onClose) {
    Popup popup = alertFrame(game, "showAlert", 1, 160, 75);
    auto& heading = popup.title(std::move(title), 0.5f);
    // The width is known only once the title has been built, so it is placed a second time here.
    heading.setX(alertTitleX(heading.width()));
    popup.lines(lines, {12, kInk, 240, alertFirstLineY(lines.size())});
    auto& ok = popup.button({"OK", std::string(kNo), {240, 205}}, popup.guard(kRearm),
                            [&game, group = Ref<Group>(popup.group()), kind, onClose = std::move(onClose)] {
                                later(game, 10ms, [&game, group, kind, onClose] {
                                    // Only the closing depends on the group still being there;
                                    // play resumes and onClose runs either way. onClose comes
                                    // last, so it finds the alert closed and may open another
                                    // popup.
                                    if (group) game.popups.close(*group);
                                    if (kind == AlertKind::resumePlay) {
                                        // Physics starts before Resume is sent, so its listeners
                                        // find the world already running.
                                        game.runtime.physics().start();
                                        game.runtime.events().send(Resume{});
                                    }
                                    if (onClose) onClose();
                                });
                            });
    // The back key goes through the OK button, so resumePlay and onClose are honoured there too.
    return popup.push([ok = Ref<GuardedButton>(ok)] {
        if (ok) ok->trigger();
    });
}

// For gems and a balance of 3, the first line reads "You Don't Have Enough Gems (3 Gems)".
std::vector<std::string> notEnoughLines(Currency item, int balance) {
    const std::string what = item == Currency::gems ? "Gems" : "Coins";
    return {fmt::format("You Don't Have Enough {} ({} {})", what, balance, what), "Do You Want To Buy More ",
            what + " From Our Shop?"};
}

Group& notEnoughAlert(Game& game, Currency item, NotEnoughOptions options) {
    Popup popup = alertFrame(game, "notEnoughAlert", 0.9f, 165, 90);
    popup.title("Oops...", 0.5f);
    // The first line is fixed at 131 instead of coming from alertFirstLineY, which would give 120
    // for three lines; this panel and its title plate sit lower than in showAlert.
    popup.lines(notEnoughLines(item, game.wallet.balance(item)), {12, kInk, 240, 131});

    const auto both = popup.guard(kRearm);  // the two buttons re-arm together
    const Ref<Group> group(popup.group());
    auto& no = popup.button({"No", std::string(kYes), {200, 205}}, both, [&game, group, options] {
        if (!group) return;
        // The countdown resumes and afterAlert runs only after the 100 ms fade. The lambda is
        // mutable because resume is called on its own captured copy.
        fadeOut(game, *group, 100ms, [countdown = options.countdown, after = options.afterAlert]() mutable {
            countdown.resume();
            if (after) after();
        });
    });
    popup.button({"Yes", std::string(kNo), {290, 205}}, both, [&game, group, item, options]() mutable {
        if (group) game.popups.close(*group);
        game.app.retryTouch1 = 4;
        // Yes cancels the timer where No resumes the countdown. afterAlert is not called here but
        // handed to the shop in its parameters.
        options.timerToCancel.cancel();
        OverlayOptions shop;
        shop.isModal = true;
        shop.params = ShopParams{item, options.afterAlert};
        game.runtime.scenes().showOverlay(shopScreen, shop);
    });
    // The back key says No, so that whoever waits on the answer (a rescue) goes on.
    return popup.push([no = Ref<GuardedButton>(no)] {
        if (no) no->trigger();
    });
}

Group& QuitGameAlert(Game& game, std::function<void()> onQuit) {
    Popup popup = alertFrame(game, "QuitGameAlert", 0.5f, 160, 75);
    popup.title("Quit Game?", 0.5f);
    popup.lines({"Are You Sure You Want To", "Quit The Game?"}, {12, kBrown, 240, 125});
    const Ref<Group> group(popup.group());
    popup.button({"Yes", std::string(kYes), {200, 195}, {88, 50}, 0.9f}, popup.guard(kRearm),
                 [&game, group, onQuit = std::move(onQuit)] {
                     if (!group) return;
                     // The alert leaves the stack before onQuit runs, so onQuit does not find it
                     // there. onQuit may also remove the group, which is why it is tested again
                     // before the fade.
                     game.popups.forget(*group);
                     if (onQuit) onQuit();
                     if (group) fadeOut(game, *group, 100ms);
                 });
    popup.button({"No", std::string(kNo), {290, 195}, {88, 50}, 0.9f}, popup.guard(kRearm), [&game, group] {
        // No just fades the alert away and leaves onQuit uncalled.
        if (group) fadeOut(game, *group, 100ms);
    });
    return popup.push();
}

Group& connectionErrorScreen(Game& game, std::function<void()> onOk) {
    Popup popup = alertFrame(game, "connectionErrorScreen", 1, 160, 75);
    popup.title("Connection Error", 0.5f);
    popup.lines({"There Is A Problem", "Connecting To The Internet."}, {15, kBrown, 245, 140});
    auto& ok = popup.button({"OK", std::string(kNo), {240, 205}, {88, 50}, 0.9f}, popup.guard(std::nullopt),
                            [&game, group = Ref<Group>(popup.group()), onOk = std::move(onOk)] {
                                later(game, 10ms, [&game, group, onOk] {
                                    // The alert is taken off the stack first, so that onOk can
                                    // push a popup of its own, but it stays on screen until onOk
                                    // has returned. The group is tested again because onOk may
                                    // have removed it.
                                    if (group) game.popups.forget(*group);
                                    if (onOk) onOk();
                                    if (group) group->removeSelf();
                                });
                            });
    // The back key says OK, so that whoever waits on the answer (a rescue) goes on.
    return popup.push([ok = Ref<GuardedButton>(ok)] {
        if (ok) ok->trigger();
    });
}

Group& energyRefilled(Game& game) {
    // Stays true while the popup is up. The button clears it 200 ms after the tap, just before
    // closing, and does so even if the group has already gone.
    game.app.popupFlag = true;
    Popup popup(game, "energyRefilled");
    popup.backdrop(0.9f);
    popup.panel("image/energy/refill/back.png", {240, 160}, {362, 267});
    // The bottle is drawn smaller than its box, so that the first line stands clear of it.
    popup.picture("image/energy/refill/bottle.png", {245, 86}, Vec2{100, 100});
    popup.picture("image/energy/refill/text_back.png", {240, 190}, Vec2{259, 46});
    popup.titlePlate({245, 30});
    popup.title("Energy Refilled", 0.6f);
    popup.text("Excellent, Let's Go Play!", 16, Color::rgb255(126, 53, 0), {240, 145});
    const Color grey = Color::rgb255(69, 70, 69);
    popup.text("Plan Before Starting To Play Level,", 14, grey, {240, 175});
    popup.text("Save Your Energy For Future Levels. ", 14, grey, {240, 195});
    popup.button({"OK, GREAT", "image/energy/refill/ok-greate.png", {245, 245}, {108, 43}, 0.95f, 0.7f},
                 popup.guard(std::nullopt), [&game, group = Ref<Group>(popup.group())] {
                     later(game, 200ms, [&game, group] {
                         game.app.popupFlag = false;
                         if (group) game.popups.close(*group);
                     });
                 });
    return popup.push();
}

// The refill confirmation as it was before "Energy Refilled": its board drops in from above, and
// either way out lets play go on.
Group& refillScreen(Game& game) {
    Popup popup(game, "refillScreen");
    popup.backdrop(0.9f);
    // The board is a second popup inside the first, so it can slide in while the backdrop stays
    // still.
    Popup board(game, "refillScreen", popup.group());
    board.panel("image/energy/refill/back.png", {240, 160}, {362, 267});
    board.picture("image/energy/refill/bottle.png", {245, 86}, Vec2{100, 100});
    board.picture("image/energy/refill/text_back.png", {240, 190}, Vec2{259, 46});
    board.titlePlate({245, 30}, "image/pause/title.png", {161, 53});
    board.title("Energy Refilled", 0.5f);
    board.text("Excellent, Let's Go Play!", 16, Color::rgb255(229, 51, 63), {240, 145});
    const Color grey = Color::rgb255(69, 70, 69);
    board.text("Plan Before Starting To Play Level, ", 14, grey, {240, 175});
    board.text("Save Your Energy For Future Levels. ", 14, grey, {240, 195});
    const Ref<Group> group(popup.group());
    // Shared by both buttons: OK runs it after 200 ms, the close button at once. Resume is sent
    // even if the group has gone, so that play is not left waiting.
    auto done = [&game, group] {
        if (group) game.popups.close(*group);
        game.runtime.events().send(Resume{});
    };
    board.button({"OK, GREAT", "image/energy/refill/ok-greate.png", {245, 245}, {108, 43}, 0.95f, 0.7f},
                 board.guard(std::nullopt), [&game, done] { later(game, 200ms, done); });
    auto& close =
        board.button({"", "image/levelcomp/close.png", {400, 44}, {41, 40}}, board.guard(std::nullopt), done);
    Group& panel = board.group();
    panel.setAlpha(1);
    // The pieces are laid out at their final places, so the group rests at y 0. It has to be moved
    // up to -350 before the transition starts, or there would be no drop.
    panel.setY(-350);
    panel.transition({.y = 0, .time = 500ms, .easing = Easing::InOutQuad});
    // The back key triggers the close button, so Resume is sent on that way out as well. The outer
    // popup is the one pushed, which takes the board with it when closed.
    popup.push([c = Ref<GuardedButton>(close)] {
        if (c) c->trigger();
    });
    return popup.show();
}

}  // namespace gw
