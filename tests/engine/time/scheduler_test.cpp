/*
 * Checks a timer scheduler that moves in fixed ticks of a sixtieth of a second: when timers fire,
 * in what order, and what pausing, cancelling, an ended owner or a destroyed scheduler does to
 * them. Callbacks append their name and the current tick to a shared log, so one comparison proves
 * both order and timing. Timers and frame listeners are tied to an owner whose end silences them.
 * Tick times are whole microseconds rounded down, so an expected tick follows from comparing a
 * deadline with 16666, 33333, 50000 and so on.
 */
#include "engine/time/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::GameTime;
using engine::Lifetime;
using engine::Millis;
using engine::Scheduler;
using engine::TimerHandle;

struct SchedulerTest : ::testing::Test {
    Scheduler s;
    Lifetime owner;
    std::vector<std::string> log;

    // The clock moves first so that callbacks see the new tick; timers then run before frame
    // listeners. Another order would shift the tick numbers expected below.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            s.advanceTick();
            s.runTimers();
            s.runFrameListeners();
        }
    }
    // The tick is read when the callback runs, not when it is made.
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(s.tick())); };
    }
};

TEST_F(SchedulerTest, GameTimeIsExactAtEveryTick) {
    EXPECT_EQ(engine::timeAtTick(1), GameTime(16666));
    EXPECT_EQ(engine::timeAtTick(3), GameTime(50000));
    // Adding 16666 us for each of the 216000 ticks would fall 144 ms short here, so rounding must
    // not add up.
    EXPECT_EQ(engine::timeAtTick(60 * 3600), GameTime(3'600'000'000));  // an hour, to the microsecond
    tick(60);
    EXPECT_EQ(s.now(), GameTime(1'000'000));
}

TEST_F(SchedulerTest, DelayDecidesTheTickATimerFiresOn) {
    struct Case {
        Millis delay;
        int tick;
    };
    // Started before tick 1 runs: 1 and 10 ms fire on the next tick; 17 ms needs two.
    const Case cases[] = {{0ms, 1},  {1ms, 1},  {10ms, 1}, {16ms, 1},
                          {17ms, 2}, {33ms, 2}, {34ms, 3}, {1000ms, 60}};
    // A timer fires on the first tick whose time has reached its delay: 16 ms fits within 16666
    // us, 17 ms waits for 33333 and 34 ms for 50000. If nothing fires, the 70-tick cap ends the
    // loop with -1.
    for (const Case& c : cases) {
        Scheduler fresh;
        std::int64_t firedAt = -1;
        fresh.after(
            c.delay, [&] { firedAt = fresh.tick(); }, owner);
        for (int i = 0; i < 70 && firedAt < 0; ++i) {
            fresh.advanceTick();
            fresh.runTimers();
        }
        EXPECT_EQ(firedAt, c.tick) << c.delay.count() << " ms";
    }
}

TEST_F(SchedulerTest, FiresByDeadlineThenCreation) {
    s.after(30ms, note("c30"), owner);
    s.after(20ms, note("a20"), owner);
    s.after(30ms, note("d30"), owner);
    s.after(25ms, note("b25"), owner);
    // At tick 1 only 16.7 ms have passed, so all four come due together at tick 2 and the log
    // shows the order within a single run.
    tick(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a20@2", "b25@2", "c30@2", "d30@2"}));
}

TEST_F(SchedulerTest, ATimerStartedByACallbackWaitsForTheNextTick) {
    s.after(
        10ms,
        [&] {
            log.push_back("outer@" + std::to_string(s.tick()));
            // Already due when it is created, yet it must not join the pass under way.
            s.after(0ms, note("inner"), owner);
            s.after(1ms, note("inner1"), owner);
        },
        owner);
    tick(3);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@1", "inner@2", "inner1@2"}));
}

TEST_F(SchedulerTest, RepeatsKeepTheirScheduleAndFireAtMostOncePerTick) {
    std::vector<std::int64_t> ticks500, ticks10;
    s.every(
        500ms, [&] { ticks500.push_back(s.tick()); }, owner, 4);
    // Beats fall at 10, 20 and 30 ms, ticks at 16.7, 33.3 and 50 ms. Two beats are due by tick 2,
    // but one runs there and the other waits for tick 3.
    s.every(
        10ms, [&] { ticks10.push_back(s.tick()); }, owner, 3);
    tick(200);
    // 500 ms is 30 ticks exactly: no drift from firing late.
    EXPECT_EQ(ticks500, (std::vector<std::int64_t>{30, 60, 90, 120}));
    EXPECT_EQ(ticks10, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(s.pendingTimers(), 0u);
}

TEST_F(SchedulerTest, RepeatOf700MsKeepsItsPhase) {
    std::vector<GameTime> at;
    s.every(
        700ms, [&] { at.push_back(s.now()); }, owner, 5);
    tick(400);
    ASSERT_EQ(at.size(), 5u);
    for (std::size_t i = 0; i < at.size(); ++i) {
        const auto due = GameTime(700'000 * static_cast<std::int64_t>(i + 1));
        EXPECT_GE(at[i], due);
        EXPECT_LT(at[i], due + GameTime(16'667));  // on the first tick at or after its beat
    }
}

TEST_F(SchedulerTest, PauseKeepsTheTimeLeftAndResumeRestoresIt) {
    TimerHandle t = s.after(100ms, note("t"), owner);  // due at tick 6
    tick(3);                                           // 50 ms done, 50 left
    t.pause();
    EXPECT_TRUE(t.paused());
    tick(100);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(t.active());
    // Tick 103 stands at 1716666 us; the 50000 left make 1766666, which is exactly tick 106.
    t.resume();  // at tick 103: 50 ms later is tick 106
    tick(10);
    EXPECT_EQ(log, (std::vector<std::string>{"t@106"}));
    EXPECT_EQ(t.count(), 1);
    EXPECT_FALSE(t.active());
}

TEST_F(SchedulerTest, CallbacksMayCancelThemselvesAndOthers) {
    TimerHandle self, other;
    self = s.every(
        10ms,
        [&] {
            log.push_back("self@" + std::to_string(s.tick()));
            // The count already includes the call under way, so this is true during the second
            // firing.
            if (self.count() == 2) {
                self.cancel();
                other.cancel();
            }
        },
        owner);
    other = s.every(10ms, note("other"), owner);  // same deadline, created later: runs after
    tick(5);
    EXPECT_EQ(log, (std::vector<std::string>{"self@1", "other@1", "self@2"}));
    EXPECT_FALSE(self.active());
    EXPECT_EQ(other.count(), 1);
}

TEST_F(SchedulerTest, OwnersEndTheirTimersAndFrameListeners) {
    {
        Lifetime attempt;
        s.after(20ms, note("timer"), attempt);
        s.eachFrame(note("frame"), attempt);
        tick(1);
    }
    Lifetime ended;
    ended.end();
    TimerHandle dead = s.after(1ms, note("never"), ended);
    EXPECT_FALSE(dead.active());
    tick(5);
    EXPECT_EQ(log, (std::vector<std::string>{"frame@1"}));
    EXPECT_EQ(s.pendingTimers(), 0u);
}

TEST_F(SchedulerTest, AnOwnerEndedInsideACallbackStopsItsOtherTimersThatTick) {
    // Held by pointer so that a callback can destroy it in the middle of a pass. That callback's
    // timer is created first and therefore runs first, though both are due at tick 1.
    auto attempt = std::make_unique<Lifetime>();
    s.after(
        10ms, [&] { attempt.reset(); }, owner);
    s.after(10ms, note("same tick, same owner"), *attempt);
    tick(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(SchedulerTest, FrameListenersMayRemoveThemselvesAndAddOthers) {
    std::uint64_t self = 0;
    self = s.eachFrame(
        [&] {
            log.push_back("self@" + std::to_string(s.tick()));
            s.removeFrameListener(self);
            // The list changes while it is being walked: "second" must still run this tick, and
            // "added" waits for the next.
            s.eachFrame(note("added"), owner);
        },
        owner);
    s.eachFrame(note("second"), owner);
    tick(2);
    EXPECT_EQ(log, (std::vector<std::string>{"self@1", "second@1", "second@2", "added@2"}));
}

TEST_F(SchedulerTest, HandlesOutliveTheirScheduler) {
    TimerHandle t;
    {
        Scheduler gone;
        t = gone.after(
            10ms, [] {}, owner);
    }
    EXPECT_FALSE(t.active());
    // On a handle whose scheduler is gone, these calls must simply do nothing.
    t.pause();
    t.resume();
    t.cancel();
}

}  // namespace
