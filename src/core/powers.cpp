/*
 * Records which powers are chosen for the next attempt and moves their cost out of and back into
 * the wallet, keeping with each choice what was really charged.
 */
#include "core/powers.h"

#include <algorithm>

namespace gw {

namespace {
constexpr int chargedAbove = 1;  // a price of 1 marks a free power
}

bool PowerOffer::chosen(Power p) const {
    return std::any_of(selectPower.begin(), selectPower.end(),
                       [p](const ChosenPower& c) { return c.power == p; });
}

bool PowerOffer::choose(Power p, Wallet& wallet) {
    const auto& offer = price(p);
    if (!offer) return false;
    // A price of 300 charges 300; a price of 1 or 0 charges 0, and that 0 is what a refund later
    // reads.
    const int charge = offer->price > chargedAbove ? offer->price : 0;
    if (!wallet.spend(offer->unit, charge)) return false;
    selectPower.push_back({p, charge, offer->unit});
    return true;
}

void PowerOffer::unchoose(Power p, Wallet& wallet) {
    // give() can add a power twice. With a paid 300 followed by a free one, the free one goes
    // first and pays back 0.
    auto it = std::find_if(selectPower.rbegin(), selectPower.rend(),
                           [p](const ChosenPower& c) { return c.power == p; });
    if (it == selectPower.rend()) return;
    wallet.add(it->unit, it->charged);
    selectPower.erase(std::next(it).base());
}

}  // namespace gw
