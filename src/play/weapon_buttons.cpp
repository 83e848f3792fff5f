#include "play/weapon_buttons.h"

namespace gw {

WeaponButtons::WeaponButtons(Level& level) : level_(level) {}

}  // namespace gw
