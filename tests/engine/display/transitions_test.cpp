/*
 * Checks the easing curves as plain functions, then transitions that move a rectangle's properties
 * over simulated ticks. A call to transition names the properties to change and returns a handle,
 * which takes a completion through then and can pause, resume or cancel the motion. Sixty ticks
 * make a second, so 100 ms are 6 ticks and 50 ms are 3, and the expected positions follow from
 * that. A transition whose target or other owner has ended goes without running its completion.
 */
#include "engine/display/transitions.h"

#include "engine/display/shapes.h"
#include "support/display_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using engine::Easing;
using engine::Rectangle;

struct TransitionsTest : ::testing::Test, engine::testing::DisplayFixture {
    // Base classes are built before members, so root already exists when this initialiser runs.
    Rectangle& box = root->add<Rectangle>(10.f, 10.f);
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on OutBounce being the last of the curves that end at 1. ContinuousLoop, which
    // returns to 0, has to stay outside this range and is checked below; a curve added after
    // OutBounce needs a check of its own.
    for (int i = 0; i <= static_cast<int>(Easing::OutBounce); ++i) {
        const auto e = static_cast<Easing>(i);
        EXPECT_NEAR(engine::ease(e, 0), 0, 1e-6) << i;
        EXPECT_NEAR(engine::ease(e, 1), 1, 1e-6) << i;
    }
    EXPECT_EQ(engine::ease(Easing::ContinuousLoop, 0), 0);
    EXPECT_EQ(engine::ease(Easing::ContinuousLoop, 0.5f), 1);
    EXPECT_EQ(engine::ease(Easing::ContinuousLoop, 1), 0);
}

TEST(Ease, CurvesHaveTheirShapes) {
    struct Case {
        Easing easing;
        float t, value;
    };
    // The values follow from the curves' formulas: InOutCubic at 0.75 is 1 - (2 x 0.25)^3 / 2 =
    // 0.9375.
    const Case cases[] = {
        {Easing::Linear, 0.25f, 0.25f},       {Easing::InQuad, 0.5f, 0.25f},
        {Easing::OutQuad, 0.5f, 0.75f},       {Easing::InOutQuad, 0.25f, 0.125f},
        {Easing::InCubic, 0.5f, 0.125f},      {Easing::OutCubic, 0.5f, 0.875f},
        {Easing::InOutCubic, 0.75f, 0.9375f}, {Easing::InExpo, 0.5f, 0.03125f},
        {Easing::OutExpo, 0.5f, 0.96875f},    {Easing::InOutExpo, 0.5f, 0.5f},
        {Easing::InSine, 0.5f, 0.29289f},     {Easing::OutSine, 0.5f, 0.70711f},
        {Easing::InOutSine, 0.5f, 0.5f},      {Easing::InOutBack, 0.5f, 0.5f},
        {Easing::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::ease(c.easing, c.t), c.value, 1e-4) << static_cast<int>(c.easing);
    EXPECT_LT(engine::ease(Easing::InBack, 0.2f), 0);   // pulls back first
    EXPECT_GT(engine::ease(Easing::OutBack, 0.8f), 1);  // overshoots
    EXPECT_GT(engine::ease(Easing::OutElastic, 0.15f), 1);
}

TEST_F(TransitionsTest, MovesLinearlyAndLandsExactlyThenChains) {
    box.setPosition({0, 0});
    std::vector<float> xs;
    bool second = false;
    // The completion runs inside tick, before the loop reads box.x(), so the -1 lands ahead of the
    // sixth position and xs gets seven entries.
    box.transition({.x = 100.f, .alpha = 0.f, .time = 100ms}).then([&] {
        xs.push_back(-1);
        box.transition({.y = 30.f, .time = 50ms}).then([&] { second = true; });
    });
    for (int i = 0; i < 6; ++i) {
        tick();
        xs.push_back(box.x());
    }
    ASSERT_EQ(xs.size(), 7u);
    EXPECT_NEAR(xs[0], 100.f / 6, 1e-3);
    EXPECT_NEAR(xs[2], 50, 1e-3);
    EXPECT_EQ(xs[6], 100);  // exact, not 99.9999
    EXPECT_EQ(xs[5], -1);   // completion came on the tick that reached the end
    EXPECT_EQ(box.alpha(), 0);
    ticks(3);
    EXPECT_TRUE(second);
    EXPECT_EQ(box.y(), 30);
}

TEST_F(TransitionsTest, EasingDelayAndDelta) {
    box.setPosition({10, 10});
    // With delta the 40 is a distance, so the end is 10 + 40 = 50; InQuad at half time gives a
    // quarter of the way, 20.
    box.transition({.x = 40.f, .time = 100ms, .delay = 50ms, .easing = Easing::InQuad, .delta = true});
    ticks(3);  // the delay
    EXPECT_EQ(box.x(), 10);
    ticks(3);  // half way through the motion
    EXPECT_NEAR(box.x(), 10 + 40 * 0.25f, 1e-3);
    ticks(3);
    EXPECT_EQ(box.x(), 50);
}

TEST_F(TransitionsTest, PauseResumeAndCancel) {
    box.setPosition({0, 0});
    auto h = box.transition({.x = 60.f, .time = 1000ms});
    bool completed = false;
    h.then([&] { completed = true; });
    // 60 points in 60 ticks is one point a tick, so the 100 paused ticks would have been ample to
    // finish.
    ticks(30);
    EXPECT_NEAR(box.x(), 30, 1e-3);
    h.pause();
    ticks(100);
    EXPECT_NEAR(box.x(), 30, 1e-3);
    h.resume();
    ticks(15);
    EXPECT_NEAR(box.x(), 45, 1e-3);
    h.cancel();
    ticks(30);
    EXPECT_NEAR(box.x(), 45, 1e-3);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(h.active());
    EXPECT_EQ(transitions.running(), 0u);
}

TEST_F(TransitionsTest, EndsWithItsTargetOrItsOtherOwner) {
    Rectangle& other = root->add<Rectangle>(1.f, 1.f);
    // Held by pointer so that the lifetime can be ended in mid-test, while other itself stays
    // alive.
    auto screen = std::make_unique<engine::Lifetime>();
    bool anyCompleted = false;
    box.transition({.x = 5.f, .time = 100ms}).then([&] { anyCompleted = true; });
    transitions.to(other, {.x = 5.f, .time = 100ms}, *screen).then([&] { anyCompleted = true; });
    tick();
    box.removeSelf();
    screen.reset();
    ticks(10);
    EXPECT_FALSE(anyCompleted);
    EXPECT_EQ(transitions.running(), 0u);
    EXPECT_LT(other.x(), 5);
}

TEST_F(TransitionsTest, IterationsRepeatFromTheStartAndContinuousLoopReturns) {
    box.setPosition({0, 0});
    int done = 0;
    box.transition({.x = 10.f, .time = 50ms, .iterations = 2}).then([&] { ++done; });
    // A round is 3 ticks, so the fourth starts again from 0 and covers a third of 10.
    ticks(4);
    EXPECT_NEAR(box.x(), 10.f / 3, 1e-3);  // second round, one tick in
    ticks(2);
    EXPECT_EQ(box.x(), 10);
    EXPECT_EQ(done, 1);

    box.transition({.xScale = 2.f, .time = 100ms, .easing = Easing::ContinuousLoop});
    // The curve peaks at half its time: the full scale of 2 after 3 ticks, the old 1 after 6.
    ticks(3);
    EXPECT_NEAR(box.xScale(), 2, 1e-3);
    ticks(3);
    EXPECT_NEAR(box.xScale(), 1, 1e-3);
}

TEST_F(TransitionsTest, CompletionMayStartOthersOnTheSameTarget) {
    // A pulse: grow, then shrink, for ever, until the target goes.
    std::function<void()> grow = [&] {
        box.transition({.xScale = 1.2f, .time = 50ms}).then([&] {
            box.transition({.xScale = 1.f, .time = 50ms}).then(grow);
        });
    };
    grow();
    ticks(30);
    // Ten halves of 3 ticks have ended by now, and none of them still counts as running beside the
    // current one.
    EXPECT_EQ(transitions.running(), 1u);
    box.removeSelf();
    tick();
    EXPECT_EQ(transitions.running(), 0u);
}

}  // namespace
