// The menus' rules: which tunnels are open and what opens the others, the pages the map and level
// selection show, swipes, free levels, the boost screen's offer and its video power, and the
// statistics of the settings.
#include "menus/unlock_rules.h"
#include "engine/storage/database.h"
#include "engine/storage/directories.h"
#include "menus/boost_rules.h"
#include "menus/settings.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

using namespace std::chrono_literals;

// Each entry is the highest level unlocked in one tunnel, tunnel 1 first, with 0 for a tunnel
// still closed. The numbering runs on across tunnels, so tunnel 2 spans levels 31 to 60.
LevelData progress(std::array<int, 4> levels) {
    LevelData d;
    d.level = levels;
    return d;
}

TEST(UnlockRules, ALockedTunnelOffersItsPopupOnlyOnceTheTunnelBeforeIsFinishedAndWon) {
    struct Case {
        std::array<int, 4> levels;
        // Tunnels count from 1 but the array from 0, so the tunnel before this one sits at index
        // tunnel - 2.
        int tunnel, starsOfPreviousLast;
        LockedTunnelAnswer answer;
    };
    const Case cases[] = {
        {{29, 0, 0, 0}, 2, 3, LockedTunnelAnswer::finishPreviousFirst},  // level 30 still locked
        {{30, 0, 0, 0}, 2, 0, LockedTunnelAnswer::finishPreviousFirst},  // unlocked, never won
        {{30, 0, 0, 0}, 2, 1, LockedTunnelAnswer::unlockPopup},
        {{30, 60, 0, 0}, 3, 2, LockedTunnelAnswer::unlockPopup},
        {{30, 59, 0, 0}, 3, 2, LockedTunnelAnswer::finishPreviousFirst},
        {{30, 60, 90, 0}, 4, 1, LockedTunnelAnswer::unlockPopup},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lockedTunnelAnswer(progress(c.levels), c.tunnel, c.starsOfPreviousLast), c.answer)
            << "tunnel " << c.tunnel << " after " << c.levels[static_cast<std::size_t>(c.tunnel - 2)];
}

// A tunnel without a gem price answers nullopt rather than 0, so that it can't be taken for one
// that costs nothing.
TEST(UnlockRules, StarsOpenEveryTunnelAndGemsOnlyTheLastTwo) {
    EXPECT_EQ(starsToOpen(2), 65);
    EXPECT_EQ(starsToOpen(3), 80);
    EXPECT_EQ(starsToOpen(4), 85);
    EXPECT_EQ(gemsToOpen(2), std::nullopt);
    EXPECT_EQ(gemsToOpen(3), 40);
    EXPECT_EQ(gemsToOpen(4), 50);

    struct Case {
        int tunnel, gems;
        bool bought;
        int firstLevel;
    };
    // The gem counts sit on both sides of each price, such as 39 and 40 for tunnel 3. For tunnel 2
    // even 500 gems buy nothing, as it has no gem price.
    const Case cases[] = {
        {2, 500, false, 0}, {3, 39, false, 0}, {3, 40, true, 61}, {4, 49, false, 0}, {4, 50, true, 91}};
    for (const Case& c : cases) {
        // The tunnels before the one for sale are finished and it is itself closed: tunnel 3
        // starts from {30, 60, 0, 0}, tunnel 4 from {30, 60, 90, 0}.
        LevelData d = progress({30, c.tunnel == 2 ? 0 : 60, c.tunnel == 4 ? 90 : 0, 0});
        EXPECT_EQ(buyTunnel(d, c.tunnel, c.gems), c.bought) << "tunnel " << c.tunnel << " for " << c.gems;
        // A sale unlocks the tunnel's first level in d itself, and a refused one must leave the 0
        // in place.
        EXPECT_EQ(d.tunnel(c.tunnel), c.firstLevel);
    }
    // 100 gems would cover the price of 40, so the refusal can only come from the tunnel being
    // open. The progress at level 75 must not fall back to 61.
    LevelData open = progress({30, 60, 75, 0});
    EXPECT_FALSE(buyTunnel(open, 3, 100)) << "an open tunnel is not sold again";
    EXPECT_EQ(open.tunnel(3), 75);
}

TEST(UnlockRules, TheMapShowsTheTunnelItWasAskedFor) {
    struct Case {
        SelectLevelFlag flag;
        int currEpisode;
        std::array<int, 4> levels;
        int page;
    };
    // Without a flag the map starts at page 1 whatever the current episode. The ends hold too:
    // nextIfOpen on tunnel 4 stays at 4, and an episode of 0 still gives page 1.
    const Case cases[] = {
        {SelectLevelFlag::nextIfOpen, 1, {30, 31, 0, 0}, 2},
        {SelectLevelFlag::nextIfOpen, 1, {30, 0, 0, 0}, 1},  // the next one is locked
        {SelectLevelFlag::nextIfOpen, 4, {30, 60, 90, 100}, 4},
        {SelectLevelFlag::current, 3, {30, 60, 61, 0}, 3},
        {SelectLevelFlag::none, 3, {30, 60, 61, 0}, 1},
        {SelectLevelFlag::current, 0, {1, 0, 0, 0}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapPageAtEntry(c.flag, c.currEpisode, progress(c.levels)), c.page) << c.currEpisode;
    EXPECT_EQ(highestOpenTunnel(progress({30, 60, 61, 0})), 3);
    EXPECT_EQ(highestOpenTunnel(progress({1, 0, 0, 0})), 1);
}

TEST(UnlockRules, ASwipeTurnsOnePageOnlyPastTwentyPointsAndStopsAtBothEnds) {
    struct Case {
        int page;
        float dx;
        int after;
    };
    // A negative dx, a swipe to the left, goes to the following page. Exactly 20 points either way
    // is not enough, and however long the swipe it turns one page. There are five pages, one more
    // than the tunnels.
    const Case cases[] = {{1, -20, 1}, {1, -21, 2},  {2, 21, 1}, {2, 20, 2},
                          {1, 300, 1}, {5, -300, 5}, {4, -40, 5}};
    for (const Case& c : cases) EXPECT_EQ(pageAfterSwipe(c.page, c.dx), c.after) << c.page << " by " << c.dx;
}

// A tunnel's 30 levels fill two pages of 15. Tunnel 2 starts at 31, so level 45 is the last on its
// first page and 46 opens the second.
TEST(UnlockRules, LevelSelectionOpensOnThePageOfTheHighestUnlockedLevel) {
    EXPECT_EQ(openingPage(1, 1), 1);
    EXPECT_EQ(openingPage(1, 15), 1);
    EXPECT_EQ(openingPage(1, 16), 2);
    EXPECT_EQ(openingPage(2, 45), 1);
    EXPECT_EQ(openingPage(2, 46), 2);
    EXPECT_EQ(openingPage(4, 105), 1);
    EXPECT_EQ(openingPage(4, 120), 2);
}

TEST(UnlockRules, TheFirstFiveLevelsAreFreeUntilTheSixthIsUnlocked) {
    EXPECT_TRUE(isFreeLevel(1, 5));
    EXPECT_TRUE(isFreeLevel(5, 5));
    // The second argument is the highest unlocked level: once that is 6, replaying level 5 is no
    // longer free either.
    EXPECT_FALSE(isFreeLevel(5, 6));
    EXPECT_FALSE(isFreeLevel(6, 6));
}

TEST(BoostRules, TheTutorialPowerIsFreeOnlyWhereTheLevelPricesIt) {
    PowerPrice row{2, 300, Currency::coins, 400, Currency::coins};
    LevelPowers eight{};
    eight[1] = row;  // the match saw
    // The row is changed in place: its price drops from 300 to 1 and its quantity rises from 2 to
    // 3.
    EXPECT_TRUE(applyTutorial(8, eight));
    EXPECT_EQ(eight[1]->price, 1);
    EXPECT_EQ(eight[1]->qty, 3);

    LevelPowers twentyTwo{};
    twentyTwo[3] = row;
    EXPECT_TRUE(applyTutorial(22, twentyTwo));
    EXPECT_EQ(twentyTwo[3]->qty, 2) << "the Skip keeps its row's quantity";

    LevelPowers noRow{};
    noRow[1] = row;
    // A false return must also leave the other rows alone, so the match saw keeps its price of
    // 300.
    EXPECT_FALSE(applyTutorial(12, noRow)) << "level 12 has no big-saw row here";
    EXPECT_EQ(noRow[1]->price, 300);
    // Level 9 has no tutorial power, so a filled table makes no difference.
    EXPECT_FALSE(applyTutorial(9, eight));

    EXPECT_TRUE(tutorialVisit(6, false));
    EXPECT_FALSE(tutorialVisit(8, false));
    EXPECT_FALSE(offered(row, false));
    // A price of 0 marks a power that isn't for sale, even when the flag would allow it.
    EXPECT_FALSE(offered(PowerPrice{1, 0, Currency::coins, 0, Currency::coins}, true));
    EXPECT_TRUE(offered(row, true));
}

TEST(BoostRules, AVideoNeverGivesAPowerThatCannotBeUsed) {
    struct Case {
        int level;
        bool bigSawUnlocked, coin;
        Power power;
    };
    // The coin toss is passed in, which keeps the cases repeatable. Levels 9 and 11 give the big
    // saw although the toss is true, while at 13 the toss decides. With the big saw locked the
    // spike comes whatever the toss.
    const Case cases[] = {
        {9, true, true, Power::bigSaw},  {11, true, true, Power::bigSaw}, {9, false, false, Power::spike},
        {11, false, true, Power::spike}, {13, true, true, Power::spike},  {13, true, false, Power::bigSaw},
    };
    for (const Case& c : cases)
        EXPECT_EQ(videoPower(c.level, c.bigSawUnlocked, c.coin), c.power) << "level " << c.level;
    // Levels 8, 12 and 22, which have tutorial powers, offer no video.
    for (int level : {1, 8, 12, 22}) EXPECT_FALSE(hasVideoOffer(level)) << level;
    for (int level : {9, 11, 13, 120}) EXPECT_TRUE(hasVideoOffer(level)) << level;
}

TEST(BoostRules, TheOfferIsReadForOneLevelOnly) {
    auto dir = std::move(*engine::TemporaryDirectory::create("gravewick-prices"));
    const auto path = dir.path() / "newData.db";
    {
        // The inner block closes this connection before the file is read back through its path.
        auto db = std::move(*engine::Database::open(path));
        ASSERT_TRUE(
            db.exec("CREATE TABLE levelPowers (leveId INTEGER, powerId INTEGER, qty INTEGER, price INTEGER,"
                    " unit INTEGER, inPrice INTEGER, inUnit INTEGER);"
                    "INSERT INTO levelPowers VALUES (7, 2, 2, 150, 1, 200, 1), (7, 4, 1, 30, 2, 40, 2),"
                    " (8, 3, 2, 250, 1, 300, 1)"));
    }
    // A row lands at its powerId minus 1: powers 2 and 4 fill indexes 1 and 3. Power 3 is priced
    // for level 8 only, so index 2 must stay empty.
    const LevelPowers seven = readLevelPowers(path, 7);
    // An assertion that ends the test, because the lines below dereference both entries.
    ASSERT_TRUE(seven[1] && seven[3]);
    EXPECT_FALSE(seven[2]);
    EXPECT_EQ(seven[3]->unit, Currency::gems);
    EXPECT_EQ(seven[3]->inPrice, 40);
    EXPECT_EQ(seven[1]->qty, 2);
    // A missing database yields an empty offer instead of an error.
    const LevelPowers none = readLevelPowers(dir.path() / "missing.db", 7);
    EXPECT_FALSE(none[1] || none[2] || none[3]);
}

TEST(SettingsStats, OnlyStartedLevelsCountAndOnlyWonOnesArePlayed) {
    // The fourth record keeps its defaults and must add nothing to the totals.
    std::vector<LevelRecord> levels(4);
    levels[0] = {.levelNo = 1, .totalRetry = 3, .levelTime = 3725, .totalStar = 2};
    levels[1] = {.levelNo = 2, .totalRetry = 2, .levelTime = 60, .totalStar = 0};  // lost twice
    levels[2] = {.levelNo = 3, .totalRetry = 0, .levelTime = 99, .totalStar = 3};  // never started
    const PlayStats stats = playStats(levels);
    EXPECT_EQ(stats.levelsPlayed, 1);
    // 3725 + 60: the time of a lost level counts, but the 99 seconds of the level without a try do
    // not.
    EXPECT_EQ(stats.timePlayed, 3785s);
    EXPECT_EQ(stats.starsCollected, 2);
    EXPECT_EQ(stats.totalRetry, 5);
    EXPECT_EQ(playTimeText(0s), "00:00:00");
    EXPECT_EQ(playTimeText(3785s), "01:03:05");
    // Hours neither wrap at 24 nor stop at two digits: 360000 seconds are exactly 100 hours.
    EXPECT_EQ(playTimeText(360000s + 59s), "100:00:59");
}

}  // namespace
}  // namespace gw
