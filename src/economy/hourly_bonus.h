#pragma once
// The hourly free coins: 50 coins one hour after each claim, the first due at once. The bonus
// clock is the app's timeStamp, which follows the device time while the app runs and is set to it
// again at every resume, so time spent away counts. One ticker runs for the run, from the first
// free-coins button on; it tells every button and popup what to show through HourlyBonusChanged.
#include "core/app_state.h"
#include "core/saves.h"
#include "engine/base/lifetime.h"
#include "engine/time/scheduler.h"

#include <chrono>
#include <string>

namespace engine {
class EventBus;
}

namespace gw {

class Wallet;

inline constexpr int hourlyBonusCoins = 50;
inline constexpr std::chrono::seconds hourlyBonusPeriod{3600};

enum class BonusState {
    notComputed,  // for at most a second after a button build, once a claim has been made
    counting,     // the hour runs
    due,          // "Claim"
};

// Sent at every run of the ticker that changes what a button shows, and after a claim.
struct HourlyBonusChanged {
    BonusState state;
    std::string time;  // "59m 59sec" while counting, else empty
    bool fellDue;      // the hour has just ended: an open countdown popup turns into the claim popup
};

// "07m 05sec"; the minutes may pass 59 when the device clock was set back.
std::string bonusTimeText(std::chrono::seconds shown);

class HourlyBonus {
public:
    HourlyBonus(AppState& app, Stored<GameData>& gameData, Wallet& wallet, engine::Scheduler& scheduler,
                engine::EventBus& events);
    HourlyBonus(const HourlyBonus&) = delete;
    HourlyBonus& operator=(const HourlyBonus&) = delete;

    // A free-coins button was built: the ticker runs once at once and then every second.
    void buttonBuilt();
    // Pays the coins and starts the hour again when the bonus is due; false, paying nothing, otherwise.
    bool claim();

    BonusState state() const { return state_; }
    const std::string& time() const { return time_; }

private:
    void run();
    void fallDue();
    void announce(bool fellDue);

    AppState& app_;
    Stored<GameData>& gameData_;
    Wallet& wallet_;
    engine::Scheduler& scheduler_;
    engine::EventBus& events_;
    BonusState state_ = BonusState::due;  // before the first build the ticker only counts
    std::string time_;
    engine::TimerHandle ticker_;
    engine::Lifetime lifetime_;
};

}  // namespace gw
