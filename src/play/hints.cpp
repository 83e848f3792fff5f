#include "play/hints.h"

namespace gw {

Hints::Hints(Level& level) : level_(level) {}

}  // namespace gw
