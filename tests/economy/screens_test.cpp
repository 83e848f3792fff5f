// The economy's screens in the running game: the counter strip and its free refill, the refill
// overlay, the shop and the hourly bonus, by taps at the places a player would tap.
#include "core/alerts.h"
#include "core/device_time.h"
#include "economy/counter_strip.h"
#include "economy/economy.h"
#include "economy/energy_overlays.h"
#include "economy/hourly_bonus_button.h"
#include "support/game_fixture.h"

namespace gw {
namespace {

using namespace std::chrono_literals;
using engine::SceneSlot;
using engine::TouchPhase;
using engine::Vec2;

// Places on the stage where the tests touch. Nothing looks the buttons up, so these have to move
// along with the layouts.
constexpr Vec2 stripEnergyBox{374, 16};
constexpr Vec2 freeRefillOk{240, 246};
constexpr Vec2 reloadButton{240, 258};
constexpr Vec2 shopBack{36, 20};
constexpr Vec2 shopVideo{280, 226};
constexpr Vec2 bonusButton{420, 300};
constexpr Vec2 claimButton{240, 222};

class EconomyScreensTest : public testing::GameFixture {
protected:
    void SetUp() override {
        launch();
        game().consent.decline(game());  // the first launch's privacy screens take every touch
        runFor(100ms);
    }

    // Looked up through the present run on each call, so it is right again after quit() and
    // launch(). A reference kept across them would dangle.
    Economy& economy() { return run->app.economy(); }
    engine::Group& view() { return runtime().scenes().current()->view(); }
    // Writes straight to the save data. Call it before building a strip, which works out the
    // credit from the stored time.
    void store(int energy, std::chrono::seconds filledAgo, int gems = 0) {
        KpData& data = game().saves.kpData.edit();
        data.energy = energy;
        data.gems = gems;
        data.lastFilledEnergyOSTime = timeToString(game().deviceSeconds() - filledAgo);
    }
    // Press and release get a tick each, so the game handles them one after the other as with a
    // real finger.
    void tap(Vec2 at) {
        runtime().touch(TouchPhase::Began, 0, at);
        tick();
        runtime().touch(TouchPhase::Ended, 0, at);
        tick();
    }
    std::string topPopup() { return game().popups.top().value_or(""); }
    std::string overlay() { return runtime().scenes().sceneName(SceneSlot::Overlay); }
    // The short run lets the overlay be built before a test taps on it. What params holds must be
    // of the type the named scene expects, such as ShopParams for the shop.
    void openOverlay(std::string_view name, std::any params = {}) {
        runtime().scenes().showOverlay(name, {.isModal = true, .params = std::move(params)});
        runFor(100ms);
    }
};

TEST_F(EconomyScreensTest, ARelaunchCreditsTheTimeSinceTheSpendFromAFullStore) {
    for (int i = 0; i < 3; ++i) economy().energy.spendPoint();
    runFor(100ms);  // the file is written at the end of the tick
    quit();
    clock.advance(1000s);
    launch();
    game().consent.decline(game());
    energyDisplay(economy(), view());
    // 1000 s since the spend is one period and 280 s: 7 becomes 8 and 720 - 280 = 440 s remain.
    EXPECT_EQ(game().wallet.energy(), 8);
    EXPECT_EQ(economy().energy.remaining(), 440s);
    // The credit is in memory only at this point; the file still holds the 7 from before the quit.
    EXPECT_EQ(jsonOf("kp-data.txt")["energy"], 7) << "written at the end of the tick";
    tick();
    EXPECT_EQ(jsonOf("kp-data.txt")["energy"], 8);
}

TEST_F(EconomyScreensTest, TheCoverOverPlayGivesTheOneFreeRefill) {
    store(0, 0s);
    // The last argument asks for the cover over the play button and the hint, which appear here
    // because energy is 0 and the free refill is unused.
    auto& strip = energyDisplay(economy(), view(), true);
    ASSERT_TRUE(strip.playUp);
    ASSERT_TRUE(strip.outOfEnergyHint);
    tap(playButtonCentre);
    EXPECT_EQ(topPopup(), "getFreeEnergy");
    EXPECT_FALSE(strip.outOfEnergyHint) << "the hint goes at once";
    runFor(600ms);
    EXPECT_FALSE(strip.playUp) << "the cover goes once the popup is in";
    tap(freeRefillOk);
    EXPECT_EQ(game().wallet.energy(), 10);
    EXPECT_EQ(game().saves.kpData->energyRefillFlag, EnergyRefill::used);
    EXPECT_EQ(topPopup(), "energyRefilled");
}

TEST_F(EconomyScreensTest, TheCoverAndHintGoWheneverEnergyRisesAboveZero) {
    struct Case {
        const char* how;
        std::function<void()> raise;
    };
    const Case cases[] = {
        {"a refill point falls due", [this] { runFor(1500ms); }},
        {"a refill for gems", [this] { economy().energy.refillForGems(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // 719 s ago leaves one second to the next point, so 1500 ms is enough for it, and 10 gems
        // pay for the other case. Neither way uses up the free refill, which the cover depends on.
        store(0, 719s, 10);
        auto& strip = energyDisplay(economy(), view(), true);
        ASSERT_TRUE(strip.playUp);
        c.raise();
        EXPECT_GT(game().wallet.energy(), 0);
        EXPECT_FALSE(strip.playUp);
        EXPECT_FALSE(strip.outOfEnergyHint);
        // Takes this strip away so that the next case has only its own.
        strip.removeSelf();
    }
}

TEST_F(EconomyScreensTest, WithTheFreeRefillUsedTheEnergyBoxOpensTheRefillOverlay) {
    store(0, 0s);
    game().saves.kpData.edit().energyRefillFlag = EnergyRefill::used;
    auto& strip = energyDisplay(economy(), view(), true);
    // Energy is 0 here too; the used flag alone keeps cover and hint away, and the box leads to
    // the paid refill instead.
    EXPECT_FALSE(strip.playUp);
    EXPECT_FALSE(strip.outOfEnergyHint);
    tap(stripEnergyBox);
    runFor(100ms);
    EXPECT_EQ(overlay(), getEnergyScene);
}

TEST_F(EconomyScreensTest, ReloadingForGems) {
    struct Case {
        int gems;
        int expectEnergy, expectGems;
        const char* expectOverlay;
        const char* expectPopup;
    };
    // A refill costs 7 gems. With 12 it goes through and closes the overlay; with 6 nothing is
    // spent, and the overlay stays open under the alert.
    const Case cases[] = {
        {12, 10, 5, "", "energyRefilled"},
        {6, 3, 6, "getEnergy", "notEnoughAlert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        store(3, 0s, c.gems);
        openOverlay(getEnergyScene);
        tap(reloadButton);
        runFor(100ms);
        EXPECT_EQ(game().wallet.energy(), c.expectEnergy);
        EXPECT_EQ(game().wallet.gems(), c.expectGems);
        EXPECT_EQ(overlay(), c.expectOverlay);
        EXPECT_EQ(topPopup(), c.expectPopup);
        // The next case reads the overlay and the top popup again, so both must be cleared first.
        runtime().scenes().hideOverlay();
        while (game().popups.back()) tick();
        runFor(1600ms);
    }
}

TEST_F(EconomyScreensTest, ThePointThatFillsTheStoreDisablesTheOpenReloadButton) {
    // Three seconds short of the last point, with gems enough to pay. Only the full store can then
    // be what stops the tap from spending.
    store(9, 717s, 12);
    // The strip starts the countdown that brings the point while the overlay is open.
    energyDisplay(economy(), view());
    openOverlay(getEnergyScene);
    runFor(4000ms);
    ASSERT_EQ(game().wallet.energy(), 10);
    tap(reloadButton);
    EXPECT_EQ(game().wallet.gems(), 12);
    EXPECT_EQ(overlay(), getEnergyScene);
}

TEST_F(EconomyScreensTest, ShopBackClosesAndThenCallsTheOpener) {
    int called = 0;
    openOverlay(shopScreen, ShopParams{.item = Currency::gems, .afterAlert = [&called] { ++called; }});
    tap(shopBack);
    runFor(100ms);
    EXPECT_EQ(overlay(), "");
    // Called exactly once, and the shop is gone by then. The callback holds a reference to the
    // local counter, so it must run before the test returns.
    EXPECT_EQ(called, 1);
}

TEST_F(EconomyScreensTest, AShopVideoNeedsTheNetwork) {
    reachability->set(false);
    openOverlay(shopScreen);
    tap(shopVideo);
    runFor(400ms);
    EXPECT_EQ(topPopup(), "connectionErrorScreen");
    game().popups.back();
    runFor(1600ms);

    reachability->set(true);
    // The same shop is still open, so the network is asked about at each tap and not just when the
    // shop opens.
    tap(shopVideo);
    runFor(400ms);
    EXPECT_TRUE(houseAds().showing());
    // Set while the ad is still showing: it records which reward the video is for.
    EXPECT_EQ(game().app.isVideoWatched, VideoReward::shopCoins);
}

TEST_F(EconomyScreensTest, AnHourEndedInTheBackgroundTurnsTheCountdownIntoTheClaim) {
    freeCoinsButton(economy(), view(), bonusButton);
    tap(bonusButton);
    runFor(600ms);
    ASSERT_EQ(topPopup(), "timeStampGroup");
    tap(claimButton);
    runFor(700ms);
    EXPECT_EQ(game().wallet.coins(), 50);
    EXPECT_EQ(topPopup(), "");

    runFor(1600ms);
    tap(bonusButton);
    runFor(100ms);
    ASSERT_EQ(topPopup(), "timeStampGroup1");
    runtime().suspend();
    // The bonus clock has counted the game's seconds since the launch, which this clock has not.
    clock.advance(std::chrono::hours(1) + std::chrono::seconds(10));
    runtime().resume();
    // Just over a second, so that the bonus ticker runs once after the resume and finds the hour
    // over.
    runFor(1100ms);
    // The whole list is compared, so the claim must take the countdown's place and not lie on top
    // of it.
    EXPECT_EQ(game().popups.names(), std::vector<std::string>{"timeStampGroup"});
}

}  // namespace
}  // namespace gw
