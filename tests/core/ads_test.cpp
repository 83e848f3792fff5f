// The ad dispatch on the shipped house network: every reward code pays once, a video closed early
// pays nothing (also not through a later ad), and the menu music waits while an ad is up.
#include "support/game_fixture.h"

namespace gw::testing {
namespace {

// Runs the ad dispatch against the house ad network. The fixture answers the consent, starts the
// networks and registers a counting action for each reward code from 1 to 6; the tests then show
// ads, let game time run and read the counters. The actions and the closed-early callback are tied
// to `screen`, so ending it cuts them off. Tests that expect an ad call startAnswered() first; the
// one about the consent popup leaves it out to see that nothing starts.
class AdsTest : public GameFixture {
protected:
    // Indexed by the reward code itself, so codes 1 to 6 need seven slots and slot 0 stays zero.
    std::array<int, 7> paid{};
    int closedEarly = 0;
    // Empty until code 3 pays, so comparing it with false also fails when that action never ran.
    std::optional<bool> gameplayPausedWhenPaid;
    engine::Lifetime screen;  // the offering screen's

    AdsTest() { provideSounds(); }
    engine::HouseAdNetwork& network() { return houseAds(); }
    void startAnswered() {
        launch();
        // Set before initAdNetworks(), which starts nothing while the consent is unanswered.
        game().saves.kpData.edit().GDPRPopupLanuch = true;
        game().ads.initAdNetworks();
        runFor(100ms);
        for (int code = 1; code <= 6; ++code) {
            game().ads.setRewardAction(
                static_cast<VideoReward>(code),
                [this, code] {
                    ++paid[static_cast<std::size_t>(code)];
                    // Read inside the action: afterwards nothing could tell whether the music
                    // resumed before or after the payment.
                    if (code == 3) gameplayPausedWhenPaid = audio().isChannelPaused(gameplayMusicChannel);
                },
                screen);
        }
        game().ads.setOnAdClosed([this] { ++closedEarly; }, screen);
    }
    void pressClose() {
        const engine::Vec2 close = runtime().stage().centre() + engine::Vec2{0, 78};
        runtime().touch(engine::TouchPhase::Began, 0, close);
        runtime().touch(engine::TouchPhase::Ended, 0, close);
        runFor(100ms);
    }
    int totalPaid() const {
        int n = 0;
        for (int p : paid) n += p;
        return n;
    }
};

TEST_F(AdsTest, NothingStartsUntilTheConsentPopupIsAnswered) {
    launch();
    game().ads.initAdNetworks();
    runFor(100ms);
    EXPECT_EQ(game().ads.starts(), 0);
    EXPECT_FALSE(game().ads.isLoaded(engine::AdKind::rewardedVideo));
    EXPECT_FALSE(game().ads.showRewardedVideo(VideoReward::shopCoins));
    EXPECT_EQ(game().app.isVideoWatched, VideoReward::none);
}

TEST_F(AdsTest, EachRewardCodePaysItsOwnActionOnce) {
    startAnswered();
    game().playSound(Sound::gameplayBGSound, {.loops = -1, .channel = gameplayMusicChannel});
    audio().pause(gameplayMusicChannel);  // as the rescue screen does before its video
    for (int code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(game().ads.showRewardedVideo(static_cast<VideoReward>(code)));
        runFor(100ms);
        EXPECT_TRUE(audio().isChannelPaused(menuMusicChannel));
        runFor(3100ms);
        EXPECT_EQ(paid[static_cast<std::size_t>(code)], 1);
        // Each earlier code has paid once, so the total equals the code: after code 3 it is 1 + 1
        // + 1 = 3. A payment to a wrong slot or a double one breaks this.
        EXPECT_EQ(totalPaid(), code) << "no other action paid";
        EXPECT_EQ(game().app.isVideoWatched, VideoReward::none);
        pressClose();
        EXPECT_FALSE(network().showing());
        EXPECT_FALSE(audio().isChannelPaused(menuMusicChannel));
        EXPECT_EQ(totalPaid(), code) << "the close after a reward pays nothing more";
    }
    EXPECT_EQ(closedEarly, 0) << "a paid rescue video is not also closed early";
    EXPECT_EQ(gameplayPausedWhenPaid, false) << "the level's music resumes before the rescue pays";
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothingThenOrLater) {
    startAnswered();
    ASSERT_TRUE(game().ads.showRewardedVideo(VideoReward::shopCoins));
    runFor(1000ms);
    // Leaves the video about one second in, before its reward is due.
    network().back();
    runFor(100ms);
    EXPECT_EQ(totalPaid(), 0);
    EXPECT_EQ(game().app.isVideoWatched, VideoReward::none);

    // An interstitial afterwards finds no code to pay.
    ASSERT_TRUE(game().ads.showInterstitial());
    runFor(100ms);
    EXPECT_TRUE(audio().isChannelPaused(menuMusicChannel));
    pressClose();
    EXPECT_EQ(totalPaid(), 0);
    EXPECT_FALSE(audio().isChannelPaused(menuMusicChannel));

    // The rescue's video closed early resumes its countdown, and only the rescue's.
    game().playSound(Sound::gameplayBGSound, {.loops = -1, .channel = gameplayMusicChannel});
    audio().pause(gameplayMusicChannel);
    ASSERT_TRUE(game().ads.showRewardedVideo(VideoReward::rescueSaw));
    runFor(500ms);
    network().back();
    runFor(100ms);
    // Still 1 after two videos closed early: the shopCoins one above did not count.
    EXPECT_EQ(closedEarly, 1);
    EXPECT_EQ(totalPaid(), 0);
    EXPECT_TRUE(audio().isChannelPaused(gameplayMusicChannel)) << "the rescue keeps its music paused";
}

TEST_F(AdsTest, ARewardWhoseScreenHasGoneIsNotPaid) {
    startAnswered();
    // Ended before the video is shown, so the reward falls due with no live action; the code must
    // still go back to none.
    screen.end();
    ASSERT_TRUE(game().ads.showRewardedVideo(VideoReward::tunnelGems));
    runFor(3200ms);
    EXPECT_EQ(totalPaid(), 0);
    EXPECT_EQ(game().app.isVideoWatched, VideoReward::none);
}

}  // namespace
}  // namespace gw::testing
