#pragma once
// A coin or gem count on screen. It follows the wallet by itself, for as long as it is shown.
#include "core/wallet.h"
#include "engine/base/geometry.h"

namespace engine {
class BitmapText;
class Group;
}  // namespace engine

namespace gw {

class Game;

inline constexpr float hudLabelScale = 0.55f;  // in the level's HUD
inline constexpr float menuLabelScale = 0.7f;  // everywhere else

// Centred at `at` in `parent`, in the tunnel font, grouped as 12,345.
engine::BitmapText& addBalanceLabel(Game& game, engine::Group& parent, Currency currency, engine::Vec2 at,
                                    float scale);

}  // namespace gw
