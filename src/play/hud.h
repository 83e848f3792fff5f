#pragma once
// The HUD's counters, saw tray, highlights and score label: a view of the attempt's saws and the wallet.
namespace gw {

class Level;

class Hud {
public:
    explicit Hud(Level& level);

private:
    Level& level_;
};

}  // namespace gw
