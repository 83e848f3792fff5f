#pragma once
// What the boost screen offers and gives, as plain functions: the level's rows of the shipped
// price table, the free tutorial powers of levels 8, 12 and 22, which tiles are offered, and the
// power a watched video gives.
#include "core/powers.h"
#include "core/stored_files.h"

#include <array>
#include <filesystem>
#include <optional>

namespace gw {

using LevelPowers = std::array<std::optional<PowerPrice>, 4>;  // by power, trajectory first

// The rows of one level in the shipped "newData.db"; none when the table cannot be read.
LevelPowers readLevelPowers(const std::filesystem::path& database, int level);

// The tutorial's free power of a level, when it has one.
struct TutorialPower {
    Power power;
    std::optional<int> qty;  // replaces the row's; none keeps it
};
std::optional<TutorialPower> tutorialPower(int level);

// Makes the tutorial power free on its level when the level has a row for it; says whether it did.
bool applyTutorial(int level, LevelPowers& powers);

// A tutorial visit: level 6 teaches energy; 8, 12 and 22 their free power, when it applied.
bool tutorialVisit(int level, bool tutorialApplied);

// The unlock flag of a power in the settings file (true: unlocked).
std::optional<bool>& unlockFlag(GameData& data, Power power);
bool unlocked(const GameData& data, Power power);

// A tile is offered when its power has a row priced above 0 and is unlocked.
bool offered(const std::optional<PowerPrice>& row, bool isUnlocked);

// Later levels offer a power for a video; the tutorial levels do not.
bool hasVideoOffer(int level);

// The power a watched video gives: the big saw on levels 9 to 11, but the match saw while the big
// saw is still locked there; elsewhere either, as `coin` falls.
Power videoPower(int level, bool bigSawUnlocked, bool coin);

}  // namespace gw
