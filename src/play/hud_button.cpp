/*
 * Builds the HUD's push buttons and the small labels above them that show a price or a count.
 * HudButton wraps an engine button and adds an active flag, which rest() lowers and a timer of the
 * attempt raises again. StockLabel keeps three parts in the parent group and switches between its
 * two modes by visibility alone. Both hold weak-style references and check them before use, so
 * they tolerate parts that are gone.
 */
#include "play/hud_button.h"

#include "core/constants.h"
#include "core/wallet.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "world/attempt.h"

#include <fmt/format.h>

namespace gw {

// One picture serves both states, so a press shows by its scale alone. The release runs the
// callback without looking at active_; a callback that must respect a rest has to ask isActive().
HudButton::HudButton(Attempt& attempt, engine::Group& parent, const HudButtonLook& look,
                     std::function<void()> onRelease)
    : attempt_(attempt) {
    engine::ButtonStyle style;
    style.defaultFile = look.picture;
    style.overFile = look.picture;
    style.size = look.size;
    style.overScale = look.pressedScale;
    style.onRelease = [fn = std::move(onRelease)](const engine::ButtonEvent&) { fn(); };
    auto& button = parent.add<engine::Button>(std::move(style));
    button.setPosition(look.centre);
    button_ = button;
}

void HudButton::rest(engine::Millis time) {
    active_ = false;
    if (!button_) return;
    attempt_.after(time, *button_, [this] { active_ = true; });
}

}  // namespace gw

namespace gw {

namespace {
// Where a label stands from its button's centre: the unit picture, and the count box and number.
constexpr engine::Vec2 unitOffset{10, -20};
constexpr engine::Vec2 boxOffset{13, -20};
// The same number serves as count and as price, so it must suit both the box and the unit picture
// 3 points to its left.
constexpr engine::Vec2 valueOffset{13, -21};
}  // namespace

// Nothing is hidden and the number is empty until the first show() picks a mode.
StockLabel::StockLabel(engine::Group& parent, engine::Vec2 at, Currency unit) {
    auto& unitPicture = parent.add<engine::Image>(
        unit == Currency::gems ? "image/power/gems.png" : "image/power/coins.png", engine::Vec2{31, 11});
    unitPicture.setPosition(at + unitOffset);
    auto& box = parent.add<engine::Image>("image/power/25-box.png", engine::Vec2{19, 11});
    box.setPosition(at + boxOffset);
    auto& value =
        parent.add<engine::Text>("", engine::TextStyle{std::string(fontName), 8, engine::TextAlign::Center});
    value.setFillColor(engine::kWhite);
    value.setPosition(at + valueOffset);
    unit_ = unitPicture;
    box_ = box;
    value_ = value;
}

// show(3, 25) gives the box with 3, show(0, 25) the unit picture with 25; a negative stock counts
// as none.
void StockLabel::show(int stock, int price) {
    if (!unit_ || !box_ || !value_) return;
    const bool stocked = stock > 0;
    unit_->setVisible(!stocked);
    box_->setVisible(stocked);
    value_->setText(fmt::format("{}", stocked ? stock : price));
}

void StockLabel::setAlpha(float alpha) {
    // The cast gives the braced list one element type, as value_ holds a Text and the others a
    // DisplayObject.
    for (engine::DisplayObject* part :
         {unit_.get(), box_.get(), static_cast<engine::DisplayObject*>(value_.get())})
        if (part) part->setAlpha(alpha);
}

// This also reaches the picture show() has hidden, so after setVisible(true) a show() is what
// settles the mode again.
void StockLabel::setVisible(bool visible) {
    for (engine::DisplayObject* part :
         {unit_.get(), box_.get(), static_cast<engine::DisplayObject*>(value_.get())})
        if (part) part->setVisible(visible);
}

bool StockLabel::inStockMode() const {
    return box_ && box_->isVisible();
}

std::string StockLabel::text() const {
    return value_ ? value_->text() : std::string();
}

}  // namespace gw
