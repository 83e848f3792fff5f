/*
 * Runs HouseAdNetwork on a test stage and checks the events it reports. The listener passed to
 * init adds phase names to `heard`; a test moves time on with tick, ticks or runFor and then
 * compares the list in order. Tests that show an ad through `ads` call start() first, so both
 * kinds are loaded and the list is empty. The last test builds its own disabled network and keeps
 * whole events.
 */
#include "engine/services/house_ads.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "support/stage_fixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
using namespace std::chrono_literals;

struct HouseAdsTest : ::testing::Test, testing::StageFixture {
    std::vector<std::string> heard;
    HouseAdNetwork ads{stage, scheduler};

    // Loads are answered on the next tick, so the tick has to come before the clear; otherwise
    // "init" and "loaded" would turn up in the test's own list.
    void start() {
        ads.init(
            "", [this](const AdEvent& e) { heard.emplace_back(nameOf(e.phase)); }, false);
        ads.load(AdKind::interstitial, "", true);
        ads.load(AdKind::rewardedVideo, "", true);
        tick();
        heard.clear();
    }
    // Finds the button by position, so this offset and the one in textShown have to follow the
    // card's layout.
    void pressClose() { tap(stage.centre() + Vec2{0, 78}); }
    bool textShown(const std::string& s) {
        for (DisplayObject* o : objectsAt(stage.root(), stage.centre() + Vec2{0, 34})) {
            if (auto* t = dynamic_cast<Text*>(o); t && t->text() == s) return true;
        }
        return false;
    }
};

TEST_F(HouseAdsTest, StartsAndLoadsOnTheNextTick) {
    ads.init(
        "", [this](const AdEvent& e) { heard.emplace_back(nameOf(e.phase)); }, false);
    ads.load(AdKind::rewardedVideo, "", false);
    EXPECT_TRUE(heard.empty()) << "a network answers between frames";
    EXPECT_FALSE(ads.isLoaded(AdKind::rewardedVideo));
    tick();
    EXPECT_EQ(heard, (std::vector<std::string>{"init", "loaded"}));
    EXPECT_TRUE(ads.isLoaded(AdKind::rewardedVideo));
    EXPECT_FALSE(ads.isLoaded(AdKind::interstitial));
}

TEST_F(HouseAdsTest, AnInterstitialClosesAtOnceAndCoversTheGameMeanwhile) {
    start();
    int gameTaps = 0;
    auto& game = stage.sceneLayer().add<Rectangle>(480.f, 320.f);
    game.setPosition(stage.centre());
    game.onTap = [&](const TapEvent&) { return ++gameTaps, true; };

    ads.show(AdKind::interstitial);
    EXPECT_FALSE(ads.isLoaded(AdKind::interstitial)) << "shown once per load";
    tick();
    // The same point is tapped again after closing and then counts, so it was the card, not a
    // miss, that kept this tap from the game.
    tap({20, 20});
    EXPECT_EQ(gameTaps, 0) << "the card takes every touch";
    pressClose();
    ticks(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"displayed", "closed"}));
    EXPECT_FALSE(ads.showing());
    tap({20, 20});
    EXPECT_EQ(gameTaps, 1);
}

TEST_F(HouseAdsTest, AVideoPaysOnlyAfterItsCountdown) {
    start();
    ads.show(AdKind::rewardedVideo);
    // With under a second left the label still says 1, so seconds are rounded up. The next 200 ms
    // carry the video past the end of its countdown.
    runFor(2900ms);
    EXPECT_TRUE(textShown("Reward in 1"));
    pressClose();
    ticks(2);
    EXPECT_TRUE(ads.showing()) << "the close button waits for the countdown";
    runFor(200ms);
    EXPECT_TRUE(textShown("Reward earned"));
    pressClose();
    ticks(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"displayed", "playbackBegan", "reward", "closed"}));
}

TEST_F(HouseAdsTest, AVideoClosedEarlyPaysNothing) {
    start();
    ads.show(AdKind::rewardedVideo);
    runFor(1500ms);
    EXPECT_TRUE(ads.back());
    // Runs well past the countdown, so a reward paid late would show up in the list.
    runFor(5s);
    EXPECT_EQ(heard, (std::vector<std::string>{"displayed", "playbackBegan", "closed"}));
    EXPECT_FALSE(ads.back()) << "with no card up the game hears the back key";
}

TEST_F(HouseAdsTest, WithAdsOffNothingEverLoads) {
    HouseAdNetwork off{stage, scheduler, {.enabled = false}};
    std::vector<AdEvent> reports;
    off.init(
        "", [&](const AdEvent& e) { reports.push_back(e); }, false);
    off.load(AdKind::rewardedVideo, "", true);
    off.show(AdKind::rewardedVideo);
    tick();
    // One report each for init, load and show; the indexes below need all three.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[1].phase, AdPhase::failed);
    EXPECT_FALSE(reports[1].response.empty());
    EXPECT_EQ(reports[2].phase, AdPhase::failed);
    EXPECT_FALSE(off.isLoaded(AdKind::rewardedVideo));
    EXPECT_FALSE(off.showing());
}

}  // namespace
}  // namespace engine
