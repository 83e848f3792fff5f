#include "play/level_buttons.h"

namespace gw {

LevelButtons::LevelButtons(Level& level) : level_(level) {}

}  // namespace gw
