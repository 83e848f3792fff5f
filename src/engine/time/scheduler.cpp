#include "engine/time/scheduler.h"

#include <algorithm>

namespace engine {

struct TimerHandle::State {
    std::uint64_t id = 0;
    const Scheduler* scheduler = nullptr;
    GameTime deadline{};
    GameTime period{};  // zero for a one-shot timer
    int times = 1;      // 0: for ever
    int fired = 0;
    bool done = false;
    bool paused = false;
    GameTime pausedLeft{};
    std::function<void()> fn;
    std::weak_ptr<const void> owner;

    bool ended() const { return done || owner.expired(); }
};

void TimerHandle::cancel() {
    if (state_) state_->done = true;
}

void TimerHandle::pause() {
    if (!state_ || state_->ended() || state_->paused) return;
    state_->paused = true;
    state_->pausedLeft = state_->deadline - state_->scheduler->now();
}

void TimerHandle::resume() {
    if (!state_ || state_->ended() || !state_->paused) return;
    state_->paused = false;
    state_->deadline = state_->scheduler->now() + state_->pausedLeft;
}

bool TimerHandle::active() const {
    return state_ && !state_->ended();
}
bool TimerHandle::paused() const {
    return active() && state_->paused;
}
int TimerHandle::count() const {
    return state_ ? state_->fired : 0;
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Handles may outlive the scheduler: they must read as ended and never reach it again.
    // Moved out first, since letting go of a callback may run code that starts another timer.
    while (!timers_.empty()) {
        auto timers = std::move(timers_);
        timers_.clear();
        for (auto& t : timers) {
            t->done = true;
            t->fn = nullptr;
        }
    }
}

TimerHandle Scheduler::start(GameTime delay, GameTime period, int times, std::function<void()> fn,
                             const Lifetime& owner) {
    auto s = std::make_shared<TimerHandle::State>();
    s->id = nextId_++;
    s->scheduler = this;
    s->deadline = now_ + std::max(delay, GameTime(1));  // never in the tick that started it
    s->period = period;
    s->times = times;
    s->fn = std::move(fn);
    s->owner = owner.watch();
    s->done = !owner.alive();
    timers_.push_back(s);
    return TimerHandle(std::move(s));
}

TimerHandle Scheduler::after(Millis delay, std::function<void()> fn, const Lifetime& owner) {
    return start(delay, GameTime(0), 1, std::move(fn), owner);
}

TimerHandle Scheduler::every(Millis period, std::function<void()> fn, const Lifetime& owner, int times) {
    return start(period, std::max<GameTime>(period, GameTime(1)), std::max(times, 0), std::move(fn), owner);
}

void Scheduler::advanceTick() {
    ++tick_;
    now_ = timeAtTick(tick_);
}

void Scheduler::runTimers() {
    // The due list is fixed before anything fires: timers started by callbacks wait for a later
    // tick, and a repeat rescheduled here cannot fire twice in one tick.
    std::vector<std::shared_ptr<TimerHandle::State>> due;
    for (const auto& t : timers_)
        if (!t->ended() && !t->paused && t->deadline <= now_) due.push_back(t);
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->deadline != b->deadline ? a->deadline < b->deadline : a->id < b->id;
    });
    for (const auto& t : due) {
        if (t->ended() || t->paused || t->deadline > now_) continue;  // changed by an earlier callback
        ++t->fired;
        if (t->period > GameTime(0) && (t->times == 0 || t->fired < t->times)) {
            // Keep the original phase; skip beats that fall inside this tick.
            do t->deadline += t->period;
            while (t->deadline <= now_);
        } else {
            t->done = true;
        }
        // The state (and with it the function) stays alive in `due` while it runs, even if the
        // callback cancels it or ends its owner.
        t->fn();
    }
    prune();
}

void Scheduler::prune() {
    std::erase_if(timers_, [](const auto& t) {
        if (!t->ended()) return false;
        t->done = true;
        t->fn = nullptr;  // let go of whatever the callback captured
        return true;
    });
}

std::size_t Scheduler::pendingTimers() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->ended(); }));
}

std::uint64_t Scheduler::eachFrame(std::function<void()> fn, const Lifetime& owner) {
    const std::uint64_t id = nextId_++;
    frameListeners_.push_back(
        {id, std::make_shared<std::function<void()>>(std::move(fn)), owner.watch(), owner.alive()});
    return id;
}

void Scheduler::removeFrameListener(std::uint64_t id) {
    for (auto& l : frameListeners_)
        if (l.id == id) l.active = false;
    if (!runningFrames_) std::erase_if(frameListeners_, [](const auto& l) { return !l.active; });
}

void Scheduler::runFrameListeners() {
    runningFrames_ = true;
    // Listeners added during the run start with the next tick.
    const std::size_t count = frameListeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!frameListeners_[i].active || frameListeners_[i].owner.expired()) continue;
        const auto fn = frameListeners_[i].fn;  // survives the listener removing itself
        (*fn)();
    }
    runningFrames_ = false;
    std::erase_if(frameListeners_, [](const auto& l) { return !l.active || l.owner.expired(); });
}

}  // namespace engine
