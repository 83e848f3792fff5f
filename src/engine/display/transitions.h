#pragma once
// Property transitions. Each belongs to its target and ends when the target is removed; it may
// also belong to another lifetime (a screen, an attempt) and end with that. Linear unless told.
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
    ContinuousLoop
};
float ease(Easing easing, float t);  // t from 0 to 1

struct TransitionSpec {
    std::optional<float> x, y, rotation, xScale, yScale, alpha, width, height;
    Millis time = 500ms;
    Millis delay = 0ms;
    Easing easing = Easing::Linear;
    bool delta = false;  // the values are added to the current ones
    int iterations = 1;  // 0: for ever
};

class Transitions;

class TransitionHandle {
public:
    TransitionHandle() = default;
    // Called once when the transition completes (not when it is cancelled).
    TransitionHandle& then(std::function<void()> onComplete);
    TransitionHandle& onStart(std::function<void()> fn);
    void cancel();
    void pause();
    void resume();
    bool active() const;

private:
    friend class Transitions;
    TransitionHandle(Transitions* t, std::uint64_t id) : transitions_(t), id_(id) {}
    Transitions* transitions_ = nullptr;
    std::uint64_t id_ = 0;
};

class Transitions {
public:
    explicit Transitions(Scheduler& scheduler);
    ~Transitions();
    TransitionHandle to(DisplayObject& target, const TransitionSpec& spec);
    TransitionHandle to(DisplayObject& target, const TransitionSpec& spec, const Lifetime& alsoOwnedBy);
    // Runtime only: advance every running transition to the scheduler's time.
    void update();
    std::size_t running() const { return items_.size(); }

private:
    friend class TransitionHandle;
    struct Item;
    Item* find(std::uint64_t id);
    Scheduler& scheduler_;
    std::vector<std::unique_ptr<Item>> items_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
