/*
 * Tests the loop that drives the game and its clocks. The runtime takes touches and ticks from a
 * host, runs input, timers, frame listeners, removals and end-of-tick work in a fixed order, and
 * stands still between suspend() and resume(). The pacer turns the host's irregular wake-ups into
 * 60 ticks a second and says how long to sleep. The last test covers the text form of local times.
 */
#include "engine/runtime/runtime.h"

#include "engine/display/shapes.h"
#include "engine/runtime/tick_pacer.h"
#include "engine/scenes/stage.h"
#include "support/fake_resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

// Members are built in order of declaration, so the resources and the clock exist before the
// runtime that is handed them, and they are destroyed after it.
struct RuntimeFixture : ::testing::Test {
    testing::FakeResources resources;
    VirtualClock clock{*parseLocalTime("2030-01-01 12:00:00")};
    Runtime runtime{Platform{clock, resources, Directories{}, 7}};
    Lifetime owner;
    std::vector<std::string> log;

    Rectangle& box() {
        auto& r = runtime.stage().root().add<Rectangle>(100, 100);
        r.setPosition({50, 50});
        return r;
    }
};

TEST_F(RuntimeFixture, OneTickRunsInputTimersListenersRemovalThenTheEndOfTickWork) {
    auto& target = box();
    // push_back returns nothing, so the comma lets one expression both log and return true.
    target.onTouch = [&](TouchEvent&) { return log.push_back("input"), true; };
    auto& doomed = box();
    // The handle turns empty when the rectangle is freed, which lets the test tell a removal from
    // an actual release.
    const Ref<Rectangle> doomedRef(doomed);
    runtime.scheduler().after(
        1ms, [&] { log.push_back("timer"); }, owner);
    runtime.scheduler().eachFrame(
        [&] {
            log.push_back("frame");
            if (doomedRef) doomedRef->removeSelf();
        },
        owner);
    runtime.atTickEnd(
        [&] {
            // A removed object waits in the graveyard until the tick frees it. Finding that empty
            // here shows the freeing comes before this work.
            log.push_back(runtime.display().graveyard.empty() ? "end, removed freed"
                                                              : "end, removed pending");
        },
        owner);

    runtime.touch(TouchPhase::Began, 0, {50, 50});
    runtime.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "timer", "frame", "end, removed freed"}));
    EXPECT_FALSE(doomedRef);
}

TEST_F(RuntimeFixture, SuspendedGameTimeStandsStillAndTouchesInProgressAreCancelled) {
    std::vector<SystemEventType> heard;
    runtime.events().listen<SystemEvent>([&](const SystemEvent& e) { heard.push_back(e.type); }, owner);
    std::vector<TouchPhase> phases;
    box().onTouch = [&](TouchEvent& e) { return phases.push_back(e.phase), true; };
    int saves = 0;
    runtime.atTickEnd([&] { ++saves; }, owner);

    runtime.start();
    runtime.touch(TouchPhase::Began, 0, {50, 50});
    runtime.tick();
    const GameTime before = runtime.scheduler().now();
    // Ordinary ticks have already run this work, so only the difference shows what suspend()
    // itself adds.
    const int savesBefore = saves;
    runtime.suspend();
    EXPECT_EQ(saves, savesBefore + 1) << "suspending writes what is unsaved";
    for (int i = 0; i < 5; ++i) runtime.tick();
    runtime.touch(TouchPhase::Moved, 0, {60, 60});  // nothing reaches a suspended game
    EXPECT_EQ(runtime.scheduler().now(), before);
    runtime.resume();
    runtime.tick();
    EXPECT_GT(runtime.scheduler().now(), before);

    EXPECT_EQ(heard,
              (std::vector{SystemEventType::Start, SystemEventType::Suspend, SystemEventType::Resume}));
    // No Moved arrives: the finger was cancelled at the suspend, and the later touch found the
    // game suspended.
    EXPECT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Cancelled}));
}

TEST_F(RuntimeFixture, ExitSuspendsFirstAndHappensOnce) {
    std::vector<SystemEventType> heard;
    runtime.events().listen<SystemEvent>([&](const SystemEvent& e) { heard.push_back(e.type); }, owner);
    runtime.exit();
    runtime.exit();
    EXPECT_EQ(heard, (std::vector{SystemEventType::Suspend, SystemEventType::Exit}));
}

TEST_F(RuntimeFixture, AFrameIsRedrawnOnlyWhenSomethingDrawnChanged) {
    auto& r = box();
    NullCanvas canvas({960, 640});
    EXPECT_TRUE(runtime.frameChanged({960, 640})) << "nothing drawn yet";
    // Drawing sets what later frames are compared with; until then every frame counts as changed.
    runtime.draw(canvas);
    runtime.tick();
    EXPECT_FALSE(runtime.frameChanged({960, 640}));
    EXPECT_TRUE(runtime.frameChanged({1024, 768})) << "a resized window";

    r.setX(51);
    runtime.tick();
    EXPECT_TRUE(runtime.frameChanged({960, 640}));
    runtime.draw(canvas);
    // Two changes that cancel out must not cause a redraw, so the comparison has to look at what
    // would be drawn. A mark set by each setter would fail here.
    r.setVisible(false);
    r.setVisible(true);
    runtime.tick();
    EXPECT_FALSE(runtime.frameChanged({960, 640})) << "changed and changed back";
}

TEST(TickPacer, RunsSixtyTicksASecondWhateverTheFrameRate) {
    using Clock = TickPacer::Clock;
    for (int framesPerSecond : {30, 60, 75, 144, 1000}) {
        const Clock::time_point start{};
        TickPacer pacer(start);
        int ticks = 0;
        // Each time is worked out from the start, multiplying before dividing, so rounding does
        // not pile up and the last frame falls on exactly 3 seconds. At 30 frames a call must
        // yield two ticks on average, at 1000 many calls yield none.
        for (int frame = 1; frame <= framesPerSecond * 3; ++frame)
            ticks += pacer.ticksDue(start + std::chrono::microseconds(frame * 1'000'000LL / framesPerSecond));
        EXPECT_EQ(ticks, 180) << framesPerSecond << " frames a second";
    }
}

TEST(TickPacer, AStallOrAResumeBringsNoBurstOfTicks) {
    using Clock = TickPacer::Clock;
    const Clock::time_point start{};
    TickPacer pacer(start);
    // Ten seconds would owe 600 ticks; the pacer hands out its maximum and drops the rest.
    EXPECT_EQ(pacer.ticksDue(start + 10s), TickPacer::kMaxCatchUp);
    EXPECT_EQ(pacer.ticksDue(start + 10s + 17ms), 1) << "the stall is forgotten, not made up";

    pacer.restart(start + 1h);  // back from a suspend
    EXPECT_EQ(pacer.ticksDue(start + 1h + 1ms), 0);
    // A sixtieth of a second is 16666.67 microseconds and is rounded up: at 16666 the tick would
    // not be due yet.
    EXPECT_EQ(pacer.nextTickAt(), start + 1h + std::chrono::microseconds(16667));
}

// A host that sleeps for what sleepFor() says wakes to a tick due, wherever in a tick it began:
// waking a moment early would find nothing due and spin until the tick.
TEST(TickPacer, ASleepEndsWithTheNextTickDue) {
    using Clock = TickPacer::Clock;
    const Clock::time_point start{};
    // The values crowd around the first tick, 16666 to 16668, where rounding the wrong way would
    // show; 33000 lies shortly before the second.
    for (int us : {0, 1, 500, 9999, 16000, 16666, 16667, 16668, 33000}) {
        TickPacer pacer(start);
        const Clock::time_point now = start + std::chrono::microseconds(us);
        // Takes the ticks already due, so that the sleep is measured to the next one and the final
        // call finds exactly one.
        const int ranNow = pacer.ticksDue(now);
        const auto sleep = pacer.sleepFor(now);
        EXPECT_GT(sleep.count(), 0) << us << " us in";
        EXPECT_LE(sleep, 17ms) << us << " us in: no longer than a tick";
        EXPECT_EQ(pacer.ticksDue(now + sleep), 1) << us << " us in, after " << ranNow;
    }
}

TEST(WallClock, ReadsAndWritesTheDeviceTimeForm) {
    const auto t = parseLocalTime("2030-01-01 12:00:00");
    ASSERT_TRUE(t);
    EXPECT_EQ(formatLocalTime(*t), "2030-01-01 12:00:00");
    EXPECT_EQ(formatLocalTime(*t + std::chrono::hours(36) + 5s), "2030-01-03 00:00:05");
    EXPECT_EQ(formatLocalTime(*parseLocalTime("2028-02-29 23:59:59")), "2028-02-29 23:59:59");
    // In order: no time, a month of one digit, a day that does not exist, hour 24, a wrong
    // separator, a letter among the digits, and a sign that a lenient number reader would accept.
    for (const char* bad : {"2030-01-01", "2030-1-01 12:00:00", "2030-02-30 12:00:00", "2030-01-01 24:00:00",
                            "2030-01-01T12:00:00", "2030-01-01 12:00:0x", "2030-01-01 +1:00:00"})
        EXPECT_FALSE(parseLocalTime(bad)) << bad;
}

}  // namespace
}  // namespace engine
