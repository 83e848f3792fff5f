#pragma once
// A stage with the input dispatcher and the scene manager over the display fixture, and fingers
// to drive it: each gesture is the raw phases the runtime would feed.
#include "engine/base/events.h"
#include "engine/input/input.h"
#include "engine/scenes/scene_manager.h"
#include "engine/scenes/stage.h"
#include "support/display_fixture.h"

namespace engine::testing {

struct StageFixture : DisplayFixture {
    EventBus events;
    Stage stage{context};
    Input input{stage.root(), scheduler, events};
    SceneManager scenes{stage, input};

    void tap(Vec2 p, int finger = 0) {
        input.touchDown(finger, p);
        input.touchUp(finger, p);
    }
    // Down at `from`, `steps` moves in a straight line to `to` one tick apart, up at `to`.
    void drag(Vec2 from, Vec2 to, int steps = 4, int finger = 0) {
        input.touchDown(finger, from);
        for (int i = 1; i <= steps; ++i) {
            tick();
            input.touchMove(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        input.touchUp(finger, to);
    }
    void runFor(Millis ms) { ticks(static_cast<int>(ms.count() * kTicksPerSecond / 1000) + 1); }
};

}  // namespace engine::testing
