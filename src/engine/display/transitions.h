#pragma once
// Property transitions. Each belongs to its target and ends when the target is removed; it may
// also belong to another lifetime (a screen, an attempt) and end with that. Linear unless told.
// The start values are read when the transition begins to move (after its delay).
#include "engine/base/geometry.h"
#include "engine/base/lifetime.h"
#include "engine/time/scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class DisplayObject;

enum class Easing {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    ContinuousLoop  // there and back again: 0 at both ends, 1 half way
};
float ease(Easing easing, float t);  // t from 0 to 1

struct TransitionSpec {
    std::optional<float> x{}, y{}, rotation{}, xScale{}, yScale{}, alpha{}, width{}, height{};
    Millis time = 500ms;
    Millis delay = 0ms;
    Easing easing = Easing::Linear;
    bool delta = false;  // the values are added to the current ones
    int iterations = 1;  // 0: for ever
};

class Transitions;

// A view of one transition; empty or ended handles do nothing.
class TransitionHandle {
public:
    TransitionHandle() = default;
    // Called once when the transition completes (not when it is cancelled or its owner ends).
    TransitionHandle& then(std::function<void()> onComplete);
    TransitionHandle& onStart(std::function<void()> fn);  // when it begins to move
    void cancel();
    void pause();
    void resume();
    bool active() const;

private:
    friend class Transitions;
    struct Item;
    explicit TransitionHandle(std::weak_ptr<Item> item) : item_(std::move(item)) {}
    std::weak_ptr<Item> item_;
};

class Transitions {
public:
    explicit Transitions(Scheduler& scheduler);
    ~Transitions();
    Transitions(const Transitions&) = delete;
    Transitions& operator=(const Transitions&) = delete;

    TransitionHandle to(DisplayObject& target, const TransitionSpec& params);
    TransitionHandle to(DisplayObject& target, const TransitionSpec& params, const Lifetime& alsoOwnedBy);
    void cancelFor(const DisplayObject& target);  // every transition of that object
    // Runtime only: advance every running transition to the scheduler's time.
    void update();
    std::size_t running() const;

private:
    using Item = TransitionHandle::Item;
    TransitionHandle start(DisplayObject& target, const TransitionSpec& params,
                           std::weak_ptr<const void> owner, bool owned);
    Scheduler& scheduler_;
    std::vector<std::shared_ptr<Item>> items_;
};

}  // namespace engine
