/*
 * Refunds an attempt's charges and remembers the refund in last_, so that takePriceBack() can
 * reverse the same amounts.
 */
#include "core/refunds.h"

#include "core/goals.h"

namespace gw {

namespace {
constexpr int goalCoins = 5000;
}

void Refunds::returnPrice(PowerOffer& offer) {
    // The refund starts from the HUD purchases: BackCoins 100 and one power charged 300 coins give
    // 400 coins and charges {300}.
    Refund refund{BackCoins, BackGems, {}};
    for (ChosenPower& chosen : offer.selectPower) {
        refund.charges.push_back(chosen.charged);
        (chosen.unit == Currency::coins ? refund.coins : refund.gems) += chosen.charged;
        chosen.charged = 0;  // paid back: a second refund pays nothing for it
    }
    wallet_.addCoins(refund.coins);
    wallet_.addGems(refund.gems);
    BackCoins = 0;
    BackGems = 0;
    last_ = std::move(refund);
    if (wallet_.coins() >= goalCoins) goals_.unlockGoal(Goal::coins5000);
}

void Refunds::takePriceBack(PowerOffer& offer) {
    wallet_.takeBack(Currency::coins, last_.coins);
    wallet_.takeBack(Currency::gems, last_.gems);
    // Charges are matched by position, so selectPower must keep its order between the two calls;
    // powers added since keep their own charge.
    for (std::size_t i = 0; i < offer.selectPower.size() && i < last_.charges.size(); ++i) {
        offer.selectPower[i].charged = last_.charges[i];
    }
    last_ = {};
}

}  // namespace gw
