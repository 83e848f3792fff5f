#include "play/hud.h"

namespace gw {

Hud::Hud(Level& level) : level_(level) {}

}  // namespace gw
