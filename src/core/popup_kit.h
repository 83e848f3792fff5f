#pragma once
// The pieces every popup is made of, so that a builder reads top to bottom like its picture:
//
//     Popup popup(game, "QuitGameAlert");
//     popup.backdrop(0.5);
//     popup.panel("image/pause/back_bg.png", {240, 160}, {398, 173});
//     popup.titlePlate({240, 75});
//     popup.title("Quit Game?", 0.5, {217, 65});
//     popup.lines({"Are You Sure You Want To", "Quit The Game?"}, {12, ink, 240, 125});
//     popup.button({"Yes", "image/quit/yes.png", {200, 195}}, yesGuard, [] { ... });
//     return popup.push();
//
// A popup is built fully transparent in the popup layer; its caller fades it in (popIn). Buttons
// carry an `isActive` guard: a tap acts only while it is set and clears it, so a second tap while
// the popup closes does nothing; the guard is set again after its re-arm delay, if it has one.
#include "core/sounds.h"
#include "engine/base/lifetime.h"
#include "engine/display/bitmap_text.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widgets/button.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Game;

inline constexpr std::string_view titleFont = "PatuaTitle";  // titles on plates
inline constexpr std::string_view btnfont = "patuabtnfont";  // button labels

// A popup's `isActive`: shared by the buttons that re-arm together, or one per button.
class Guard {
public:
    // With no re-arm delay the guard, once taken, stays down.
    Guard(engine::Scheduler& scheduler, std::optional<std::chrono::milliseconds> rearm);
    static std::shared_ptr<Guard> make(engine::Scheduler& scheduler,
                                       std::optional<std::chrono::milliseconds> rearm) {
        return std::make_shared<Guard>(scheduler, rearm);
    }
    bool isActive() const { return active_; }
    // True when it was set: it is cleared, and the re-arm timer started.
    bool take();
    // Sets it again now, for a guard whose owner decides when (a latch that one button holds
    // for a while and another for good).
    void release() { active_ = true; }
    // A further condition a tap must meet, checked before the guard is taken: a refused tap
    // neither acts nor sounds, and leaves the guard set.
    void setGate(std::function<bool()> open) { gate_ = std::move(open); }

private:
    engine::Scheduler& scheduler_;
    std::optional<std::chrono::milliseconds> rearm_;
    bool active_ = true;
    std::function<bool()> gate_;
    engine::Lifetime lifetime_;  // the re-arm timer ends with the guard
};

struct ButtonLook {
    std::string label;  // in btnfont, over the picture; empty when the picture carries it
    std::string picture;
    engine::Vec2 centre;
    engine::Vec2 size{88, 50};
    float pressedScale = 0.95f;  // the pressed picture's share of the size
    float labelScale = 0.9f;
};

// A button that acts on release, through its guard. trigger() is the same act for the back key.
class GuardedButton : public engine::Button {
public:
    GuardedButton(engine::DisplayContext& context, const ButtonLook& look, std::shared_ptr<Guard> guard,
                  std::function<void()> action);
    // Acts when the guard lets it; true when it did.
    bool trigger();
    Guard& guard() const { return *guard_; }

private:
    std::shared_ptr<Guard> guard_;
    std::function<void()> action_;
};

// How a block of text lines stands: centred at x, the first at firstY, each `step` lower.
struct LineStyle {
    float size = 12;
    engine::Color color = engine::kWhite;
    float x = 240;
    float firstY = 0;
    float step = 20;
    std::string_view font = {};  // fontName unless told
};

class Popup {
public:
    // Starts the popup's group, transparent, on top of the popup layer, or inside another popup.
    Popup(Game& game, std::string name);
    Popup(Game& game, std::string name, engine::Group& inside);

    Game& game() const { return game_; }
    engine::Group& group() const { return *group_; }

    // Black, swallowing every touch and tap beneath the popup.
    engine::Rectangle& backdrop(float opacity, engine::Vec2 size = {500, 320},
                                engine::Vec2 centre = {240, 160});
    engine::Image& picture(std::string path, engine::Vec2 centre, std::optional<engine::Vec2> size = {});
    engine::Image& panel(std::string path, engine::Vec2 centre, engine::Vec2 size) {
        return picture(std::move(path), centre, size);
    }
    engine::Image& titlePlate(engine::Vec2 centre, std::string path = "image/quit/title.png",
                              engine::Vec2 size = {210, 52});
    // The title in titleFont on the last title plate: centred on the plate's band, a little above
    // its middle, at `scale` or smaller where it would run past the band.
    engine::BitmapText& title(std::string text, float scale);
    engine::Text& text(std::string text, float size, engine::Color color, engine::Vec2 centre,
                       std::string_view font = {}, float wrapWidth = 0);
    std::vector<engine::Text*> lines(const std::vector<std::string>& lines, const LineStyle& style);
    // Plays the tap sound, then acts, whenever the guard lets a release through.
    GuardedButton& button(const ButtonLook& look, std::shared_ptr<Guard> guard, std::function<void()> action);
    std::shared_ptr<Guard> guard(std::optional<std::chrono::milliseconds> rearm) const;

    // The builder's last step: the popup goes on the stack with its own back action (without one,
    // the back key closes it) and is returned, still transparent.
    engine::Group& push(std::function<void()> back = {});
    // For screens that are shown at once and are not on the stack: the popup, opaque.
    engine::Group& show();

private:
    Game& game_;
    std::string name_;
    engine::Ref<engine::Group> group_;
    engine::Rect plate_{240 - 105, 75 - 26, 210, 52};  // the last title plate
};

// The largest scale up to `scale` at which something `width` wide at full scale fits in `room`.
float fitScale(float width, float scale, float room);

// Fades a popup in (500 ms unless told) and returns it.
engine::Group& popIn(engine::Group& popup, std::chrono::milliseconds time = std::chrono::milliseconds(500));
// Closes a popup: its entry goes at once, the popup after fading out over `time`; then `after`.
void fadeOut(Game& game, engine::Group& popup, std::chrono::milliseconds time,
             std::function<void()> after = {});

// The steps a tap starts, a moment later, on the run's own clock: they happen even when the popup
// has been taken away meanwhile.
void later(Game& game, std::chrono::milliseconds delay, std::function<void()> fn);

// Keeps a popup out of sight while an overlay opened after it is up: popups lie above every
// overlay, and the shop or the settings opened from a popup must show over it.
void stayBeneathOverlays(Game& game, engine::Group& popup);

// Swallows every touch and tap that reaches the object.
void swallowInput(engine::DisplayObject& object);

}  // namespace gw
