#pragma once
// Turns real time into whole ticks of 1/60 s, however fast the display refreshes. The count is
// kept from a fixed start, so no rounding piles up; after a stall (a slow disk, a debugger) at
// most kMaxCatchUp ticks run at once and the rest is dropped, so the game slows down rather than
// jumping ahead. restart() after a resume makes the time spent away count for nothing.
#include <chrono>
#include <cstdint>

namespace engine {

class TickPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kMaxCatchUp = 6;

    explicit TickPacer(Clock::time_point start) { restart(start); }
    void restart(Clock::time_point now);
    // How many ticks to run now; counts them as run.
    int ticksDue(Clock::time_point now);
    // When the next tick falls due.
    Clock::time_point nextTickAt() const;
    // How long to sleep, in the whole milliseconds that waiting for events takes, so as to wake
    // once the next tick is due: rounded up, since waking a little early would find nothing to
    // do and wait again at once, round and round until the tick.
    std::chrono::milliseconds sleepFor(Clock::time_point now) const;

private:
    Clock::time_point start_;
    std::int64_t ran_ = 0;
};

}  // namespace engine
