#pragma once
// The power intake and the power buttons. The powers chosen on the boost screen arrive as this
// attempt's counts (each chosen spike or big saw also brings a free one to confirm); the unlock
// flags the level reaches are raised; then one button per power sits on the bottom bar. A button
// selects its power as the launcher's source (Skip sweeps the level at once), buys one unit with
// coins or gems when the count is 0, refundable until the energy point is taken, and hands the
// source back to the tray when tapped again. The trajectory power's button is never shown.
#include "core/powers.h"
#include "play/hud_button.h"
#include "world/saw_kind.h"

#include <array>
#include <memory>

namespace gw {

class Level;

class PowerButtons {
public:
    explicit PowerButtons(Level& level);

    HudButton& button(Power power) const;
    const StockLabel* label(Power power) const;  // none for a locked power
    bool locked(Power power) const;

    void release(Power power);

private:
    void intake();
    void raiseUnlockFlags();
    void build(Power power);
    void follow();  // the labels and the selected button's size follow the counts and the source

    Level& level_;
    std::array<std::unique_ptr<HudButton>, 4> buttons_;
    std::array<std::unique_ptr<StockLabel>, 4> labels_;
    std::array<bool, 4> unlocked_{};
    std::array<PowerPrice, 4> prices_{};
};

}  // namespace gw
