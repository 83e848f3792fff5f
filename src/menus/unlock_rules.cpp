/*
 * Pure rules over the stored progress, with no state of their own. Progress holds one number per
 * tunnel: its highest unlocked level, counted through all tunnels, or 0 while it is locked.
 * Opening, buying and finishing a tunnel are all read from or written to that number, and the
 * remaining functions choose pages.
 */
#include "menus/unlock_rules.h"

#include "core/constants.h"
#include "world/level_outcome.h"

#include <algorithm>
#include <array>

namespace gw {

namespace {
// Exactly 20 points isn't enough, as both comparisons are strict.
constexpr float swipeThreshold = 20;  // points a finger must travel to turn a page
// Entry i is the price of tunnel i + 1; an empty entry means that gems can't open it.
constexpr std::array<std::optional<int>, totalEpisode> tunnelGemPrice{std::nullopt, std::nullopt, 40, 50};
}  // namespace

int firstLevelOf(int tunnel) {
    return (tunnel - 1) * totalLevelPerEdpi + 1;
}

int lastLevelOf(int tunnel) {
    return tunnel * totalLevelPerEdpi;
}

bool tunnelOpen(const LevelData& progress, int tunnel) {
    // The range is checked first, so progress isn't asked about a tunnel that doesn't exist.
    return tunnel >= 1 && tunnel <= totalEpisode && progress.tunnel(tunnel) > 0;
}

int highestOpenTunnel(const LevelData& progress) {
    // Searches from the top, so a locked tunnel in between doesn't matter.
    for (int t = totalEpisode; t > 1; --t)
        if (tunnelOpen(progress, t)) return t;
    return 1;
}

int highestUnlockedLevel(const LevelData& progress) {
    // The 1 covers progress with nothing unlocked.
    return std::max({1, progress.level[0], progress.level[1], progress.level[2], progress.level[3]});
}

int starsToOpen(int tunnel) {
    // Tunnel 2 reads entry 0.
    return kTunnelOpeningStars.at(static_cast<std::size_t>(tunnel - 2));
}

std::optional<int> gemsToOpen(int tunnel) {
    if (tunnel < 1 || tunnel > totalEpisode) return std::nullopt;
    return tunnelGemPrice.at(static_cast<std::size_t>(tunnel - 1));
}

LockedTunnelAnswer lockedTunnelAnswer(const LevelData& progress, int tunnel, int starsOfPreviousLast) {
    const int previous = tunnel - 1;
    // For tunnel 3, tunnel 2 must stand at level 60. Tunnel 1 has none before it and never counts
    // as finished.
    const bool finished = previous >= 1 && progress.tunnel(previous) == lastLevelOf(previous);
    return finished && starsOfPreviousLast > 0 ? LockedTunnelAnswer::unlockPopup
                                               : LockedTunnelAnswer::finishPreviousFirst;
}

// Takes no gems itself; the caller must spend them.
bool buyTunnel(LevelData& progress, int tunnel, int gems) {
    const auto price = gemsToOpen(tunnel);
    if (!price || tunnelOpen(progress, tunnel) || gems < *price) return false;
    progress.tunnel(tunnel) = firstLevelOf(tunnel);
    return true;
}

int mapPageAtEntry(SelectLevelFlag flag, int currEpisode, const LevelData& progress) {
    if (currEpisode < 1) return 1;
    switch (flag) {
        case SelectLevelFlag::nextIfOpen:
            // From tunnel 3 this gives 4 if tunnel 4 is open, else 3.
            return currEpisode < totalEpisode && tunnelOpen(progress, currEpisode + 1) ? currEpisode + 1
                                                                                       : currEpisode;
        case SelectLevelFlag::current: return currEpisode;
        case SelectLevelFlag::none: return 1;
    }
    return 1;
}

int pageAfterSwipe(int page, float dx) {
    // A finger moving left pulls the next page in.
    if (-dx > swipeThreshold && page < mapPages) return page + 1;
    if (dx > swipeThreshold && page > 1) return page - 1;
    return page;
}

int openingPage(int tunnel, int highestUnlocked) {
    // The level's place within the tunnel: level 50 in tunnel 2 is 50 - 30 = 20. A level of an
    // earlier tunnel gives 0 or less and so page 1.
    const int index = highestUnlocked - (tunnel - 1) * totalLevelPerEdpi;
    return index > levelPerEpiScrn ? 2 : 1;
}

}  // namespace gw
