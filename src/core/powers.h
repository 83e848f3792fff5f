#pragma once
// The powers offered before a level, their prices, and the ones chosen for the next attempt. The
// boost screen fills the offer; the level, the rescue screens and the refunds read it.
#include "core/wallet.h"

#include <array>
#include <optional>
#include <vector>

namespace gw {

enum class Power { trajectory = 1, spike = 2, bigSaw = 3, skip = 4 };

// One row of the shipped price table, for the current level.
struct PowerPrice {
    int qty = 0;
    int price = 0;  // on the boost screen; 1 or less is not charged
    Currency unit = Currency::coins;
    int inPrice = 0;  // inside the level
    Currency inUnit = Currency::coins;
};

// A power chosen for the attempt, with what it cost: 0 when it was free (a tutorial's, or one
// given for a video), so that a refund pays back only what was paid.
struct ChosenPower {
    Power power;
    int charged = 0;
    Currency unit = Currency::coins;
};

struct PowerOffer {
    std::array<std::optional<PowerPrice>, 4> prices{};  // by power, trajectory first
    std::vector<ChosenPower> selectPower;

    const std::optional<PowerPrice>& price(Power p) const {
        return prices.at(static_cast<std::size_t>(p) - 1);
    }
    std::optional<PowerPrice>& price(Power p) { return prices.at(static_cast<std::size_t>(p) - 1); }
    bool chosen(Power p) const;

    // Chooses a power at its price, charged when it is above 1; false, and nothing chosen, when
    // there is no price for it or the wallet is short.
    bool choose(Power p, Wallet& wallet);
    // Chooses one for free (a video's reward), even when it is chosen already.
    void give(Power p) { selectPower.push_back({p, 0, Currency::coins}); }
    // Takes the last choice of `p` back, and pays back what it cost.
    void unchoose(Power p, Wallet& wallet);
};

}  // namespace gw
