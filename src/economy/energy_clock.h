#pragma once
// The energy store and its refill clock. The store holds up to 10 points and earns one every 720
// seconds of device time; the stored lastFilledEnergyOSTime is the moment from which the point now
// being earned counts. One countdown runs per run, on game time, so it stands still while the app
// is in the background; a resume credits the device time spent away, starting from the countdown's
// own remaining time. A device clock set back earns nothing until it passes the stored time again.
//
// The clock changes energy only through the wallet, so that every label follows by itself. It
// draws nothing: the counter strip on screen lends it its countdown label.
#include "core/countdown.h"
#include "core/device_time.h"
#include "core/saves.h"
#include "engine/base/lifetime.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class EventBus;
class Scheduler;
class WallClock;
struct SystemEvent;
}  // namespace engine

namespace gw {

class Wallet;

inline constexpr int gemsPerRefill = 7;  // a full refill bought with gems

// "+1 in 12:00", and the "12:00" alone that the refill overlay shows.
std::string minutesAndSeconds(std::chrono::seconds remaining);
std::string countdownText(std::chrono::seconds remaining);

// What the clock may do to the countdown label of the strip on screen: show a text (empty right
// after a build) or hide it. The label counts as on screen while `life` has not ended.
struct CountdownLabel {
    std::function<void(const std::optional<std::string>& text)> show;
    std::weak_ptr<const void> life;
};

// Whether the next strip build starts the countdown over from the stored time.
enum class ClockRestart {
    no,              // a build-time catch-up ran; the countdown that runs is the one to follow
    atNextStrip,     // a spend from a full store, or a tick that found the store full
    refilledForGems  // the out-of-energy overlay's refill; the next tick on a strip makes it atNextStrip
};

class EnergyClock {
public:
    EnergyClock(Wallet& wallet, Stored<KpData>& file, const engine::WallClock& clock,
                engine::Scheduler& scheduler);
    EnergyClock(const EnergyClock&) = delete;
    EnergyClock& operator=(const EnergyClock&) = delete;

    // A counter strip was built and lends its label. Runs the build-time catch-up, and from the
    // first build on the clock follows the app's suspend and resume on `events`.
    void stripBuilt(CountdownLabel label, engine::EventBus& events);

    // Spending and giving back, for whoever takes a paying level's point.
    // Takes one point; from a full store the refill clock starts now.
    void spendPoint();
    // A won paying level's point comes back, up to the cap; the clock is left alone.
    void givePointBack();
    // The one free refill: a full store, the refill marked as used, no countdown on the strip.
    void refillFree();
    // Fills the store for gems when they suffice; false (and nothing charged) otherwise.
    // `restart` is what the refill leaves for the next strip build.
    bool refillForGems(ClockRestart restart = ClockRestart::no);
    // A quit or a lost level with the store empty: the used free refill is marked as run out.
    void noteRanOut();

    // The app going to the background and coming back (exit counts as a suspend).
    void suspend();
    void resume();

    bool freeRefillAvailable() const;
    bool countdownRunning() const { return countdown_.running(); }
    std::chrono::seconds remaining() const { return countdown_.duration(); }
    // The remaining time as the strip last showed it while the store was below 10, as "MM:SS".
    const std::optional<std::string>& remainingTimeNo() const { return remainingTimeNo_; }
    ClockRestart restart() const { return restart_; }

private:
    void catchUp();
    void tick(std::chrono::seconds remaining);
    void complete();
    void startCountdown(std::chrono::seconds remaining);
    void showLabel(const std::optional<std::string>& text) const;
    bool stripOnScreen() const { return !label_.life.expired(); }
    void storeLastFilled(DeviceSeconds at);
    DeviceSeconds now() const;
    void onSystemEvent(const engine::SystemEvent& e);

    Wallet& wallet_;
    Stored<KpData>& file_;
    const engine::WallClock& clock_;
    Countdown countdown_;
    CountdownLabel label_;
    ClockRestart restart_ = ClockRestart::no;
    std::optional<std::chrono::seconds> catchUpRemainder_;
    std::optional<std::string> remainingTimeNo_;
    // The device time of the last suspend, while the app is away.
    std::optional<DeviceSeconds> suspendedAt_;
    bool followsApp_ = false;
    engine::Lifetime lifetime_;
};

}  // namespace gw
