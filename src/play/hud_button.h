#pragma once
// A push button of the HUD: one picture, drawn smaller while pressed, acting on release while it
// is active. A release makes it rest for a moment; the launcher and a resume may also block or
// free it. Its timers belong to the attempt.
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/time/scheduler.h"
#include "engine/widgets/button.h"

#include <functional>
#include <string>

namespace gw {

class Attempt;

struct HudButtonLook {
    std::string picture;
    engine::Vec2 centre;
    engine::Vec2 size;
    float pressedScale = 1;
};

class HudButton {
public:
    HudButton(Attempt& attempt, engine::Group& parent, const HudButtonLook& look,
              std::function<void()> onRelease);
    HudButton(const HudButton&) = delete;
    HudButton& operator=(const HudButton&) = delete;

    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }
    // Inactive now, active again after `time`, while the button is there.
    void rest(engine::Millis time);

    engine::Button* button() const { return button_.get(); }
    explicit operator bool() const { return static_cast<bool>(button_); }

private:
    Attempt& attempt_;
    engine::Ref<engine::Button> button_;
    bool active_ = true;
};

}  // namespace gw

namespace gw {

enum class Currency;

// The price and stock label over a weapon or power button: the unit picture and the price while
// nothing is in stock, the count box and the count once something is.
class StockLabel {
public:
    StockLabel(engine::Group& parent, engine::Vec2 buttonCentre, Currency unit);

    void show(int stock, int price);
    void setAlpha(float alpha);
    void setVisible(bool visible);
    bool inStockMode() const;
    std::string text() const;

private:
    engine::Ref<engine::DisplayObject> unit_, box_;
    engine::Ref<engine::Text> value_;
};

}  // namespace gw
