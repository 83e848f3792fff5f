/*
 * Runs the energy clock against a wallet, a stored file, a virtual device clock and a scheduler,
 * and checks that stored time, countdown and energy keep agreeing. A test writes a starting state
 * with store() and builds a strip, which credits the time gone by and starts the countdown if the
 * store is not full. It then moves on with run(), where both clocks advance, or away(), where only
 * the device clock does between suspend and resume. One point takes 720 seconds and the store is
 * full at 10. The clock is handed the event bus in buildStrip(), so that comes before away().
 */
#include "economy/energy_clock.h"

#include "core/constants.h"
#include "core/wallet.h"
#include "engine/base/events.h"
#include "engine/input/input.h"
#include "engine/runtime/wall_clock.h"
#include "engine/time/scheduler.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The store, its clock and one counter strip's label, on a virtual device clock and game time that
// move together second by second, as they do while the app runs.
struct EnergyRig {
    // The order of these members matters: the wallet and the clock take references to the ones
    // above them, and so must be built after and destroyed before them.
    engine::VirtualClock device{*engine::parseLocalTime("2030-01-01 12:00:00")};
    engine::Scheduler scheduler;
    engine::EventBus events;
    Stored<KpData> file;
    Wallet wallet{file, events};
    EnergyClock clock{wallet, file, device, scheduler};

    std::optional<std::string> label;  // what the strip's countdown label shows; nothing: hidden
    // Stands for the strip being on screen. The clock gets a watch on it along with the label
    // callback, and resetting it is what leaving the screen means here.
    std::optional<engine::Lifetime> strip;

    DeviceSeconds now() const { return deviceSeconds(device); }
    // Without filledAgo the stored time is left as it is, which on a new rig means none was ever
    // written. A negative value stores a moment in the future.
    void store(int energy, std::optional<seconds> filledAgo) {
        file.edit().energy = energy;
        if (filledAgo) file.edit().lastFilledEnergyOSTime = timeToString(now() - *filledAgo);
    }
    std::optional<seconds> storedAgo() const {
        const auto& text = file->lastFilledEnergyOSTime;
        if (!text) return std::nullopt;
        // Needs a stored text that can be read as a time; the result of timeOf() is used without a
        // check.
        return now() - *timeOf(*text);
    }
    void buildStrip() {
        // Also ends the life of a strip built earlier, so there is at most one at a time.
        strip.emplace();
        label = "";  // a new strip's label is empty
        clock.stripBuilt({[this](const std::optional<std::string>& t) { label = t; }, strip->watch()},
                         events);
    }
    void leaveStrip() { strip.reset(); }
    void run(seconds s) {
        for (int i = 0; i < s.count() * engine::kTicksPerSecond; ++i) {
            const auto at = scheduler.tick();
            // Each step is the difference between two tick times, so rounding does not add up over
            // a long run. The device clock moves before the timers run, so a timer that stores the
            // present time sees that of its own tick.
            device.advance(engine::timeAtTick(at + 1) - engine::timeAtTick(at));
            scheduler.advanceTick();
            scheduler.runTimers();
        }
    }
    // The app in the background for `s` of device time; game time stands still meanwhile.
    void away(seconds s) {
        events.send(engine::SystemEvent{engine::SystemEventType::Suspend});
        // A negative s sets the device clock back while the app is away.
        device.advance(s);
        events.send(engine::SystemEvent{engine::SystemEventType::Resume});
    }
};

struct EnergyClockTest : ::testing::Test, EnergyRig {};

TEST_F(EnergyClockTest, StripBuildCreditsTheTimeSinceTheStoredMoment) {
    struct Case {
        const char* what;
        int energy;
        std::optional<seconds> filledAgo;
        int expectEnergy;
        std::optional<seconds> expectCountdown;
        seconds expectStoredAgo;
    };
    // Whole periods become points and the rest stays on the clock. 1500 s is 2 x 720 + 60, so 3
    // becomes 5, the stored time moves to 60 s ago and 660 s remain. A first strip stores the
    // present time. A time 100 s ahead earns nothing, stays stored and gives a countdown of 100 s.
    const Case cases[] = {
        {"first strip ever, full store", 10, std::nullopt, 10, std::nullopt, 0s},
        {"two periods and a minute", 3, 1500s, 5, 660s, 60s},
        {"exactly one period to the top", 9, 720s, 10, std::nullopt, 0s},
        {"more than seven periods", 3, 7 * 720s + 5s, 10, std::nullopt, 5s},
        {"stored time in the future", 4, -100s, 4, 100s, -100s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case, so that no countdown or stored time carries over from the one
        // before.
        EnergyRig t;
        t.store(c.energy, c.filledAgo);
        t.buildStrip();
        EXPECT_EQ(t.wallet.energy(), c.expectEnergy);
        EXPECT_EQ(t.clock.countdownRunning(), c.expectCountdown.has_value());
        if (c.expectCountdown) {
            EXPECT_EQ(t.clock.remaining(), *c.expectCountdown);
        }
        EXPECT_EQ(t.storedAgo(), c.expectStoredAgo);
    }
}

TEST_F(EnergyClockTest, TheLabelReadsOneSecondLessAfterTheFirstTick) {
    store(3, 1500s);
    buildStrip();
    EXPECT_EQ(label, "");
    run(1s);
    // The build left 660 s and wrote nothing to the label; the first tick brings 659 s, which
    // reads 10:59.
    EXPECT_EQ(label, "+1 in 10:59");
    EXPECT_EQ(clock.remainingTimeNo(), "10:59");
}

TEST_F(EnergyClockTest, AnUnreadableStoredTimeFillsTheStore) {
    file.edit().energy = 3;
    file.edit().lastFilledEnergyOSTime = "yesterday";
    buildStrip();
    // Text that is no time has the same effect as a very old one: the store is filled up to its
    // limit.
    EXPECT_EQ(wallet.energy(), 10);
    EXPECT_FALSE(clock.countdownRunning());
}

TEST_F(EnergyClockTest, ASpendFromAFullStoreStartsTheClockAtTheSpend) {
    buildStrip();
    leaveStrip();
    clock.spendPoint();  // the first saw of a paying level
    EXPECT_EQ(wallet.energy(), 9);
    // The spend stores its moment but leaves the countdown to the next strip. The 30 s until then
    // still count, hence 720 - 30 = 690 below.
    EXPECT_EQ(clock.restart(), ClockRestart::atNextStrip);
    run(30s);
    buildStrip();
    EXPECT_EQ(clock.remaining(), 690s);
    run(1s);
    EXPECT_EQ(label, "+1 in 11:29");
}

TEST_F(EnergyClockTest, ASecondStripFollowsTheRunningCountdown) {
    store(5, 100s);
    buildStrip();
    run(10s);
    buildStrip();
    EXPECT_EQ(label, "") << "empty until the next tick";
    // The first strip started at 620 s and ten have passed; building again must neither restart
    // nor double the count.
    EXPECT_EQ(clock.remaining(), 610s) << "no second countdown";
    run(1s);
    EXPECT_EQ(label, "+1 in 10:09");
}

TEST_F(EnergyClockTest, ACountdownCompletesWithNoStripOnScreen) {
    store(8, 0s);
    buildStrip();
    leaveStrip();
    run(720s);
    EXPECT_EQ(wallet.energy(), 9);
    EXPECT_EQ(storedAgo(), 0s);
    EXPECT_EQ(clock.remaining(), 720s) << "started again below the top";
    run(720s);
    EXPECT_EQ(wallet.energy(), 10);
    EXPECT_FALSE(clock.countdownRunning());
}

TEST_F(EnergyClockTest, ResumeCreditsTheTimeAwayFromTheRunningCountdown) {
    struct Case {
        const char* what;
        seconds remainingBefore;
        seconds awayFor;
        int expectAdded;
        seconds expectRemaining;
        std::optional<seconds> expectStoredAgo;  // nothing: the stored time stays
    };
    // Whole periods are taken first, then what is left is set against the remaining time. 1000 s
    // is 720 + 280: with 200 s left, the 280 earn a second point and 80 s run into the next,
    // leaving 640. With 500 s left they earn none and leave 220. The stored time is moved only
    // when a point is earned.
    const Case cases[] = {
        {"a period and more than was left", 200s, 1000s, 2, 640s, 80s},
        {"a period and less than was left", 500s, 1000s, 1, 220s, 500s},
        {"less than was left", 300s, 100s, 0, 200s, std::nullopt},
        {"clock set back", 300s, -500s, 0, 300s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnergyRig t;
        t.store(3, setTime - c.remainingBefore);
        t.buildStrip();
        const auto stored = t.file->lastFilledEnergyOSTime;
        t.away(c.awayFor);
        EXPECT_EQ(t.wallet.energy(), 3 + c.expectAdded);
        EXPECT_EQ(t.clock.remaining(), c.expectRemaining);
        if (c.expectStoredAgo) {
            EXPECT_EQ(t.storedAgo(), *c.expectStoredAgo);
        } else {
            EXPECT_EQ(t.file->lastFilledEnergyOSTime, stored);
        }
    }
}

TEST_F(EnergyClockTest, AShortSuspendInsideALevelEarnsNothing) {
    // The strip last showed 5 seconds left, long before; the countdown has since started over.
    store(3, 715s);
    buildStrip();
    run(1s);
    EXPECT_EQ(label, "+1 in 00:04");
    leaveStrip();
    run(120s);  // a point fell due, and the countdown runs on in the level
    ASSERT_EQ(wallet.energy(), 4);
    // The point fell due 4 s into the 120, so 720 - 116 = 604 s are left. Crediting by the label's
    // old 00:04 would wrongly turn ten seconds away into a point.
    const seconds left = clock.remaining();
    away(10s);
    EXPECT_EQ(wallet.energy(), 4);
    EXPECT_EQ(clock.remaining(), left - 10s);
}

TEST_F(EnergyClockTest, ResumeWithAFullStoreChangesNothing) {
    buildStrip();
    const auto stored = file->lastFilledEnergyOSTime;
    away(5000s);
    EXPECT_EQ(wallet.energy(), 10);
    EXPECT_EQ(file->lastFilledEnergyOSTime, stored);
    EXPECT_FALSE(clock.countdownRunning());
}

TEST_F(EnergyClockTest, ResumeThatFillsTheStoreStopsTheCountdown) {
    store(9, 700s);
    buildStrip();
    away(30s);
    // 20 s were left and 30 passed. The point fills the store, and the label is hidden by the
    // resume itself, with no tick needed.
    EXPECT_EQ(wallet.energy(), 10);
    EXPECT_FALSE(clock.countdownRunning());
    EXPECT_EQ(label, std::nullopt);
}

TEST_F(EnergyClockTest, Refills) {
    store(0, 100s);
    buildStrip();
    ASSERT_TRUE(clock.freeRefillAvailable());
    clock.refillFree();
    EXPECT_EQ(wallet.energy(), 10);
    EXPECT_FALSE(clock.freeRefillAvailable());
    EXPECT_EQ(label, std::nullopt);

    clock.spendPoint();
    clock.spendPoint();
    run(30s);
    buildStrip();
    ASSERT_TRUE(clock.countdownRunning());
    file.edit().gems = 6;
    // A refill costs 7 gems, as 12 becoming 5 shows below. With 6 it is refused and neither gems
    // nor energy may change.
    EXPECT_FALSE(clock.refillForGems());
    EXPECT_EQ(wallet.energy(), 8);
    EXPECT_EQ(wallet.gems(), 6);
    file.edit().gems = 12;
    EXPECT_TRUE(clock.refillForGems());
    EXPECT_EQ(wallet.energy(), 10);
    EXPECT_EQ(wallet.gems(), 5);
    run(1s);
    EXPECT_EQ(label, std::nullopt) << "the next tick on the strip finds the store full";
    EXPECT_FALSE(clock.countdownRunning());
}

TEST_F(EnergyClockTest, AnEmptyStoreMarksTheUsedFreeRefillAsRunOut) {
    // The flag moves on only when the free refill is used and the energy is 0. At energy 1 neither
    // flag value changes; the spend brings it to 0.
    store(1, 0s);
    clock.noteRanOut();
    EXPECT_EQ(file->energyRefillFlag, EnergyRefill::available);
    file.edit().energyRefillFlag = EnergyRefill::used;
    clock.noteRanOut();
    EXPECT_EQ(file->energyRefillFlag, EnergyRefill::used);
    clock.spendPoint();
    clock.noteRanOut();
    EXPECT_EQ(file->energyRefillFlag, EnergyRefill::usedAndRanOut);
}

}  // namespace
}  // namespace gw
