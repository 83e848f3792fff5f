/*
 * A one-second ticker advances the app's timeStamp and measures it against the stored claim time,
 * moving the state from counting to due. A claim stores the current timeStamp and pays through the
 * wallet, and the next tick starts counting again. Listeners hear of each counting tick, the
 * hour's end and a claim.
 */
#include "economy/hourly_bonus.h"

#include "core/wallet.h"
#include "engine/base/events.h"

#include <fmt/format.h>

#include <algorithm>

namespace gw {

using namespace std::chrono;
using namespace std::chrono_literals;

std::string bonusTimeText(seconds shown) {
    const auto total = std::max<long long>(0, shown.count());
    return fmt::format("{:02}m {:02}sec", total / 60, total % 60);
}

HourlyBonus::HourlyBonus(AppState& app, Stored<GameData>& gameData, Wallet& wallet,
                         engine::Scheduler& scheduler, engine::EventBus& events)
    : app_(app), gameData_(gameData), wallet_(wallet), scheduler_(scheduler), events_(events) {}

void HourlyBonus::buttonBuilt() {
    const seconds claimedAt = gameData_->preTimeStamp.value_or(0s);
    ticker_.cancel();
    run();  // still on what the last build left
    ticker_ = scheduler_.every(
        1000ms, [this] { run(); }, lifetime_);
    state_ = claimedAt == 0s ? BonusState::due : BonusState::notComputed;
    time_.clear();
}

void HourlyBonus::run() {
    // While due, the clock still has to advance, since claim() stores it, but nothing is announced
    // again.
    if (state_ == BonusState::due) {
        app_.timeStamp += 1s;
        return;
    }
    // A claim stored as before 1970 is none the clock can mean: long past, as no claim is.
    const seconds elapsed = app_.timeStamp - std::max(gameData_->preTimeStamp.value_or(0s), 0s);
    app_.timeStamp += 1s;
    if (elapsed >= hourlyBonusPeriod) return fallDue();
    // The extra second matches the clock's step above: a tick with elapsed 0 shows 3599, "59m
    // 59sec", and one with elapsed 3599 leaves 0 and falls due.
    const seconds shown = hourlyBonusPeriod - elapsed - 1s;
    if (shown <= 0s) return fallDue();
    state_ = BonusState::counting;
    time_ = bonusTimeText(shown);
    announce(false);
}

void HourlyBonus::fallDue() {
    state_ = BonusState::due;
    time_.clear();
    announce(true);
}

bool HourlyBonus::claim() {
    if (state_ != BonusState::due) return false;
    gameData_.edit().preTimeStamp = app_.timeStamp;
    state_ = BonusState::notComputed;
    time_.clear();
    wallet_.addCoins(hourlyBonusCoins);
    announce(false);
    return true;
}

void HourlyBonus::announce(bool fellDue) {
    events_.send(HourlyBonusChanged{state_, time_, fellDue});
}

}  // namespace gw
