/*
 * Binds the picture cache and the sharing module to one Game.
 */
#include "social/social.h"

namespace gw {

Social::Social(Game& g) : game(g), pictures(g), share(g) {}

}  // namespace gw
