/*
 * Animates numeric properties of display objects against the scheduler's clock. Starting a
 * transition puts a shared Item in items_ and returns a handle that holds it only weakly. Each
 * update turns the time since an item's start into a progress from 0 to 1, eases it and writes the
 * blend of start and end values through the object's setters. Items leave the list only at the end
 * of update, so callbacks can cancel or add transitions during the walk.
 */
#include "engine/display/transitions.h"

#include "engine/display/display_object.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness, shifted so that neighbours meet at 1: at t = 1 / d the first
// gives 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

// The order must match the list in targets(), since both index the same arrays; kPropertyCount
// stays last to size them.
enum Property { kX, kY, kRotation, kXScale, kYScale, kAlpha, kWidth, kHeight, kPropertyCount };

float get(const DisplayObject& o, int p) {
    switch (p) {
        case kX: return o.x();
        case kY: return o.y();
        case kRotation: return o.rotation();
        case kXScale: return o.xScale();
        case kYScale: return o.yScale();
        case kAlpha: return o.alpha();
        case kWidth: return o.width();
        default: return o.height();
    }
}

void set(DisplayObject& o, int p, float v) {
    switch (p) {
        case kX: o.setX(v); break;
        case kY: o.setY(v); break;
        case kRotation: o.setRotation(v); break;
        // setScale takes both axes, so the other one is read back and written unchanged.
        case kXScale: o.setScale(v, o.yScale()); break;
        case kYScale: o.setScale(o.xScale(), v); break;
        case kAlpha: o.setAlpha(v); break;
        case kWidth: o.setWidth(v); break;
        default: o.setHeight(v); break;
    }
}

std::array<std::optional<float>, kPropertyCount> targets(const TransitionSpec& s) {
    return {s.x, s.y, s.rotation, s.xScale, s.yScale, s.alpha, s.width, s.height};
}

}  // namespace

float ease(Easing easing, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::InQuad: return t * t;
        case Easing::OutQuad: return t * (2 - t);
        case Easing::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Easing::InCubic: return t * t * t;
        case Easing::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Easing::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        // Without the test the curve would start at 2^-10, about 0.001, instead of 0.
        case Easing::InExpo: return t == 0 ? 0 : std::pow(2.f, 10 * t - 10);
        case Easing::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Easing::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Easing::InSine: return 1 - std::cos(t * kPi / 2);
        case Easing::OutSine: return std::sin(t * kPi / 2);
        case Easing::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Easing::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Easing::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case Easing::InOutBack: {
            constexpr float c = kBack * 1.525f;
            const float u = 2 * t;
            return u < 1 ? u * u * ((c + 1) * u - c) / 2
                         : ((u - 2) * (u - 2) * ((c + 1) * (u - 2) + c) + 2) / 2;
        }
        case Easing::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Easing::OutBounce: return outBounce(t);
        // Rises and falls in a straight line: t = 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5
        // again.
        case Easing::ContinuousLoop: return 1 - std::abs(2 * t - 1);
    }
    return t;
}

struct TransitionHandle::Item {
    Ref<DisplayObject> target;
    std::weak_ptr<const void> owner;
    // Tells no owner from an ended one: an empty weak_ptr also reports expired, so without this
    // flag an unowned transition would end at once.
    bool owned = false;
    TransitionSpec params;
    GameTime startAt{};
    bool began = false, done = false, paused = false;
    GameTime pausedAt{};
    int iteration = 0;
    std::array<float, kPropertyCount> from{}, to{};
    std::function<void()> onComplete, onStart;

    bool ended() const { return done || !target || (owned && owner.expired()); }
    void apply(DisplayObject& o, float t) const {
        const auto wanted = targets(params);
        // The last step writes the end value as it is, free of rounding in the blend.
        // ContinuousLoop is left out because it ends where it began: from 10 to 20 it finishes on
        // 10.
        const bool exact = t >= 1 && params.easing != Easing::ContinuousLoop;
        const float e = ease(params.easing, t);
        for (int p = 0; p < kPropertyCount; ++p) {
            if (!wanted[static_cast<std::size_t>(p)]) continue;
            const auto i = static_cast<std::size_t>(p);
            set(o, p, exact ? to[i] : from[i] + (to[i] - from[i]) * e);
        }
    }
};

TransitionHandle& TransitionHandle::then(std::function<void()> onComplete) {
    if (auto item = item_.lock(); item && !item->ended()) item->onComplete = std::move(onComplete);
    return *this;
}

TransitionHandle& TransitionHandle::onStart(std::function<void()> fn) {
    if (auto item = item_.lock(); item && !item->ended() && !item->began) item->onStart = std::move(fn);
    return *this;
}

void TransitionHandle::cancel() {
    // Only a flag: the object keeps the values it has now, and the next update drops the item.
    if (auto item = item_.lock()) item->done = true;
}

void TransitionHandle::pause() {
    auto item = item_.lock();
    if (!item || item->ended() || item->paused) return;
    item->paused = true;
    item->pausedAt = item->target->context().scheduler.now();
}

void TransitionHandle::resume() {
    auto item = item_.lock();
    if (!item || item->ended() || !item->paused) return;
    item->paused = false;
    // Shifts the start by the length of the pause, so progress goes on from where it stood: start
    // 100, paused at 300, resumed at 800 gives start 600, and 200 has elapsed as before.
    item->startAt += item->target->context().scheduler.now() - item->pausedAt;
}

bool TransitionHandle::active() const {
    auto item = item_.lock();
    return item && !item->ended();
}

Transitions::Transitions(Scheduler& scheduler) : scheduler_(scheduler) {}
Transitions::~Transitions() = default;

TransitionHandle Transitions::to(DisplayObject& target, const TransitionSpec& params) {
    return start(target, params, {}, false);
}

TransitionHandle Transitions::to(DisplayObject& target, const TransitionSpec& params,
                                 const Lifetime& alsoOwnedBy) {
    return start(target, params, alsoOwnedBy.watch(), true);
}

TransitionHandle Transitions::start(DisplayObject& target, const TransitionSpec& params,
                                    std::weak_ptr<const void> owner, bool owned) {
    auto item = std::make_shared<Item>();
    item->target = target;
    item->owner = std::move(owner);
    item->owned = owned;
    item->params = params;
    item->params.time = std::max(params.time, Millis(0));
    item->startAt =
        scheduler_.now() + std::chrono::duration_cast<GameTime>(std::max(params.delay, Millis(0)));
    // A target or owner already gone gives an item that is ended from birth; its handle does
    // nothing and takes no callbacks.
    item->done = target.removed() || (owned && item->owner.expired());
    items_.push_back(item);
    return TransitionHandle(item);
}

void Transitions::cancelFor(const DisplayObject& target) {
    for (auto& item : items_)
        if (item->target.get() == &target) item->done = true;
}

std::size_t Transitions::running() const {
    return static_cast<std::size_t>(
        std::count_if(items_.begin(), items_.end(), [](const auto& i) { return !i->ended(); }));
}

void Transitions::update() {
    const GameTime now = scheduler_.now();
    // By index: callbacks may start transitions (appended, and run from this same pass) or cancel any.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // A copy of the pointer, since a callback may append and so reallocate items_, which would
        // leave a reference dangling.
        const std::shared_ptr<Item> item = items_[i];
        if (item->ended() || item->paused || now < item->startAt) continue;
        if (!item->began) {
            item->began = true;
            const auto wanted = targets(item->params);
            // Read once and kept for every round, so a delta does not pile up: x at 100 with 50
            // added runs from 100 to 150 each time.
            for (std::size_t p = 0; p < kPropertyCount; ++p) {
                item->from[p] = get(*item->target, static_cast<int>(p));
                item->to[p] = wanted[p] ? (item->params.delta ? item->from[p] + *wanted[p] : *wanted[p])
                                        : item->from[p];
            }
            if (auto fn = std::move(item->onStart)) fn();
            // onStart may have cancelled the transition or removed its target.
            if (item->ended()) continue;
        }
        // Brought to the unit of elapsed: 500 ms becomes 500000, so an elapsed 125000 gives t =
        // 0.25. A time of 0 gives t = 1 at once.
        const auto time = item->params.time.count() * 1000;
        const auto elapsed = (now - item->startAt).count();
        const float t =
            time > 0 ? std::min(1.f, static_cast<float>(elapsed) / static_cast<float>(time)) : 1.f;
        item->apply(*item->target, t);
        if (t < 1) continue;
        // With iterations at 3, counts 1 and 2 go on and count 3 ends it. A time of 0 does not
        // repeat, whatever iterations says.
        if (time > 0 && (item->params.iterations <= 0 || ++item->iteration < item->params.iterations)) {
            // Adds the length rather than taking now, so a late frame loses nothing: a 500 ms
            // round seen at 520 leaves the next one 20 in.
            item->startAt += item->params.time;  // the next round starts from the same values
            continue;
        }
        // Set before the callback so that, inside it, the handle already reads as inactive.
        item->done = true;
        if (auto fn = std::move(item->onComplete)) fn();
    }
    std::erase_if(items_, [](const auto& i) { return i->ended(); });
}

}  // namespace engine
