#pragma once
// The pause, result, rescue and gift popups and the bonus-power popup for scripted runs to open by
// name, with sample figures and no level beneath them.
namespace gw {

class Game;

void addResultOpeners(Game& game);

}  // namespace gw
