#include "play/rescue_tray.h"

namespace gw {

RescueTray::RescueTray(Level& level) : level_(level) {}

}  // namespace gw
