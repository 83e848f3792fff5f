#pragma once
// "NOTE": the popup for a locked tunnel whose tunnel before has been finished. It says how many
// stars the tunnel before needs and has; tunnels 3 and 4 can also be bought for gems, with a
// video that pays 3 gems and the shop when the gems fall short. Tunnel 2 opens by stars alone.
#include "engine/display/group.h"

#include <functional>

namespace gw {

struct Menus;

inline constexpr int tunnelVideoGems = 3;

// Built transparent on the popup stack as "UnlockEpisodeScreen", for tunnel `tunnel` (2 to 4);
// `previousStars` is the star total of the tunnel before. `onUnlocked` runs after a paid unlock.
engine::Group& UnlockEpisodeScreen(Menus& menus, int tunnel, int previousStars,
                                   std::function<void()> onUnlocked);

// The video's reward: 3 gems, the toast, and the open popup's counter.
void onTunnelUnlockGemsRewards(Menus& menus);

}  // namespace gw
