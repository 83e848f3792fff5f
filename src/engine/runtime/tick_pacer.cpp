#include "engine/runtime/tick_pacer.h"

#include "engine/time/scheduler.h"

namespace engine {

void TickPacer::restart(Clock::time_point now) {
    start_ = now;
    ran_ = 0;
}

int TickPacer::ticksDue(Clock::time_point now) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - start_).count();
    const std::int64_t due = elapsed * kTicksPerSecond / 1'000'000 - ran_;
    if (due <= 0) return 0;
    if (due > kMaxCatchUp) {
        restart(now);  // the time that could not be kept up with is forgotten
        return kMaxCatchUp;
    }
    ran_ += due;
    return static_cast<int>(due);
}

TickPacer::Clock::time_point TickPacer::nextTickAt() const {
    // The first microsecond at which ran_ + 1 ticks have fallen due.
    const std::int64_t us = ((ran_ + 1) * 1'000'000 + kTicksPerSecond - 1) / kTicksPerSecond;
    return start_ + std::chrono::microseconds(us);
}

std::chrono::milliseconds TickPacer::sleepFor(Clock::time_point now) const {
    const auto left = nextTickAt() - now;
    if (left <= Clock::duration::zero()) return std::chrono::milliseconds(0);
    return std::chrono::ceil<std::chrono::milliseconds>(left);
}

}  // namespace engine
