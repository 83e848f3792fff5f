#include "play/power_buttons.h"

namespace gw {

PowerButtons::PowerButtons(Level& level) : level_(level) {}

}  // namespace gw
