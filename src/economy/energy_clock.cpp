#include "economy/energy_clock.h"

#include "core/constants.h"
#include "core/wallet.h"
#include "engine/base/events.h"
#include "engine/base/math.h"
#include "engine/input/input.h"

#include <fmt/format.h>

#include <algorithm>

namespace gw {

using namespace std::chrono;

namespace {

// Whole periods and the rest, the rest taken between 0 and a period also for a negative span.
struct Periods {
    long long whole;
    seconds rest;
};
Periods periodsIn(seconds span) {
    const auto period = setTime.count();
    long long whole = span.count() / period;
    long long rest = span.count() % period;
    if (rest < 0) rest += period, --whole;
    return {whole, seconds(rest)};
}

}  // namespace

std::string minutesAndSeconds(seconds remaining) {
    const auto total = std::max<long long>(0, remaining.count());
    return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

std::string countdownText(seconds remaining) {
    return "+1 in " + minutesAndSeconds(remaining);
}

EnergyClock::EnergyClock(Wallet& wallet, Stored<KpData>& file, const engine::WallClock& clock,
                         engine::Scheduler& scheduler)
    : wallet_(wallet),
      file_(file),
      clock_(clock),
      countdown_(scheduler, {.tick = seconds(1),
                             .duration = setTime,
                             .onEveryTick = [this](const CountdownStep& s) { tick(s.duration); },
                             .onDurationComplete = [this](const CountdownStep&) { complete(); }}) {}

void EnergyClock::stripBuilt(CountdownLabel label, engine::EventBus& events) {
    label_ = std::move(label);
    remainingTimeNo_.reset();
    if (!followsApp_) {
        events.listen([this](const engine::SystemEvent& e) { onSystemEvent(e); }, lifetime_);
        followsApp_ = true;
    }
    catchUp();
}

void EnergyClock::onSystemEvent(const engine::SystemEvent& e) {
    switch (e.type) {
        case engine::SystemEventType::Suspend:
        case engine::SystemEventType::Exit: suspend(); break;
        case engine::SystemEventType::Resume: resume(); break;
        case engine::SystemEventType::Start: break;
    }
}

void EnergyClock::catchUp() {
    const auto& stored = file_->lastFilledEnergyOSTime;
    if (!stored || stored->empty()) storeLastFilled(now());
    // A countdown already running goes on and writes on the new strip from its next tick.
    if (wallet_.energy() >= totalEnergy) return;
    if (catchUpRemainder_ && restart_ != ClockRestart::atNextStrip) return;

    showLabel(std::string());
    restart_ = ClockRestart::no;
    // A stored text that does not parse counts as the epoch, which fills the store.
    const seconds elapsed = now() - timeOf(*file_->lastFilledEnergyOSTime).value_or(seconds(0));
    const Periods p = periodsIn(elapsed);
    int energy = wallet_.energy();
    if (p.whole > 0) {
        energy = static_cast<int>(std::min<long long>(totalEnergy, energy + p.whole));
        storeLastFilled(now() - p.rest);
    }
    if (energy >= totalEnergy) {
        energy = totalEnergy;
        catchUpRemainder_.reset();
        countdown_.stop();
        showLabel(std::nullopt);
    }
    wallet_.setEnergy(energy);
    if (energy < totalEnergy) {
        // A clock set back gives a countdown that ends when the clock reaches the stored time.
        const seconds remaining = setTime - p.rest;
        startCountdown(remaining);
        catchUpRemainder_ = remaining;
    }
}

void EnergyClock::tick(seconds remaining) {
    if (!stripOnScreen()) return;
    const seconds shown = std::max(seconds(0), remaining);
    if (wallet_.energy() < totalEnergy) {
        showLabel(countdownText(shown));
        remainingTimeNo_ = minutesAndSeconds(shown);
        return;
    }
    restart_ = ClockRestart::atNextStrip;
    showLabel(std::nullopt);
    countdown_.stop();
}

void EnergyClock::complete() {
    storeLastFilled(now());
    const int energy = std::min(totalEnergy, engine::addCapped(wallet_.energy(), 1));
    if (energy >= totalEnergy) showLabel(std::nullopt);
    wallet_.setEnergy(energy);
    if (energy < totalEnergy) startCountdown(setTime);
}

void EnergyClock::startCountdown(seconds remaining) {
    countdown_.stop();
    countdown_.setDuration(remaining);
    countdown_.start();
}

void EnergyClock::spendPoint() {
    const int energy = wallet_.energy();
    if (energy <= 0) return;
    if (energy >= totalEnergy) {
        restart_ = ClockRestart::atNextStrip;
        storeLastFilled(now());
    }
    wallet_.setEnergy(energy - 1);
}

void EnergyClock::givePointBack() {
    wallet_.setEnergy(std::min(totalEnergy, engine::addCapped(wallet_.energy(), 1)));
}

void EnergyClock::refillFree() {
    file_.edit().energyRefillFlag = EnergyRefill::used;
    wallet_.setEnergy(totalEnergy);
    catchUpRemainder_.reset();
    showLabel(std::nullopt);
}

bool EnergyClock::refillForGems(ClockRestart restart) {
    if (!wallet_.spend(Currency::gems, gemsPerRefill)) return false;
    wallet_.setEnergy(totalEnergy);
    if (restart == ClockRestart::refilledForGems) restart_ = restart;
    return true;
}

void EnergyClock::noteRanOut() {
    if (wallet_.energy() == 0 && file_->energyRefillFlag == EnergyRefill::used)
        file_.edit().energyRefillFlag = EnergyRefill::usedAndRanOut;
}

bool EnergyClock::freeRefillAvailable() const {
    return file_->energyRefillFlag == EnergyRefill::available;
}

void EnergyClock::suspend() {
    suspendedAt_ = now();
}

void EnergyClock::resume() {
    if (!suspendedAt_) return;
    const seconds away = now() - *suspendedAt_;
    suspendedAt_.reset();
    // Without a running countdown the stored time is all there is to count from, and the next
    // strip build does that. A clock set back during the suspend earns nothing.
    if (wallet_.energy() >= totalEnergy || !countdown_.running() || away <= seconds(0)) return;

    // The countdown stood still while the app was away: its remaining time is where to start.
    const seconds before = countdown_.duration();
    const Periods p = periodsIn(away);
    long long added = p.whole;
    seconds remaining = before - p.rest;
    if (before < p.rest) {
        ++added;
        remaining = setTime - (p.rest - before);
    }
    const int energy = static_cast<int>(std::min<long long>(totalEnergy, wallet_.energy() + added));
    if (added > 0) storeLastFilled(now() - (setTime - remaining));
    wallet_.setEnergy(energy);
    if (energy >= totalEnergy) {
        // Full: nothing left to count. The next spend from the full store starts the clock again.
        countdown_.stop();
        catchUpRemainder_.reset();
        restart_ = ClockRestart::atNextStrip;
        showLabel(std::nullopt);
        return;
    }
    countdown_.setDuration(remaining);
    catchUpRemainder_ = remaining;
}

void EnergyClock::showLabel(const std::optional<std::string>& text) const {
    if (stripOnScreen() && label_.show) label_.show(text);
}

void EnergyClock::storeLastFilled(DeviceSeconds at) {
    file_.edit().lastFilledEnergyOSTime = timeToString(at);
}

DeviceSeconds EnergyClock::now() const {
    return deviceSeconds(clock_);
}

}  // namespace gw
