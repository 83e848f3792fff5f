#pragma once
// The free powers a level gives: the extra-power gift for a player who keeps running out of saws
// on one level (once a day), and the level-start gift for each spike or big saw chosen before the
// level. Both popups are built transparent, on the popup stack as "extraPower"; their OK, or the
// back key on the topmost, adds the power to the HUD.
#include "core/stored_files.h"
#include "results/level_hooks.h"

#include <optional>
#include <string>

namespace engine {
class Group;
class Random;
}  // namespace engine

namespace gw {

class Game;

inline constexpr int kGiftAtOutOfShots = 5;  // the out-of-shots end that brings the gift
inline constexpr int kGiftAboveLevel = 8;
inline constexpr int kGiftBelowReached = 40;

// Whether the out-of-shots decision offers the extra-power gift instead of a rescue.
bool extraPowerDue(int retrylevelCnt, int currLevel, int highestUnlocked,
                   const std::optional<std::string>& lastGiftDate, const std::string& today);
// The gift's power: either unlocked one, at random when both are.
GiftPower giftKind(const GameData& unlocks, engine::Random& random);
std::string powerName(GiftPower kind);

engine::Group& extraPower(Game& game, const LevelHooks& hooks = {});
engine::Group& extraPowerBoost(Game& game, GiftPower kind, const LevelHooks& hooks = {});

}  // namespace gw
