#pragma once
// The maker's six other games: the "New Games" icon on the tunnel map and level selection, the
// popup that lists them (or shows one at random at the first Home of a run), and a full-screen
// ad that nothing opens. Product k is the same game in every picture and link.
#include "engine/base/random.h"
#include "engine/display/group.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace gw {

class Game;
class Social;

inline constexpr int promotedProducts = 6;
inline constexpr std::array<std::string_view, promotedProducts> productNames{
    "Lantern Hop", "Bone Bakery", "Moth Rally", "Pumpkin Pirates", "Spectre Golf", "Crypt Cubes"};

// The icon's product: any of the six but the one shown last.
int drawSpotAd(engine::Random& random, std::optional<int> last);
// How far the list opens scrolled so that `product` leads.
float listScrollFor(int product);

// Builds the icon, its badge and label into `parent` (by default at the top right corner) and
// pops them in; it replaces the icon built before, and stores its product for the next one.
void displaySpotAd(Social& social, engine::Group& parent, std::optional<engine::Vec2> at = {});

// "Games by Tarnwick": one random banner, or the list of six opened scrolled to `leading`. On the
// popup stack at a fifth of its size about the stage's centre, for the caller to grow (growIn).
engine::Group& displayOtherGamesPopup(Game& game, bool single, int leading = 1,
                                      engine::Group* inside = nullptr);

// One random game over the whole stage, shown and on the popup stack.
engine::Group& showFullAd(Game& game, std::function<void()> onClose = {});

}  // namespace gw
