/*
 * Runs computeOutcome on made-up attempts and checks the stars, rewards, records and opened
 * tunnels in the result. Save builds the player's stored progress, Save::end() turns it into a
 * LevelEnd, and the outcome is then compared with that same Save to see what the attempt changed.
 * A test picks its stars by picking the share of the maximum score. Coin rewards are checked as
 * ranges, since a random source is passed in with the attempt.
 */
#include "world/level_outcome.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gw {
namespace {

using std::chrono::seconds;

// A player part-way through the game: every level below `highest` won with `stars` stars.
struct Save {
    std::vector<LevelStats> records = std::vector<LevelStats>(kLevelCount);
    // Entry t - 1 is the highest open level of tunnel t, and 0 means the tunnel is still closed.
    TunnelProgress tunnels{};

    // `highest` itself is open but keeps an untouched record, so winning it counts as a first win.
    Save(int highest, int stars = 2) {
        for (int level = 1; level < highest; ++level)
            records[level - 1] = {.score = 500, .time = seconds{30}, .stars = stars};
        // A passed tunnel stands at its last level and the current one at `highest`: with 30
        // levels to a tunnel, Save(40) gives 30, then 40, and 0 for the rest.
        for (int t = 1; t <= tunnelOf(highest); ++t) tunnels[t - 1] = std::min(highest, t * kLevelsPerTunnel);
    }
    LevelStats& at(int level) { return records[static_cast<std::size_t>(level - 1)]; }

    // The end of an attempt on `level` whose score is `share` percent of a maximum of 1000
    // (nothing built, two tray saws over a par of 1, none left unused).
    LevelEnd end(int level, bool won, int share) const {
        // The tray adds 1500 to the built -500, which makes the maximum 1000, so `share * 10`
        // points are `share` percent of it. Both saws are fired, so no saw bonus is added to the
        // zombie score.
        return {.won = won,
                .level = level,
                .tunnels = tunnels,
                .records = records,
                .playTime = seconds{20},
                .zombieScore = share * 10,
                .builtMaximum = 1000 - 1500,
                .totalSaw = 2,
                .usedSawCount = 2,
                .minimumSaw = 1,
                .coins = 100,
                .energy = 4};
    }
};

bool completes(const LevelOutcome& out, int goal) {
    return std::find(out.goalsCompleted.begin(), out.goalsCompleted.end(), goal) != out.goalsCompleted.end();
}

TEST(LevelOutcomeTest, ScoreShareAndStars) {
    EXPECT_EQ(sawBonus(5, 3), 3000);
    EXPECT_EQ(sawBonus(3, 6), 0) << "after a rescue more saws are fired than the tray holds";
    struct Case {
        int score, maximum, stars;
        double share;
    };
    // The bounds are inclusive and nothing is rounded: 85 gives three stars but 84.99 only two,
    // and 55 gives two but 54 one. With a maximum of 0 or below there is nothing to divide by, so
    // the share is 0 and the win keeps one star.
    for (auto [score, maximum, stars, share] :
         {Case{85, 100, 3, 85}, Case{8499, 10000, 2, 84.99}, Case{55, 100, 2, 55}, Case{54, 100, 1, 54},
          Case{700, 0, 1, 0}, Case{700, -3000, 1, 0}}) {
        EXPECT_EQ(winStars(score, maximum), stars) << score << " of " << maximum;
        EXPECT_DOUBLE_EQ(scoreShare(score, maximum), share) << score << " of " << maximum;
    }
}

// The 950 points beat the stored 500, yet the loss changes nothing in the record but the time, 30
// + 20 = 50 seconds.
TEST(LevelOutcomeTest, LossRecordsOnlyTheTime) {
    engine::Random random;
    Save save(12);
    LevelOutcome out = computeOutcome(save.end(7, false, 95), random);
    EXPECT_EQ(out.maximum, 1000);
    EXPECT_EQ(out.score, 950);
    EXPECT_EQ(out.stars, 0);
    EXPECT_EQ(out.popup, ResultPopup::levelFail);
    EXPECT_EQ(out.energyFigure, EnergyFigure::lost);
    EXPECT_EQ(out.energy, std::nullopt);
    EXPECT_EQ(out.coinsCredited + out.gemsWon, 0);
    EXPECT_EQ(out.record, (LevelStats{.score = 500, .time = seconds{50}, .stars = 2}));
    EXPECT_EQ(out.tunnels, save.tunnels);
    EXPECT_EQ(out.threeStarWins, 0) << "a loss at 95 % is no three-star win";
    EXPECT_TRUE(out.goalsCompleted.empty());
    EXPECT_EQ(computeOutcome(Save(3).end(3, false, 10), random).energyFigure, EnergyFigure::freeLost);
}

TEST(LevelOutcomeTest, RewardsAreForStarsNewlyEarned) {
    struct Case {
        const char* what;
        int level, highest, storedStars, share;
        int coinsFrom, coinsTo, gems;
    };
    const Case cases[] = {
        {"level 3, first win, three stars", 3, 3, 0, 90, 135, 150, 0},
        {"level 7, first win, three stars", 7, 7, 0, 90, 0, 0, 1},
        {"level 7, first win, two stars", 7, 7, 0, 60, 85, 100, 0},
        {"level 7, two stars before, now three", 7, 12, 2, 90, 40, 50, 0},
        {"level 7, three stars again", 7, 12, 3, 90, 0, 0, 0},
        {"level 7, fewer stars than before", 7, 12, 3, 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A new generator with the same seed for each row keeps its draw independent of the rows
        // before it.
        engine::Random random(7);
        Save save(c.highest);
        save.at(c.level).stars = c.storedStars;
        LevelOutcome out = computeOutcome(save.end(c.level, true, c.share), random);
        EXPECT_GE(out.coinsWon, c.coinsFrom) << c.what;
        EXPECT_LE(out.coinsWon, c.coinsTo) << c.what;
        EXPECT_EQ(out.coinsCredited, 2 * out.coinsWon) << c.what << ": won coins count double";
        EXPECT_EQ(out.gemsWon, c.gems) << c.what;
    }
}

TEST(LevelOutcomeTest, FirstWinStoresTheRecordAndOpensTheNextLevel) {
    engine::Random random;
    Save free(3);
    LevelOutcome first = computeOutcome(free.end(3, true, 90), random);
    EXPECT_EQ(first.popup, ResultPopup::levelComplete);
    EXPECT_EQ(first.stars, 3);
    EXPECT_EQ(first.energyFigure, EnergyFigure::free);
    EXPECT_EQ(first.energy, std::nullopt) << "a free level leaves energy alone";
    EXPECT_EQ(first.record,
              (LevelStats{.score = 900, .time = seconds{20}, .bestTime = seconds{20}, .stars = 3}));
    EXPECT_EQ(first.tunnels[0], 4);
    EXPECT_TRUE(first.tearDownNow);
    EXPECT_EQ(first.threeStarWins, 1);

    // A replay whose next level is open: a better score raises the record, and nothing unlocks.
    Save paying(12);
    // The stored 15 seconds are quicker than the 20 played, so the best time must survive while
    // the score rises. The total time grows to 100 + 20 = 120, and the retries are carried over.
    paying.at(7) = {.score = 500, .time = seconds{100}, .bestTime = seconds{15}, .stars = 1};
    paying.records[7 - 1].retries = 4;
    LevelOutcome better = computeOutcome(paying.end(7, true, 60), random);
    EXPECT_EQ(better.energyFigure, EnergyFigure::returned);
    EXPECT_EQ(better.energy, 5);
    EXPECT_EQ(
        better.record,
        (LevelStats{.score = 600, .time = seconds{120}, .bestTime = seconds{15}, .stars = 2, .retries = 4}));
    EXPECT_EQ(better.previousBestScore, 500);
    EXPECT_EQ(better.previousBestTime, seconds{15});
    EXPECT_EQ(better.tunnels, paying.tunnels);
    EXPECT_FALSE(better.tearDownNow);

    // A lower score keeps the stored stars even when it earned more of them (a rescue had changed
    // the maximum), yet the newly earned star is paid for.
    Save replayed(12);
    // The score decides whether the record changes, and 600 does not beat 900. The reward is
    // decided apart from that, by comparing the two stars earned now with the one stored.
    replayed.at(7) = {.score = 900, .stars = 1};
    LevelOutcome lower = computeOutcome(replayed.end(7, true, 60), random);
    EXPECT_EQ(lower.stars, 2);
    EXPECT_EQ(lower.record.stars, 1);
    EXPECT_EQ(lower.record.score, 900);
    EXPECT_GE(lower.coinsWon, 40);

    // After a rescue of one saw at a par of 1 the maximum is the built -500: the share is 0 and a
    // win earns one star.
    LevelEnd rescued = paying.end(7, true, 0);
    rescued.zombieScore = 450;
    rescued.totalSaw = 1;
    rescued.usedSawCount = 3;
    LevelOutcome afterRescue = computeOutcome(rescued, random);
    EXPECT_EQ(afterRescue.maximum, -500);
    EXPECT_EQ(afterRescue.sawBonus, 0);
    EXPECT_EQ(afterRescue.share, 0);
    EXPECT_EQ(afterRescue.stars, 1);

    LevelEnd full = paying.end(7, true, 90);
    // Ten is the ceiling, so this win must not give an eleventh.
    full.energy = 10;
    EXPECT_EQ(computeOutcome(full, random).energy, 10);
}

TEST(LevelOutcomeTest, TunnelsOpenByStarsOrWaitAtTheirLastLevel) {
    engine::Random random;
    struct Case {
        const char* what;
        int highest, level, stars, share;  // `stars` on each earlier level of the tunnel
        std::optional<MapTunnel> selectLevel;
        int nextTunnelOpensAt;
    };
    // In the first row 29 levels with two stars and one with three make 61, short of the 65
    // needed. The last row has 29 * 3 + 3 = 90, above its 80.
    const Case cases[] = {
        {"level 30 with too few stars", 30, 30, 2, 90, MapTunnel::current, 0},
        {"level 30 with 65 stars", 30, 30, 3, 60, MapTunnel::next, 31},  // 29 * 3 + 2 = 89
        {"level 60 with 80 stars", 60, 60, 3, 90, MapTunnel::next, 61},
    };
    for (const Case& c : cases) {
        Save save(c.highest, c.stars);
        LevelOutcome out = computeOutcome(save.end(c.level, true, c.share), random);
        EXPECT_EQ(out.selectLevel, c.selectLevel) << c.what;
        EXPECT_TRUE(out.unlockEpisode) << c.what;
        // tunnelOf counts from 1 and the array from 0, so this is the entry of the tunnel after
        // the level's own.
        EXPECT_EQ(out.tunnels[tunnelOf(c.level)], c.nextTunnelOpensAt) << c.what;
        EXPECT_EQ(completes(out, 8), c.nextTunnelOpensAt == 61) << c.what;
    }

    // Level 30 won once with few stars; a replay lower down brings the tunnel to 65.
    Save save(30, 2);
    save.at(30).stars = 2;
    save.at(12).stars = 1;  // 28 * 2 + 1 + 2 = 59 before; three stars on level 12 make 61
    save.tunnels[0] = 30;
    EXPECT_FALSE(computeOutcome(save.end(12, true, 90), random).unlockEpisode);
    for (int level = 1; level <= 4; ++level) save.at(level).stars = 3;  // 63, and 65 with level 12 at 3
    // Level 12 rises from one star to three, which takes the tunnel from 63 to exactly 65.
    LevelOutcome replay = computeOutcome(save.end(12, true, 90), random);
    EXPECT_EQ(replay.tunnels[1], 31);
    EXPECT_EQ(replay.selectLevel, MapTunnel::next);
}

TEST(LevelOutcomeTest, GoalsOfAWin) {
    engine::Random random;
    EXPECT_TRUE(completes(computeOutcome(Save(49).end(49, true, 60), random), 3));
    EXPECT_TRUE(completes(computeOutcome(Save(99).end(99, true, 60), random), 20));
    EXPECT_FALSE(completes(computeOutcome(Save(99).end(99, false, 60), random), 20));

    Save save(40);
    LevelEnd tenth = save.end(20, true, 90);
    tenth.threeStarWins = 9;
    // The win takes level 20 from two stars to three. On level 7 that step pays at least 40 coins,
    // and only 10 are missing here.
    tenth.coins = 4990;
    LevelOutcome out = computeOutcome(tenth, random);
    EXPECT_EQ(out.threeStarWins, 10);
    EXPECT_TRUE(completes(out, 1));
    EXPECT_TRUE(completes(out, 6)) << "the coins of the win lift the balance to 5000";

    // There is no level after 120, so the tunnels stay as they are and no unlock is reported.
    LevelOutcome last = computeOutcome(Save(120).end(120, true, 90), random);
    EXPECT_EQ(last.popup, ResultPopup::gameComplete);
    EXPECT_EQ(last.tunnels, Save(120).tunnels);
    EXPECT_FALSE(last.tearDownNow);
    EXPECT_FALSE(last.unlockEpisode);
}

}  // namespace
}  // namespace gw
