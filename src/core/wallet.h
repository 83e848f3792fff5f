#pragma once
// The only thing that changes coins, gems and energy. It keeps them in "kp-data.txt" (the one
// loaded copy) and announces every change on the event bus, so that labels follow by themselves.
#include "core/saves.h"

namespace engine {
class EventBus;
}

namespace gw {

enum class Currency { coins = 1, gems = 2 };

// Sent after every change, and when labels should be drawn again with the same numbers.
struct WalletChanged {
    int coins;
    int gems;
    int energy;
};

class Wallet {
public:
    Wallet(Stored<KpData>& file, engine::EventBus& events) : file_(file), events_(events) {}

    int coins() const { return file_->coins; }
    int gems() const { return file_->gems; }
    int energy() const { return file_->energy; }
    int balance(Currency c) const { return c == Currency::coins ? coins() : gems(); }

    // Amounts are whole and not negative.
    void add(Currency c, int amount);
    void addCoins(int amount) { add(Currency::coins, amount); }
    void addGems(int amount) { add(Currency::gems, amount); }
    // Takes the amount when the balance covers it; otherwise takes nothing and says false.
    bool spend(Currency c, int amount);
    // Takes back what was given, as far as the balance goes (a balance never goes below 0).
    void takeBack(Currency c, int amount);

    void setEnergy(int energy);  // 0 or more
    // Labels draw themselves again with unchanged numbers.
    void announce();

private:
    Stored<KpData>& file_;
    engine::EventBus& events_;
};

}  // namespace gw
