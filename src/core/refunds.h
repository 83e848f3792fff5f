#pragma once
// Paying back the powers of an attempt that is left before it has taken its energy point, and
// taking that refund back again (the boost screen refunds on suspend and charges again on resume).
// Only what was actually charged is ever paid back.
#include "core/powers.h"

namespace gw {

class Goals;

class Refunds {
public:
    Refunds(Wallet& wallet, Goals& goals) : wallet_(wallet), goals_(goals) {}

    // Paid for powers bought on the HUD this attempt and still refundable.
    int BackCoins = 0;
    int BackGems = 0;

    // Pays back the chosen powers' charges and BackCoins and BackGems, which it clears; the
    // chosen powers stay chosen but count as paid back. Reaching 5,000 coins completes goal 6.
    void returnPrice(PowerOffer& offer);
    // Takes exactly the last refund back, and charges the powers it paid back again.
    void takePriceBack(PowerOffer& offer);

private:
    struct Refund {
        int coins = 0;
        int gems = 0;
        std::vector<int> charges;  // per chosen power, what it had cost
    };
    Wallet& wallet_;
    Goals& goals_;
    Refund last_;
};

}  // namespace gw
