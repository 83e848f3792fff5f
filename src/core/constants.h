#pragma once
// The game's fixed numbers, set once and never changed.
#include <chrono>
#include <string_view>

namespace gw {

inline constexpr std::string_view appVersion = "3.1.6";

inline constexpr int totalEpisode = 4;        // tunnels
inline constexpr int totalLevel = 120;        // winning the last one ends the game
inline constexpr int totalLevelPerEdpi = 30;  // levels per tunnel
inline constexpr int levelPerEpiScrn = 15;    // level buttons on one page of level selection
inline constexpr int energyLevel = 5;         // levels up to this one are free while the next is locked
inline constexpr int totalEnergy = 10;        // the energy bar's size
inline constexpr std::chrono::seconds setTime{720};           // per energy point of the refill
inline constexpr std::chrono::seconds msgRequestTime{86400};  // between two requests to one friend
inline constexpr std::string_view fontName = "PatuaOne-Regular";

// The tunnel of a level: 1 for levels 1 to 30, 2 for 31 to 60, and so on.
constexpr int tunnelOf(int level) {
    return (level + totalLevelPerEdpi - 1) / totalLevelPerEdpi;
}

}  // namespace gw
