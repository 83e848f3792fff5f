/*
 * Takes a SawQueue through whole attempts without a world: level saws are fired and retired,
 * stocks chosen, rescues and fortune bonuses added, and the lists and counters compared along the
 * way. A shot takes two calls, fireLevelSaw() and then retire() once the saw is out of play, and
 * the queue can answer differently in between. The number of shots is kept apart from the lists of
 * kinds, so a list may hold more saws than can be fired.
 */
#include "world/saw_queue.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

using enum SawKind;

// Fires level saws until none is left, noting the kind each launcher held.
std::vector<SawKind> fireAll(SawQueue& queue) {
    std::vector<SawKind> fired;
    // The list is asked for anew in every round, because levelSawList() names the rescue saws once
    // a rescue has been given. The loop ends when no shots are left, even if the list still holds
    // kinds.
    while (auto kind = queue.loadedKind(queue.levelSawList())) {
        fired.push_back(*kind);
        EXPECT_TRUE(queue.fireLevelSaw());
        queue.retire();
    }
    return fired;
}

TEST(SawQueueTest, TrayFiresInOrderAndStopsAtNone) {
    SawQueue queue({fire, normal, hammer, tapDown, normal});
    EXPECT_EQ(queue.attempts(), 5);
    EXPECT_EQ(queue.sawRemove(), 5);
    EXPECT_EQ(fireAll(queue), (std::vector{fire, normal, hammer, tapDown, normal}));
    EXPECT_EQ(queue.attempts(), 0);
    EXPECT_EQ(queue.usedSawCount(), 5);
    EXPECT_EQ(queue.rescueAttempts(), 0);
    EXPECT_EQ(queue.sawRemove(), 0);

    // With the tray empty nothing can be fired, and choosing the tray builds no launcher.
    EXPECT_FALSE(queue.fireLevelSaw());
    EXPECT_EQ(queue.attempts(), 0);
    EXPECT_EQ(queue.usedSawCount(), 5);
    EXPECT_EQ(queue.selectTray(), LauncherList::none);
    EXPECT_EQ(queue.nextAfterShot().list, LauncherList::none);
    // One retire() too many must leave the count at 0 and not take it below.
    queue.retire();
    EXPECT_EQ(queue.sawRemove(), 0);
}

TEST(SawQueueTest, ChosenStockHoldsTheLauncherUntilItRunsOut) {
    SawQueue queue({normal, normal, normal});
    EXPECT_TRUE(queue.fireLevelSaw());
    EXPECT_EQ(queue.selectStock(spike, 2), LauncherList::selection);
    EXPECT_EQ(queue.selection(), (std::vector{spike, spike}));
    EXPECT_EQ(queue.loadedKind(LauncherList::selection), spike);
    EXPECT_EQ(queue.nextAfterShot().list, LauncherList::selection);
    EXPECT_EQ(queue.attempts(), 2) << "power saws leave the level's saws alone";

    SawStock stock;
    // A usable Skip is in stock, so the empty answer below comes from switchOnItsOwn being false
    // and not from having nothing to switch to.
    stock.of(skip) = 1;
    stock.unlock(skip);
    EXPECT_EQ(queue.stockRanOut(spike, stock, /*switchOnItsOwn=*/false), std::nullopt);
    EXPECT_EQ(queue.selected(), std::nullopt);
    EXPECT_EQ(queue.loadedKind(LauncherList::tray), normal) << "back to the second level saw";

    EXPECT_EQ(queue.selectStock(skip, 1), LauncherList::none) << "Skip sweeps at once";
    EXPECT_EQ(queue.nextAfterShot().list, LauncherList::none);
}

TEST(SawQueueTest, RunningOutDuringARescueSwitchesToTheNextUsableSource) {
    SawStock stock;
    for (SawKind kind : kStockedSaws) stock.unlock(kind);
    stock.unlock(spike, false);
    stock.of(spike) = 2;  // in stock but locked
    stock.of(bigSaw) = 1;
    stock.of(fire) = 3;

    SawQueue queue({normal});
    EXPECT_TRUE(queue.fireLevelSaw());
    queue.selectStock(normal, 1);
    EXPECT_EQ(queue.stockRanOut(normal, stock, true), std::nullopt)
        << "a level saw still in play comes first";
    queue.retire();
    queue.selectStock(normal, 1);
    EXPECT_EQ(queue.stockRanOut(normal, stock, true), bigSaw);
    // The stock still holds one bigSaw, but that is the kind reported as run out, so the choice
    // passes on to the three fire saws.
    EXPECT_EQ(queue.stockRanOut(bigSaw, stock, true), fire) << "never the kind that ran out";
    stock.of(skip) = 2;
    EXPECT_EQ(queue.stockRanOut(fire, stock, true), skip);
    EXPECT_EQ(queue.selection(), (std::vector{skip, skip}));
    EXPECT_FALSE(stock.noneUsable());
    EXPECT_TRUE(SawStock{}.noneUsable());

    // After the free power gift, Skip first, then the powers, then the weapons; nothing while sweeping.
    SawQueue gifted({normal});
    stock.of(skip) = 0;
    EXPECT_EQ(gifted.selectAfterGift(stock), bigSaw);
    EXPECT_EQ(gifted.selection(), (std::vector{bigSaw}));
    gifted.selectStock(skip, 1);
    EXPECT_EQ(gifted.selectAfterGift(stock), std::nullopt);
}

TEST(SawQueueTest, RescueReplacesTheTrayOnce) {
    EXPECT_EQ(rescueSawsFor(Rescue::watchVideo, true).count, 1);
    EXPECT_EQ(rescueSawsFor(Rescue::watchVideo, true).kind, normal);
    EXPECT_EQ(rescueSawsFor(Rescue::gemsPurchase, false).kind, normal);
    EXPECT_EQ(rescueSawsFor(Rescue::gemsPurchase, true).kind, hammer);
    EXPECT_EQ(rescueSawsFor(Rescue::gemsPurchase, true).count, 3);

    SawQueue queue({fire, normal});
    fireAll(queue);
    // Puts a chosen stock in the launcher before the rescue arrives, to show that the rescue
    // clears the choice.
    queue.selectStock(tapDown, 4);
    ASSERT_TRUE(queue.giveRescue(rescueSawsFor(Rescue::gemsPurchase, true)));
    EXPECT_FALSE(queue.giveRescue({normal, 1})) << "a second rescue before the first ended gives nothing";
    EXPECT_EQ(queue.selected(), std::nullopt);
    EXPECT_EQ(queue.attempts(), 3);
    EXPECT_EQ(queue.totalSaw(), 3);
    EXPECT_EQ(queue.sawRemove(), 3);
    EXPECT_EQ(queue.levelSawList(), LauncherList::rescue);
    EXPECT_EQ(queue.tray(), (std::vector{fire, normal})) << "the tray stays as it was";

    queue.addFortune(fire, 2);  // a fortune kill during the rescue feeds the rescue saws
    // Two fire saws join the list but only one shot is added, 3 + 1 = 4, so the fifth saw is never
    // fired.
    EXPECT_EQ(queue.rescueSaws(), (std::vector{hammer, hammer, hammer, fire, fire}));
    EXPECT_EQ(queue.totalSaw(), 4);
    EXPECT_EQ(fireAll(queue), (std::vector{hammer, hammer, hammer, fire}));
    EXPECT_EQ(queue.usedSawCount(), 2 + 4) << "rescue saws count as fired level saws";
}

TEST(SawQueueTest, RescueEndsWhenAStockOutlivesItsSaws) {
    SawQueue queue({normal});
    fireAll(queue);
    queue.giveRescue({normal, 1});
    queue.selectStock(hammer, 2);
    // This call changes the queue as well as answering: it empties the rescue saws and resets
    // rescueGiven(), so the end of the rescue has to be read from this result.
    auto next = queue.nextAfterShot();
    EXPECT_TRUE(next.rescueEnded);
    EXPECT_EQ(next.list, LauncherList::none);
    EXPECT_FALSE(queue.rescueGiven());
    EXPECT_TRUE(queue.rescueSaws().empty());
    EXPECT_TRUE(queue.giveRescue({normal, 1})) << "a later rescue can give saws again";
}

TEST(SawQueueTest, FortuneGivesOneShotWhateverItsCount) {
    SawQueue queue({normal, fire, normal, hammer, normal});
    queue.fireLevelSaw();
    queue.fireLevelSaw();
    queue.addFortune(hammer, 3);
    // Five saws less two fired leave 3, and the bonus adds one shot for 4. The total goes from 5
    // to 6, while the tray grows by all three hammers to 8.
    EXPECT_EQ(queue.attempts(), 4);
    EXPECT_EQ(queue.totalSaw(), 6);
    EXPECT_EQ(queue.sawRemove(), 6);
    EXPECT_EQ(queue.rescueAttempts(), 4);
    EXPECT_EQ(queue.tray().size(), 8u);
    EXPECT_EQ(queue.takeFortunes(), 3);
    EXPECT_EQ(queue.takeFortunes(), 0) << "each bonus is counted once";
    // The waiting level saws first, then the first bonus saw; the other two stay unfired.
    EXPECT_EQ(fireAll(queue), (std::vector{normal, hammer, normal, hammer}));
}

}  // namespace
}  // namespace gw
