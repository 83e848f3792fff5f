#pragma once
// Choosing where the launcher's next saw comes from: the tray (or the rescue saws standing in for
// it), or a stock of one weapon saw or power. The HUD's highlights and the buttons' sizes follow
// from the saw queue when TrayChanged arrives; the launcher is rebuilt only between shots.
#include "world/saw_kind.h"

namespace gw {

class Level;

// The tray becomes the source. Between shots a launcher holding the next level saw is built, or,
// with no level saw left, none: the old one goes. True when a launcher was built.
bool selectTray(Level& level);
// `units` saws of `kind` become the source; between shots a launcher holding one is built.
void selectStock(Level& level, SawKind kind, int units);

}  // namespace gw
