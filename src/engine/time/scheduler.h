#pragma once
// Game time, timers and per-frame listeners. Game time advances only by ticks of 1/60 s; it
// stands still while the app is suspended. Timers fire by deadline, then by creation order; a
// repeating timer keeps its schedule (no drift) and fires at most once per tick. Every timer and
// listener has an owner and ends with it; callbacks may start and cancel timers, their own too.
#include "engine/base/lifetime.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

// Microseconds since the start of the run, in game time.
using GameTime = std::chrono::microseconds;
inline constexpr int kTicksPerSecond = 60;
// Game time at the start of a tick: exact, so that no rounding piles up over a long run.
constexpr GameTime timeAtTick(std::int64_t tick) {
    return GameTime(tick * 1'000'000 / kTicksPerSecond);
}

class Scheduler;

// A view of one timer; copies see the same timer. Empty handles do nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    void cancel();
    void pause();
    void resume();
    bool active() const;  // scheduled, paused or not
    bool paused() const;
    int count() const;  // how often it has fired, also after it has ended
    explicit operator bool() const { return active(); }

private:
    friend class Scheduler;
    struct State;
    explicit TimerHandle(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Fires once after `delay`; one shorter than a tick fires on the next tick. Ends with `owner`.
    TimerHandle after(Millis delay, std::function<void()> fn, const Lifetime& owner);
    // Fires every `period`, `times` times in all (0: until cancelled or the owner ends).
    TimerHandle every(Millis period, std::function<void()> fn, const Lifetime& owner, int times = 0);
    // Called once per tick, in registration order, until removed or the owner ends.
    std::uint64_t eachFrame(std::function<void()> fn, const Lifetime& owner);
    void removeFrameListener(std::uint64_t id);

    GameTime now() const { return now_; }
    std::int64_t tick() const { return tick_; }
    std::size_t pendingTimers() const;  // for tests and benchmarks

    // Runtime only: advance one tick, then fire what is due.
    void advanceTick();
    void runTimers();
    void runFrameListeners();

private:
    struct FrameListener {
        std::uint64_t id;
        std::shared_ptr<std::function<void()>> fn;
        std::weak_ptr<const void> owner;
        bool active = true;
    };
    TimerHandle start(GameTime delay, GameTime period, int times, std::function<void()> fn,
                      const Lifetime& owner);
    void prune();

    GameTime now_{};
    std::int64_t tick_ = 0;
    std::uint64_t nextId_ = 1;
    std::vector<std::shared_ptr<TimerHandle::State>> timers_;
    std::vector<FrameListener> frameListeners_;
    bool runningFrames_ = false;
};

}  // namespace engine
