// What the end of an attempt, the rescues, the gifts and the daily offers decide, without a display.
#include "results/result_rules.h"
#include "engine/base/random.h"
#include "results/daily_offers.h"
#include "results/power_gifts.h"
#include "results/rescue_rules.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

using std::chrono::seconds;

// A step lies between 1 and the larger of 1 and target / divisor. For a target of 5 and a divisor
// of 20 the division gives 0, so the cap is 1 and the counter takes exactly five steps; for 4820
// and 10 a step may be as large as 482. The tick bound ends the loop, since steps of at least 1
// need no more ticks than the target.
TEST(ResultRules, EveryCounterReachesItsTargetOneStepAtLeastAtATime) {
    engine::Random random(7);
    for (const int target : {1, 5, 19, 20, 21, 4820}) {
        for (const int divisor : {10, 20}) {
            int value = 0, ticks = 0;
            while (value < target && ticks <= target) {
                const int step = counterStep(target, divisor, random);
                ASSERT_GE(step, 1) << target << " / " << divisor;
                ASSERT_LE(step, std::max(1, target / divisor));
                value += step;
                ++ticks;
            }
            EXPECT_GE(value, target) << "a target of " << target << " below its divisor " << divisor
                                     << " is reached";
        }
    }
}

TEST(ResultRules, TheFiguresOfAWin) {
    // The high score counts up to the larger of score and previous best. A new best needs more
    // than a higher score: the last row beats 1200 with 1500 but has a previousBestTime of 0, so
    // it is not announced.
    const struct {
        WinFigures f;
        int high;
        bool newBest;
    } cases[] = {
        {{.score = 900, .previousBest = 0, .previousBestTime = 0}, 900, false},       // the first win
        {{.score = 900, .previousBest = 1200, .previousBestTime = 40}, 1200, false},  // below the best
        {{.score = 1500, .previousBest = 1200, .previousBestTime = 40}, 1500, true},
        {{.score = 1500, .previousBest = 1200, .previousBestTime = 0}, 1500, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(highScoreTarget(c.f), c.high);
        EXPECT_EQ(isNewHighScore(c.f), c.newBest) << c.f.score << " over " << c.f.previousBest;
    }
    EXPECT_EQ(energyText(1), "+1");
    EXPECT_EQ(energyText(2), "0");
}

TEST(ResultRules, AnInterstitialComesAtMostOnceForEveryTwoLevelStarts) {
    // The counter is passed by reference and is the function's memory. Below 2 it is left alone; a
    // turn sets it to 0 instead of subtracting 2, so the surplus of 5 starts is not carried over.
    int attempts = 1;
    EXPECT_FALSE(takeInterstitialTurn(attempts));
    EXPECT_EQ(attempts, 1);
    attempts = 2;
    EXPECT_TRUE(takeInterstitialTurn(attempts));
    EXPECT_EQ(attempts, 0);
    attempts = 5;
    EXPECT_TRUE(takeInterstitialTurn(attempts));
    EXPECT_EQ(attempts, 0);
}

TEST(ResultRules, NextOpensATunnelThroughTheMapFirst) {
    // Level 30 is the last of the first tunnel. While the second entry is 0 its Next leads to the
    // menu; once that entry holds 31 it goes straight to boost. Inside a tunnel, as at level 12,
    // the entries do not matter, but a true third argument sends even that level to the menu.
    LevelData oneTunnel{{30, 0, 0, 0}}, twoTunnels{{30, 31, 0, 0}};
    EXPECT_EQ(nextLevelRoute(30, 1, false, oneTunnel), NextRoute::menu);
    EXPECT_EQ(nextLevelRoute(30, 1, false, twoTunnels), NextRoute::boost);
    EXPECT_EQ(nextLevelRoute(12, 1, false, oneTunnel), NextRoute::boost);
    EXPECT_EQ(nextLevelRoute(12, 1, true, twoTunnels), NextRoute::menu);
    EXPECT_EQ(nextLevelRoute(90, 3, false, LevelData{{30, 60, 90, 91}}), NextRoute::boost);
}

TEST(ResultRules, ALostLevelOffersNextOnlyBelowTheHighestUnlocked) {
    // The level is compared with the entry of its own tunnel, and strictly: level 7 is below 30,
    // level 33 is below 34, while 34 itself is refused.
    const LevelData progress{{30, 34, 0, 0}};
    EXPECT_TRUE(failOffersNext(7, progress));
    EXPECT_TRUE(failOffersNext(33, progress));
    EXPECT_FALSE(failOffersNext(34, progress));
    EXPECT_FALSE(failOffersNext(120, LevelData{{30, 60, 90, 120}}));
}

TEST(ResultRules, ALossWithNoEnergyLeftMarksTheTakenRefill) {
    // Two conditions must meet, a refill already used and an energy of 0. If either fails, the
    // state passes through unchanged.
    EXPECT_EQ(afterLostAttempt(EnergyRefill::used, 0), EnergyRefill::usedAndRanOut);
    EXPECT_EQ(afterLostAttempt(EnergyRefill::used, 3), EnergyRefill::used);
    EXPECT_EQ(afterLostAttempt(EnergyRefill::available, 0), EnergyRefill::available);
}

TEST(RescueRules, NothingIsUsableThatIsOutOfStockOrLocked) {
    KpData wallet;
    GameData unlocks;
    EXPECT_TRUE(nothingUsable(wallet, unlocks, {}));
    EXPECT_TRUE(nothingInStock(wallet, {}));
    wallet.fireCount = 2;  // stocked but locked
    EXPECT_TRUE(nothingUsable(wallet, unlocks, {}));
    EXPECT_FALSE(nothingInStock(wallet, {}));
    // A true value in a flag named Locked means that the power is open, the reverse of how it
    // reads. A power is usable when it is in stock and its flag is true.
    unlocks.fireLocked = true;
    EXPECT_FALSE(nothingUsable(wallet, unlocks, {}));
    wallet.fireCount = 0;
    // Stock may also come from the third argument, which is added to what the wallet holds, yet it
    // still needs its own flag.
    EXPECT_TRUE(nothingUsable(wallet, unlocks, {.skip = 1}));
    unlocks.SkipLocked = true;
    EXPECT_FALSE(nothingUsable(wallet, unlocks, {.skip = 1}));
}

TEST(GiftRules, TheExtraPowerComesAtTheFifthOutOfShotsEndOnceADay) {
    // Each refusal below changes a single argument of the accepted call, so it shows that this
    // argument alone can withhold the gift. A stored date refuses when it equals today.
    const std::string today = "2030-01-01";
    EXPECT_TRUE(extraPowerDue(5, 9, 12, std::nullopt, today));
    EXPECT_TRUE(extraPowerDue(5, 9, 12, "2029-12-31", today));
    EXPECT_FALSE(extraPowerDue(5, 9, 12, today, today));
    EXPECT_FALSE(extraPowerDue(6, 9, 12, std::nullopt, today)) << "only at exactly five";
    EXPECT_FALSE(extraPowerDue(5, 8, 12, std::nullopt, today));
    EXPECT_FALSE(extraPowerDue(5, 9, 40, std::nullopt, today));
}

TEST(GiftRules, TheGiftIsTheUnlockedPowerOrEitherAtRandom) {
    engine::Random random(3);
    GameData unlocks;
    unlocks.BigSawLocked = true;
    EXPECT_EQ(giftKind(unlocks, random), GiftPower::bigSaw);
    unlocks = {};
    unlocks.SpikeBallLocked = true;
    EXPECT_EQ(giftKind(unlocks, random), GiftPower::match);
    // With both powers open the choice is random. Of 200 even draws about 100 are expected with a
    // deviation near 7, so the bounds of 60 and 140 catch a biased choice without being tight.
    unlocks.BigSawLocked = true;
    int bigSaws = 0;
    for (int i = 0; i < 200; ++i) bigSaws += giftKind(unlocks, random) == GiftPower::bigSaw;
    EXPECT_GT(bigSaws, 60);
    EXPECT_LT(bigSaws, 140);
}

TEST(OfferRules, AnOfferMeasuresByTheServerOnlyWhenItHasBothTimes) {
    const DailyOffer& chance = dailyOffers[0];
    KpData wallet;
    wallet.ExtraChanceOSTime = "2030-01-01 10:00:00";
    EXPECT_EQ(offerElapsed(wallet, chance, std::nullopt, "2030-01-01 12:00:00"), seconds(7200));
    // A server time now, but none stored: the device's times still measure.
    EXPECT_EQ(offerElapsed(wallet, chance, "2030-01-03 00:00:00", "2030-01-01 12:00:00"), seconds(7200));
    // From 23:00 on the 1st to midnight starting the 3rd is 25 hours, or 90000 seconds. The
    // device's times would still give 7200, so the result shows which pair was used.
    wallet.ExtraChanceServerTime = "2030-01-01 23:00:00";
    EXPECT_EQ(offerElapsed(wallet, chance, "2030-01-03 00:00:00", "2030-01-01 12:00:00"), seconds(90000));
    EXPECT_EQ(offerRemaining(seconds(7200)), seconds(79200));
    // Whole days drop out first: 90000 leaves 3600 seconds of the second day, and 86400 - 3600 is
    // 82800.
    EXPECT_EQ(offerRemaining(seconds(90000)), seconds(82800));
    EXPECT_EQ(offerRemaining(seconds(-50)), kOfferPeriod) << "a clock set back counts a whole day";
}

}  // namespace
}  // namespace gw
