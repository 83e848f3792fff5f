#include "launcher/skip_sweep.h"

namespace gw {

void startSkip(SkipStart) {}

}  // namespace gw
