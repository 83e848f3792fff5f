#pragma once
// The popups and screens of the core for scripted runs to open by name, with sample arguments:
// the alerts, the toast and the hint banner, the privacy screens and the settings' screens.
namespace gw {

class Game;

void addPopupOpeners(Game& game);

}  // namespace gw
