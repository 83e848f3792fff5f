/*
 * Changes are written to the stored KpData first and then announced with all three numbers, so
 * listeners find the new balances in place.
 */
#include "core/wallet.h"

#include "engine/base/events.h"
#include "engine/base/math.h"

#include <algorithm>

namespace gw {

void Wallet::add(Currency c, int amount) {
    if (amount <= 0) return;
    KpData& data = file_.edit();
    int& balance = c == Currency::coins ? data.coins : data.gems;
    balance = engine::addCapped(balance, amount);
    announce();
}

bool Wallet::spend(Currency c, int amount) {
    if (amount < 0 || balance(c) < amount) return false;
    // A price of 0 succeeds without an edit or an event.
    if (amount == 0) return true;
    KpData& data = file_.edit();
    (c == Currency::coins ? data.coins : data.gems) -= amount;
    announce();
    return true;
}

void Wallet::takeBack(Currency c, int amount) {
    if (amount <= 0) return;
    KpData& data = file_.edit();
    int& balance = c == Currency::coins ? data.coins : data.gems;
    // With 30 left, taking back 50 gives -20, which is stored as 0.
    balance = std::max(0, engine::addCapped(balance, -std::int64_t{amount}));
    announce();
}

void Wallet::setEnergy(int energy) {
    energy = std::max(0, energy);
    // An unchanged value, after the clamp to 0, causes neither an edit nor an event.
    if (energy == file_->energy) return;
    file_.edit().energy = energy;
    announce();
}

void Wallet::announce() {
    events_.send(WalletChanged{coins(), gems(), energy()});
}

}  // namespace gw
