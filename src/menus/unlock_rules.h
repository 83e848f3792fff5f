#pragma once
// The rules of the menus that need no display: which tunnels are open, what opens a locked one
// (stars in the tunnel before it, or gems for the last two), which page the map and level
// selection show, and what a swipe does.
#include "core/app_state.h"
#include "core/stored_files.h"
#include "world/level_outcome.h"

#include <optional>

namespace gw {

// The first and last level of a tunnel (1 to 4).
int firstLevelOf(int tunnel);
int lastLevelOf(int tunnel);

bool tunnelOpen(const LevelData& progress, int tunnel);
// The highest tunnel that is open; tunnel 1 always is.
int highestOpenTunnel(const LevelData& progress);
// The highest unlocked level of any tunnel.
int highestUnlockedLevel(const LevelData& progress);

// Stars of the tunnel before that open `tunnel` (2 to 4) by themselves.
int starsToOpen(int tunnel);
// Gems that open `tunnel` instead: tunnels 3 and 4 only.
std::optional<int> gemsToOpen(int tunnel);

// What a tap on a locked tunnel offers: the unlock popup once the tunnel before has its last
// level unlocked and won, a note otherwise.
enum class LockedTunnelAnswer { finishPreviousFirst, unlockPopup };
LockedTunnelAnswer lockedTunnelAnswer(const LevelData& progress, int tunnel, int starsOfPreviousLast);

// Opens a tunnel bought for gems: its first level unlocked. False, and nothing changed, when the
// tunnel has no gem price, is open already or the gems fall short.
bool buyTunnel(LevelData& progress, int tunnel, int gems);

// The page (1 to 5) the tunnel map slides to at its entry.
int mapPageAtEntry(SelectLevelFlag flag, int currEpisode, const LevelData& progress);

// isFreeLevel, which says whether a level costs energy, is the level's own rule (world/level_outcome.h).

// The tunnel map's pages: a finger that moved `dx` points right (negative: left) from where it
// went down turns one page, beyond 20 points, between the first and the fifth.
inline constexpr int mapPages = 5;
int pageAfterSwipe(int page, float dx);

// Level selection: the page (1 or 2) that shows the tunnel's highest unlocked level.
int openingPage(int tunnel, int highestUnlocked);

}  // namespace gw
