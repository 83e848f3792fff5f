#pragma once
// A finger on the launcher, as a player's: it goes down on the holder, holds still while the
// camera comes to the launcher side, pulls the holder by some world points and lets go.
#include "engine/runtime/runtime.h"
#include "engine/runtime/script_hooks.h"

#include <functional>
#include <optional>

namespace gw::testing {

class LauncherFinger {
public:
    using Grip = std::function<std::optional<engine::LauncherGrip>()>;
    // The run is looked up at each touch: a fixture may start it after making the finger.
    LauncherFinger(std::function<engine::Runtime&()> runtime, Grip grip)
        : runtime_(std::move(runtime)), grip_(std::move(grip)) {}

    // False when the launcher took no touch.
    bool grabAndPull(engine::Vec2 by) {
        auto grip = grip_();
        if (!grip) return false;
        touch(engine::TouchPhase::Began, grip->holder);
        for (int i = 0; i < 60 && !(grip = grip_()); ++i) runtime_().tick();
        if (!grip) return false;
        end_ = grip->holder + by * grip->stagePointsPerWorldPoint;
        for (int i = 1; i <= 4; ++i)
            touch(engine::TouchPhase::Moved,
                  grip->holder + (end_ - grip->holder) * (static_cast<float>(i) / 4));
        return true;
    }
    void release() { touch(engine::TouchPhase::Ended, end_); }
    bool shoot(engine::Vec2 by) {
        if (!grabAndPull(by)) return false;
        release();
        return true;
    }
    // Runs until the launcher takes a touch, at most `ticks` ticks.
    bool waitForGrip(int ticks = 600) {
        for (int i = 0; i < ticks; ++i) {
            if (grip_()) return true;
            runtime_().tick();
        }
        return false;
    }
    void touch(engine::TouchPhase phase, engine::Vec2 at) {
        runtime_().touch(phase, 0, at);
        runtime_().tick();
    }

private:
    std::function<engine::Runtime&()> runtime_;
    Grip grip_;
    engine::Vec2 end_;
};

}  // namespace gw::testing
