// The sound service on the real start-up: the stored switch, the music channels and the channels
// that the tunnel map keeps for music.
#include "core/sound_button.h"
#include "support/game_fixture.h"

#include <gmock/gmock.h>

namespace gw::testing {
namespace {

using ::testing::HasSubstr;

// Runs the game with the fixture's sounds and checks what starts, on which channel, and how the
// mute switch and its stored value change that. The constructor provides the sounds, so they are
// in place before a test calls launch. takeStarted empties the list of started sounds as it
// returns it, so a call between two steps keeps their sounds apart.
class SoundsTest : public GameFixture {
protected:
    SoundsTest() { provideSounds(); }
    // Presses and releases at one point with the same touch id, then ticks once so that the game
    // has handled the tap before the caller checks anything.
    void tapAt(engine::Vec2 p) {
        runtime().touch(engine::TouchPhase::Began, 0, p);
        runtime().touch(engine::TouchPhase::Ended, 0, p);
        tick();
    }
};

TEST_F(SoundsTest, TheSwitchSilencesWhatStartsLaterAndLeavesTheMusicPlaying) {
    launch();
    game().consent.decline(game());  // the first launch's privacy screens take every touch
    EXPECT_TRUE(audio().isChannelActive(menuMusicChannel)) << "the tunnel map starts its music";
    loadSoundButton(game(), runtime().scenes().current()->view(), "image/setting/sound_off.png",
                    "image/setting/sound_on.png", {60, 41}, {100, 100});
    // Drops what the start-up played, so that the next list holds the tap's sounds alone.
    audio().takeStarted();

    tapAt({100, 100});
    EXPECT_EQ(audio().takeStarted(), std::vector<std::string>{"sounds/MainButton.mp3"})
        << "switching off clicks";
    EXPECT_TRUE(game().saves.gameData->soundMute);
    EXPECT_TRUE(audio().isChannelActive(menuMusicChannel)) << "music that runs keeps running";
    EXPECT_FALSE(game().playSound(Sound::zombieKillSound));
    EXPECT_EQ(jsonOf("kp-gameData.txt")["soundMute"], 1);

    // Muted, a new build of the tunnel map starts no music.
    game().stopSound(menuMusicChannel);
    // The music was stopped first because it runs on through muting, and an old tune would keep
    // the channel active whatever the new scene did.
    runtime().scenes().gotoScene("menu");
    runFor(100ms);
    EXPECT_FALSE(audio().isChannelActive(menuMusicChannel));
    EXPECT_TRUE(audio().takeStarted().empty());

    // The first button went into the view of the earlier scene, so the rebuilt map needs its own.
    loadSoundButton(game(), runtime().scenes().current()->view(), "image/setting/sound_off.png",
                    "image/setting/sound_on.png", {60, 41}, {100, 100});
    tapAt({100, 100});
    EXPECT_TRUE(audio().takeStarted().empty()) << "switching on is silent";
    EXPECT_FALSE(game().saves.gameData->soundMute);
    EXPECT_TRUE(game().playSound(Sound::zombieKillSound));
}

TEST_F(SoundsTest, AMutedFileFromTheLastRunKeepsEveryStartSilent) {
    launch();
    quit();
    nlohmann::json gameData = jsonOf("kp-gameData.txt");
    gameData["soundMute"] = 1;
    put("kp-gameData.txt", gameData);
    launch();
    EXPECT_FALSE(audio().isChannelActive(menuMusicChannel));
    EXPECT_TRUE(audio().takeStarted().empty());
}

TEST_F(SoundsTest, EffectsNeverTakeTheChannelsKeptForMusic) {
    launch();
    // No tick runs between the plays, so the effects pile up and push the search for a free
    // channel further.
    for (int i = 0; i < 20; ++i) {
        auto channel = game().playSound(Sound::zombieKillSound);
        ASSERT_TRUE(channel);
        EXPECT_GT(*channel, reservedChannels);
    }
}

TEST_F(SoundsTest, StoppingAChannelSaysSoOnlyWhenItWasPlaying) {
    launch();
    Console idle;
    game().stopSound(stretchChannel);
    EXPECT_THAT(idle.take(), ::testing::Not(HasSubstr("audio stop")));
    // Endless looping keeps the channel busy until the stop below.
    game().playSound(Sound::slingStretchSound, {.loops = -1, .channel = stretchChannel});
    Console playing;
    game().stopSound(stretchChannel);
    EXPECT_THAT(playing.take(), HasSubstr("audio stop"));
    EXPECT_FALSE(audio().isChannelActive(stretchChannel));
}

}  // namespace
}  // namespace gw::testing
