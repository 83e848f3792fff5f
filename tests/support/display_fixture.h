#pragma once
// One display context with fake resources, a scheduler and transitions, and a root group; tick()
// runs the parts of a runtime tick that the display layer owns, in the runtime's order.
#include "engine/display/group.h"
#include "engine/display/transitions.h"
#include "engine/time/scheduler.h"
#include "support/fake_resources.h"

#include <memory>

namespace engine::testing {

struct DisplayFixture {
    FakeResources resources;
    Scheduler scheduler;
    Transitions transitions{scheduler};
    DisplayContext context{resources, scheduler, transitions};
    std::unique_ptr<Group> root = std::make_unique<Group>(context);

    void tick() {
        scheduler.advanceTick();
        scheduler.runTimers();
        transitions.update();
        scheduler.runFrameListeners();
        context.freeRemoved();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    ~DisplayFixture() {
        root.reset();
        context.freeRemoved();
    }
};

}  // namespace engine::testing
