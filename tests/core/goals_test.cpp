// Goal completion on the real goal table: marked once with its time, goal 11 never, and the
// balance labels drawn again without any balance changing.
#include "core/balance_label.h"
#include "engine/display/bitmap_text.h"
#include "support/game_fixture.h"

namespace gw::testing {
namespace {

// Checks goal completion through unlockGoal(), whose result tells whether this very call marked
// the goal, and through the records the database then holds. The last test also listens for
// WalletChanged, to see that a completion has the labels drawn again while coins and gems stay as
// they were. Each test calls launch() before it touches the game.
class GoalsTest : public GameFixture {
protected:
    std::optional<GoalRecord> goal(int id) {
        // Returns on the first pass, so it gives the first record found, or nothing when there is
        // none.
        for (const auto& g : game().db.goalsWithPriority(id)) return g;
        return std::nullopt;
    }
};

TEST_F(GoalsTest, AGoalIsMarkedOnceWithTheTimeItWasFirstMet) {
    launch();
    EXPECT_TRUE(game().goals.unlockGoal(Goal::reachLevel50));
    clock.advance(std::chrono::hours(30));
    EXPECT_FALSE(game().goals.unlockGoal(Goal::reachLevel50)) << "already complete";
    auto record = goal(3);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->complete);
    // The stamp packs date and time into one number, year first; the second call, 30 hours later,
    // must not have moved it.
    EXPECT_EQ(record->dateCompleted, 20300101120000);
    ASSERT_EQ(game().db.completedGoals().size(), 1u);
    EXPECT_EQ(game().db.openGoals().size(), 21u);
}

TEST_F(GoalsTest, GoalElevenAndUnknownNumbersChangeNothing) {
    launch();
    EXPECT_FALSE(game().goals.unlockGoal(11));
    EXPECT_FALSE(game().goals.unlockGoal(99));
    EXPECT_FALSE(game().goals.unlockGoal(0));
    EXPECT_TRUE(game().db.completedGoals().empty());
    EXPECT_FALSE(goal(11)->complete);
}

TEST_F(GoalsTest, CompletingAGoalRedrawsTheLabelsAndPaysNothing) {
    launch();
    game().wallet.addCoins(12345);
    auto& view = runtime().scenes().current()->view();
    // A Ref turns empty once its label is gone, which the last check relies on.
    engine::Ref<engine::BitmapText> coins =
        addBalanceLabel(game(), view, Currency::coins, {100, 20}, hudLabelScale);
    EXPECT_EQ(coins->text(), "12,345");
    int redraws = 0;
    // Registered after the coins are added, so that change is not counted.
    auto heard = runtime().events().listen([&](const WalletChanged&) { ++redraws; });

    game().goals.unlockGoal(Goal::coins5000);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(game().wallet.coins(), 12345);
    EXPECT_EQ(game().wallet.gems(), 0);
    game().goals.unlockGoal(Goal::coins5000);
    EXPECT_EQ(redraws, 1) << "nothing marked, nothing redrawn";

    game().wallet.spend(Currency::coins, 345);
    EXPECT_EQ(coins->text(), "12,000");
    coins->removeSelf();
    // Changes the balance with the label already gone; the update must not reach for it.
    game().wallet.addCoins(1);
    EXPECT_FALSE(coins) << "a removed label is left alone";
}

}  // namespace
}  // namespace gw::testing
