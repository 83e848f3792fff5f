#include "play/world_camera.h"

namespace gw {

WorldCamera::WorldCamera(Level& level) : level_(level) {}

}  // namespace gw
