/*
 * Builds popups and guards their buttons against repeated presses. A Popup creates a transparent
 * group, its helpers fill it, push() enters it in the popup stack, and show() or popIn() makes it
 * visible; fadeOut() takes it off the stack, fades it and removes it. A press runs
 * GuardedButton::trigger, which asks the Guard before it runs the action, so buttons that share a
 * guard block one another.
 */
#include "core/popup_kit.h"

#include "core/constants.h"
#include "core/game.h"
#include "engine/display/transitions.h"
#include "engine/scenes/scene_manager.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

Guard::Guard(Scheduler& scheduler, std::optional<std::chrono::milliseconds> rearm)
    : scheduler_(scheduler), rearm_(rearm) {}

// The gate is asked before the guard closes, so a press it refuses uses nothing up. Once closed,
// the guard is reopened here by the rearm timer alone; without a rearm time it stays closed.
bool Guard::take() {
    if (!active_ || (gate_ && !gate_())) return false;
    active_ = false;
    if (rearm_)
        scheduler_.after(
            *rearm_, [this] { active_ = true; }, lifetime_);
    return true;
}

namespace {

ButtonStyle styleOf(const ButtonLook& look) {
    ButtonStyle style;
    style.id = look.label;
    style.defaultFile = look.picture;
    style.overFile = look.picture;
    style.size = look.size;
    style.overScale = look.pressedScale;
    return style;
}

}  // namespace

GuardedButton::GuardedButton(DisplayContext& context, const ButtonLook& look, std::shared_ptr<Guard> guard,
                             std::function<void()> action)
    : Button(context,
             [&] {
                 // Runs while the base class is being built, before guard_ and action_ exist. The
                 // handler merely stores this; it reads those members when a release comes.
                 ButtonStyle style = styleOf(look);
                 style.onRelease = [this](const ButtonEvent&) { trigger(); };
                 return style;
             }()),
      guard_(std::move(guard)),
      action_(std::move(action)) {
    setPosition(look.centre);
    if (!look.label.empty()) {
        constexpr float kMargin = 14;  // between the label and the button's rounded ends
        auto& label = add<BitmapText>(std::string(btnfont), look.label, TextAlign::Center);
        label.setScale(fitScale(label.width(), look.labelScale, look.size.x - kMargin));
    }
}

bool GuardedButton::trigger() {
    if (!guard_->take()) return false;
    // A copy: the action may remove this button, and its action with it.
    const auto action = action_;
    if (action) action();
    return true;
}

Popup::Popup(Game& game, std::string name) : Popup(game, std::move(name), game.popups.layer()) {}

Popup::Popup(Game& game, std::string name, Group& inside) : game_(game), name_(std::move(name)) {
    auto& group = inside.add<Group>();
    group.setAlpha(0);
    group_ = group;
}

void swallowInput(DisplayObject& object) {
    object.onTouch = [](TouchEvent&) { return true; };
    object.onTap = [](const TapEvent&) { return true; };
}

Rectangle& Popup::backdrop(float opacity, Vec2 size, Vec2 centre) {
    auto& back = group_->add<Rectangle>(size.x, size.y);
    back.setPosition(centre);
    back.setFillColor(kBlack);
    back.setAlpha(opacity);
    swallowInput(back);
    return back;
}

Image& Popup::picture(std::string path, Vec2 centre, std::optional<Vec2> size) {
    auto& image = group_->add<Image>(std::move(path), size);
    image.setPosition(centre);
    return image;
}

Image& Popup::titlePlate(Vec2 centre, std::string path, Vec2 size) {
    // Kept as left, top, width and height for title(), which sizes and places its text from it, so
    // the plate must be laid first.
    plate_ = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    return picture(std::move(path), centre, size);
}

// Returns the scale to set, not a factor on the old one: width 300 at scale 1 in a room of 240
// gives 0.8, while width 200 keeps 1. The width test keeps an empty text from dividing by zero.
float fitScale(float width, float scale, float room) {
    return width * scale > room && width > 0 ? room / width : scale;
}

BitmapText& Popup::title(std::string text, float scale) {
    // The ribbon's band runs between its candles, and its middle lies above the plate's: the tails
    // hang below.
    constexpr float kBand = 0.68f, kRaise = 0.17f;
    auto& title = group_->add<BitmapText>(std::string(titleFont), std::move(text), TextAlign::Center);
    title.setScale(fitScale(title.width(), scale, plate_.width * kBand));
    // The factor is 0.5 - 0.17 = 0.33, so a plate 100 high with its top at y 200 has its title at
    // y 233.
    title.setPosition({plate_.x + plate_.width / 2, plate_.y + plate_.height * (0.5f - kRaise)});
    return title;
}

Text& Popup::text(std::string text, float size, Color color, Vec2 centre, std::string_view font,
                  float wrapWidth) {
    const TextStyle style{std::string(font.empty() ? fontName : font), size, TextAlign::Center};
    auto& t = group_->add<Text>(std::move(text), style, wrapWidth);
    t.setFillColor(color);
    t.setPosition(centre);
    return t;
}

std::vector<Text*> Popup::lines(const std::vector<std::string>& lines, const LineStyle& style) {
    std::vector<Text*> out;
    float y = style.firstY;
    for (const std::string& line : lines) {
        out.push_back(&text(line, style.size, style.color, {style.x, y}, style.font));
        y += style.step;
    }
    return out;
}

GuardedButton& Popup::button(const ButtonLook& look, std::shared_ptr<Guard> guard,
                             std::function<void()> action) {
    // The action captures the game, not this Popup, so it does not depend on the Popup object
    // outliving its buttons. A press the guard refuses makes no sound.
    return group_->add<GuardedButton>(look, std::move(guard), [&game = game_, action = std::move(action)] {
        game.playSound(Sound::tapSound);
        if (action) action();
    });
}

std::shared_ptr<Guard> Popup::guard(std::optional<std::chrono::milliseconds> rearm) const {
    return Guard::make(game_.runtime.scheduler(), rearm);
}

Group& Popup::push(std::function<void()> back) {
    game_.popups.push(name_, *group_, std::move(back));
    return *group_;
}

Group& Popup::show() {
    group_->setAlpha(1);
    return *group_;
}

Group& popIn(Group& popup, std::chrono::milliseconds time) {
    TransitionSpec in;
    in.alpha = 1;
    in.time = time;
    popup.transition(in);
    return popup;
}

// Tied to the game's lifetime and not to a popup's: fn still runs if a popup has been removed
// meanwhile, so it must check what it touches.
void later(Game& game, std::chrono::milliseconds delay, std::function<void()> fn) {
    game.runtime.scheduler().after(delay, std::move(fn), game.lifetime());
}

void fadeOut(Game& game, Group& popup, std::chrono::milliseconds time, std::function<void()> after) {
    game.popups.forget(popup);
    TransitionSpec out;
    out.alpha = 0;
    out.time = time;
    // The Ref covers a popup removed by something else during the fade; after is called whether or
    // not the popup was still there.
    popup.transition(out).then([popup = Ref<Group>(popup), after = std::move(after)] {
        if (popup) popup->removeSelf();
        if (after) after();
    });
}

void stayBeneathOverlays(Game& game, Group& popup) {
    auto& scenes = game.runtime.scenes();
    // An overlay already up when the popup opened lies beneath it; only a later one covers it.
    bool armed = scenes.overlay() == nullptr;
    bool hidden = false;
    // Example: with overlay A up at the start, armed is false and the popup stays visible; when A
    // closes, armed becomes true, and a later overlay B hides the popup until B closes. The lambda
    // keeps its own copies of armed and hidden from frame to frame.
    game.runtime.scheduler().eachFrame(
        [&scenes, p = Ref<Group>(popup), armed, hidden]() mutable {
            if (!p) return;
            const bool open = scenes.overlay() != nullptr;
            if (!open) armed = true;
            const bool cover = armed && open;
            if (cover == hidden) return;
            hidden = cover;
            p->setVisible(!cover);
        },
        popup.lifetime());
}

}  // namespace gw
