/*
 * Checks the hourly bonus on game time. The bonus compares app.timeStamp with the stored
 * preTimeStamp of the last claim, and its ticker adds one to app.timeStamp for each second run. A
 * test sets the stored claim or leaves it out, calls buttonBuilt() to start the ticker, runs some
 * seconds and reads state() and time(). The build runs the ticker once by itself, so the count is
 * a second ahead of the time run.
 */
#include "economy/hourly_bonus.h"

#include "core/wallet.h"
#include "engine/base/events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace gw {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr seconds started{1'900'000'000};  // the device time at app start

AppState startedApp() {
    AppState app;
    app.timeStamp = started;
    return app;
}

struct BonusRig {
    engine::Scheduler scheduler;
    engine::EventBus events;
    AppState app = startedApp();
    Stored<GameData> gameData;
    Stored<KpData> kpData;
    Wallet wallet{kpData, events};
    HourlyBonus bonus{app, gameData, wallet, scheduler, events};
    std::vector<HourlyBonusChanged> heard;
    // Declared last so that it is destroyed first: its callback writes to heard and must not
    // outlive it.
    engine::Subscription listening =
        events.listen([this](const HourlyBonusChanged& e) { heard.push_back(e); });

    // Moves game time only; app.timeStamp follows just because the ticker is running.
    void run(seconds s) {
        for (int i = 0; i < s.count() * engine::kTicksPerSecond; ++i) {
            scheduler.advanceTick();
            scheduler.runTimers();
        }
    }
    int fellDue() const {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(), [](auto& e) { return e.fellDue; }));
    }
};

struct HourlyBonusTest : ::testing::Test, BonusRig {};

TEST_F(HourlyBonusTest, TheFirstClaimIsDueAtOnceAndStartsTheHour) {
    bonus.buttonBuilt();
    // With no claim ever stored the bonus is due without waiting for a tick, unlike after a build
    // with an old claim.
    EXPECT_EQ(bonus.state(), BonusState::due);
    EXPECT_TRUE(bonus.claim());
    EXPECT_EQ(wallet.coins(), 50);
    EXPECT_EQ(gameData->preTimeStamp, started + 1s) << "the build's own run of the ticker counted a second";
    EXPECT_FALSE(bonus.claim()) << "the hour has begun";
    EXPECT_EQ(wallet.coins(), 50);
    run(1s);
    EXPECT_EQ(bonus.state(), BonusState::counting);
    EXPECT_EQ(bonus.time(), "59m 59sec");
}

TEST_F(HourlyBonusTest, TheTickerCountsTheHourDown) {
    struct Case {
        seconds claimedAgo;  // when the app starts
        seconds after;       // of running
        BonusState state;
        const char* time;
    };
    // The time left is 3600 less the claim's age, the build's second and the seconds run: 3600 -
    // 3000 - 1 - 1 = 598, or 09m 58sec. At exactly 0 the bonus is due and the text empty. A claim
    // 600 s ahead gives 4198 s, so the minutes may pass 59.
    const Case cases[] = {
        // The build's own run of the ticker counts the first second.
        {0s, 1s, BonusState::counting, "59m 58sec"},
        {0s, 61s, BonusState::counting, "58m 58sec"},
        {3000s, 1s, BonusState::counting, "09m 58sec"},
        {0s, 3598s, BonusState::counting, "00m 01sec"},
        {0s, 3599s, BonusState::due, ""},
        {4000s, 1s, BonusState::due, ""},
        {-600s, 1s, BonusState::counting, "69m 58sec"},  // a device clock set back before the claim
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimedAgo.count());
        BonusRig t;
        t.gameData.edit().preTimeStamp = started - c.claimedAgo;
        t.bonus.buttonBuilt();
        t.run(c.after);
        EXPECT_EQ(t.bonus.state(), c.state);
        EXPECT_EQ(t.bonus.time(), c.time);
    }
}

TEST_F(HourlyBonusTest, AClaimStoredBefore1970IsLongPast) {
    // Subtracting this from the present time would overflow 64 bits, so the age cannot come from a
    // plain difference.
    gameData.edit().preTimeStamp = seconds::min();  // a damaged save can hold any count
    bonus.buttonBuilt();
    run(1s);
    EXPECT_EQ(bonus.state(), BonusState::due);
}

TEST_F(HourlyBonusTest, NothingToClaimInTheFirstSecondAfterABuild) {
    gameData.edit().preTimeStamp = started - 5000s;
    bonus.buttonBuilt();
    // The claim is 5000 s old and so past its hour, but the state is worked out only at the first
    // tick after the build, and claim() refuses until then.
    EXPECT_EQ(bonus.state(), BonusState::notComputed);
    EXPECT_FALSE(bonus.claim());
    run(1s);
    EXPECT_TRUE(bonus.claim());
}

TEST_F(HourlyBonusTest, AnHourEndedInTheBackgroundFallsDueOnceAtTheNextTick) {
    bonus.buttonBuilt();
    bonus.claim();
    run(10s);
    ASSERT_EQ(bonus.state(), BonusState::counting);
    app.timeStamp += 4000s;  // the resume sets the clock to the device time
    run(1s);
    EXPECT_EQ(bonus.state(), BonusState::due);
    // Counted over the whole test, so the bonus being due at the first build did not send this
    // flag, and staying due does not send it again.
    EXPECT_EQ(fellDue(), 1);
    run(5s);
    EXPECT_EQ(fellDue(), 1);
}

TEST_F(HourlyBonusTest, ABuildReplacesTheTickerInsteadOfAddingOne) {
    bonus.buttonBuilt();
    bonus.buttonBuilt();
    bonus.buttonBuilt();
    // Read after the builds, since a build can itself add a second. Three tickers side by side
    // would then add 30 in ten seconds instead of 10.
    const seconds before = app.timeStamp;
    run(10s);
    EXPECT_EQ(app.timeStamp - before, 10s);
}

}  // namespace
}  // namespace gw
