#pragma once
// Game time, timers and per-frame listeners. Game time advances only by ticks of 1/60 s; it
// stands still while the app is suspended. Timers fire by deadline, then by creation order; a
// repeating timer keeps its schedule (no drift) and fires at most once per tick.
#include "engine/base/lifetime.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

// Microseconds since the start of the run, in game time.
using GameTime = std::chrono::microseconds;
inline constexpr int kTicksPerSecond = 60;

class Scheduler;

class TimerHandle {
public:
    TimerHandle() = default;
    void cancel();
    void pause();
    void resume();
    bool active() const;  // scheduled, paused or not
    int count() const;    // how often it has fired
    explicit operator bool() const { return active(); }

private:
    friend class Scheduler;
    TimerHandle(Scheduler* s, std::uint64_t id) : scheduler_(s), id_(id) {}
    Scheduler* scheduler_ = nullptr;
    std::uint64_t id_ = 0;
};

class Scheduler {
public:
    // Fires once after `delay` (a delay shorter than a tick fires on the next tick). Ends with `owner`.
    TimerHandle after(Millis delay, std::function<void()> fn, const Lifetime& owner);
    // Fires every `period`, `times` times in all (0: until cancelled).
    TimerHandle every(Millis period, std::function<void()> fn, const Lifetime& owner, int times = 0);
    // Called once per tick after the physics step, in registration order, until the owner ends.
    std::uint64_t eachFrame(std::function<void()> fn, const Lifetime& owner);
    void removeFrameListener(std::uint64_t id);

    GameTime now() const { return now_; }
    std::int64_t tick() const { return tick_; }

    // Runtime only: advance one tick and fire what is due.
    void advanceTick();
    void runTimers();
    void runFrameListeners();

private:
    friend class TimerHandle;
    struct Timer {
        std::uint64_t id;
        GameTime deadline;
        GameTime period;
        int remaining;  // 0: for ever
        int fired = 0;
        bool paused = false;
        GameTime pausedLeft{};
        std::function<void()> fn;
        std::weak_ptr<const void> owner;
    };
    struct FrameListener {
        std::uint64_t id;
        std::function<void()> fn;
        std::weak_ptr<const void> owner;
    };
    Timer* find(std::uint64_t id);
    const Timer* find(std::uint64_t id) const;

    GameTime now_{};
    std::int64_t tick_ = 0;
    std::uint64_t nextId_ = 1;
    std::vector<Timer> timers_;
    std::vector<FrameListener> frameListeners_;
};

}  // namespace engine
