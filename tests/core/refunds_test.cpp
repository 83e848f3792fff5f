// Refunds pay back exactly what the powers of an attempt cost, and taking a refund back undoes it.
#include "support/game_fixture.h"

namespace gw::testing {
namespace {

// Plays the power offer, the wallet and the refund service of a launched game against one another
// and compares both balances after the steps. Tests begin with setUp, which fixes the starting
// balances and three prices, so the expected figures can be worked out from its arguments. From
// there choose charges a price, returnPrice pays it back and takePriceBack charges it once more.
class RefundsTest : public GameFixture {
protected:
    PowerOffer& offer() { return game().powers; }
    void priced(Power p, int price, Currency unit) {
        offer().price(p) = PowerPrice{1, price, unit, price, unit};
    }
    // Not GoogleTest's SetUp hook: the name differs in case and it takes arguments, so a test has
    // to call it before it uses the offer or the wallet.
    void setUp(int coins, int gems) {
        launch();
        game().wallet.addCoins(coins);
        game().wallet.addGems(gems);
        priced(Power::spike, 300, Currency::coins);
        priced(Power::bigSaw, 5, Currency::gems);
        priced(Power::skip, 1, Currency::coins);
    }
    std::pair<int, int> balances() { return {game().wallet.coins(), game().wallet.gems()}; }
};

TEST_F(RefundsTest, OnlyWhatWasChargedIsPaidBack) {
    setUp(1000, 10);
    ASSERT_TRUE(offer().choose(Power::spike, game().wallet));
    ASSERT_TRUE(offer().choose(Power::bigSaw, game().wallet));
    ASSERT_TRUE(offer().choose(Power::skip, game().wallet)) << "a price of 1 is free";
    offer().give(Power::spike);      // a video's reward
    // This field only records what to pay back. The wallet is debited separately on the next line,
    // and the two amounts must match for the refund to end at 1000.
    game().refunds.BackCoins = 200;  // bought on the HUD before the first shot
    game().wallet.spend(Currency::coins, 200);
    // 1000 - 300 - 200 = 500 coins and 10 - 5 = 5 gems.
    EXPECT_EQ(balances(), std::make_pair(500, 5));

    game().refunds.returnPrice(offer());
    // Paying for the given spike as well would end at 1300 coins, and paying for the free skip at
    // 1001.
    EXPECT_EQ(balances(), std::make_pair(1000, 10));
    EXPECT_EQ(game().refunds.BackCoins, 0);
    EXPECT_EQ(offer().selectPower.size(), 4u) << "the choice itself stays";
    game().refunds.returnPrice(offer());
    EXPECT_EQ(balances(), std::make_pair(1000, 10)) << "a second refund pays nothing again";
    tick();
    EXPECT_EQ(jsonOf("kp-data.txt")["coins"], 1000);
}

TEST_F(RefundsTest, NothingChosenRefundsNothing) {
    setUp(70, 3);
    game().refunds.returnPrice(offer());
    game().refunds.takePriceBack(offer());
    EXPECT_EQ(balances(), std::make_pair(70, 3));
}

TEST_F(RefundsTest, SuspendingOnTheBoostScreenLeavesTheBalancesAsTheyWere) {
    setUp(1000, 10);
    offer().choose(Power::spike, game().wallet);
    offer().choose(Power::bigSaw, game().wallet);
    const auto charged = balances();
    game().refunds.returnPrice(offer());    // suspended
    game().refunds.takePriceBack(offer());  // resumed
    EXPECT_EQ(balances(), charged);
    game().refunds.takePriceBack(offer());
    EXPECT_EQ(balances(), charged) << "a second take-back takes nothing";
    game().refunds.returnPrice(offer());  // and then left for level selection
    EXPECT_EQ(balances(), std::make_pair(1000, 10));
}

TEST_F(RefundsTest, ARefundThatReachesFiveThousandCoinsCompletesGoalSix) {
    setUp(5000, 0);  // 4,700 once the spike is paid for
    offer().choose(Power::spike, game().wallet);
    game().refunds.returnPrice(offer());
    EXPECT_TRUE(game().db.goalsWithPriority(6).at(0).complete);
}

TEST_F(RefundsTest, AShortWalletChoosesNothing) {
    // One coin below the spike's 300 and one gem below the saw's 5.
    setUp(299, 4);
    EXPECT_FALSE(offer().choose(Power::spike, game().wallet));
    EXPECT_FALSE(offer().choose(Power::bigSaw, game().wallet));
    EXPECT_FALSE(offer().choose(Power::trajectory, game().wallet)) << "not offered";
    EXPECT_TRUE(offer().selectPower.empty());
    EXPECT_EQ(balances(), std::make_pair(299, 4));
}

}  // namespace
}  // namespace gw::testing
