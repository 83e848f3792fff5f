/*
 * start() arms one repeating timer that calls step(), and step() cancels it when time runs out.
 */
#include "core/countdown.h"

namespace gw {

Countdown::Countdown(engine::Scheduler& scheduler, CountdownOptions options)
    : scheduler_(scheduler), options_(std::move(options)), origDuration_(options_.duration) {}

void Countdown::start() {
    // A second start would otherwise leave a timer that nothing can stop.
    timer_.cancel();
    origDuration_ = options_.duration;
    timer_ = scheduler_.every(
        std::chrono::duration_cast<engine::Millis>(options_.tick), [this] { step(); }, lifetime_);
}

void Countdown::stop() {
    timer_.cancel();
}

void Countdown::step() {
    options_.duration -= options_.tick;
    if (options_.onEveryTick) options_.onEveryTick(CountdownStep{*this, options_.duration});
    // Read after onEveryTick, so a duration set there decides whether to go on. A duration of 3
    // with a tick of 2 goes to 1, then -1, and completes.
    if (options_.duration > std::chrono::seconds(0)) return;
    // Cancelled and restored before the callback, so onDurationComplete may call start() again.
    timer_.cancel();
    options_.duration = origDuration_;
    if (options_.onDurationComplete) options_.onDurationComplete(CountdownStep{*this, options_.duration});
}

}  // namespace gw
