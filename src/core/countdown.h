#pragma once
// A countdown on game time: every `tick` it lowers `duration` by `tick` and tells onEveryTick the
// time left; at 0 or below it stops, puts back the duration it had when started, and calls
// onDurationComplete. The owner may read and set the duration at any time.
#include "engine/base/lifetime.h"
#include "engine/time/scheduler.h"

#include <chrono>
#include <functional>

namespace gw {

class Countdown;

struct CountdownStep {
    Countdown& target;
    std::chrono::seconds duration;  // left after this step
};

struct CountdownOptions {
    std::chrono::seconds tick{1};
    std::chrono::seconds duration{10};
    std::function<void(const CountdownStep&)> onEveryTick{};
    std::function<void(const CountdownStep&)> onDurationComplete{};
};

class Countdown {
public:
    // Its timer ends with it: the owner keeps it as a member.
    explicit Countdown(engine::Scheduler& scheduler, CountdownOptions options = {});
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;

    // Counts from the duration it has now; a countdown that runs starts over from there.
    void start();
    void stop();  // keeps the duration
    void cancel() { stop(); }
    bool running() const { return timer_.active(); }

    std::chrono::seconds duration() const { return options_.duration; }
    void setDuration(std::chrono::seconds d) { options_.duration = d; }
    std::chrono::seconds tick() const { return options_.tick; }
    std::chrono::seconds origDuration() const { return origDuration_; }

private:
    void step();

    engine::Scheduler& scheduler_;
    CountdownOptions options_;
    std::chrono::seconds origDuration_;
    engine::TimerHandle timer_;
    engine::Lifetime lifetime_;
};

}  // namespace gw
