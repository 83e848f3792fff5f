// The shipped sound files through the game's own sound table and the real mixer (on SDL's dummy
// driver, which takes the sound and plays it nowhere).
#include "core/constants.h"
#include "core/sounds.h"
#include "engine/desktop/sdl_audio.h"
#include "support/game_fixture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace gw::testing {
namespace {

namespace fs = std::filesystem;

TEST(ShippedSounds, EveryOneLoadsIntoTheMixerAndPlays) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = engine::SdlAudioDevice::open();
    ASSERT_TRUE(device);
    engine::Audio audio(*device, [](std::string_view name) -> std::optional<fs::path> {
        const fs::path file = fs::path(GRAVEWICK_ASSETS) / name;
        if (!fs::exists(file)) return std::nullopt;
        return file;
    });
    Sounds sounds(audio);
    ::testing::internal::CaptureStderr();
    sounds.loadTable();
    sounds.loadLibrary();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "no file is missing or unreadable";

    for (const auto& [sound, file] : soundFiles) {
        EXPECT_TRUE(sounds.loaded(sound)) << file;
        const auto channel = sounds.play(sound, {.channel = 12});
        EXPECT_EQ(channel, 12) << file;
        EXPECT_TRUE(audio.isChannelActive(12)) << file << " plays";
        audio.stop(12);
    }
}

// The game as it starts on a machine with no sound card: the real device is asked for and refuses.
class NoSoundDeviceTest : public GameFixture {
protected:
    NoSoundDeviceTest() {
        ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        openAudio = engine::openAudioDevice;
    }
    ~NoSoundDeviceTest() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(NoSoundDeviceTest, TheGameSaysSoOnceAndPlaysOnInSilence) {
    Console console;
    launch();
    game().consent.decline(game());
    const std::string said = console.take();
    EXPECT_THAT(said, ::testing::HasSubstr("playing silently"));
    EXPECT_EQ(said.find("playing silently"), said.rfind("playing silently")) << "said once";
    EXPECT_TRUE(audio().isChannelActive(menuMusicChannel)) << "the menu music keeps its channel";

    // A level of the campaign starts, with its music, and its sounds take their channels for
    // exactly as long as the shipped files last (ZombieKill.mp3: 0.55 s).
    game().app.currLevel = 1;
    game().app.currEpisode = tunnelOf(1);
    runtime().scenes().gotoScene("loading");
    runUntilScene("level");
    ASSERT_NE(run->app.levelPlay().level(), nullptr);
    EXPECT_TRUE(audio().isChannelActive(gameplayMusicChannel));
    const auto channel = game().playSound(Sound::zombieKillSound);
    ASSERT_TRUE(channel);
    runFor(480ms);
    EXPECT_TRUE(audio().isChannelActive(*channel));
    runFor(160ms);
    EXPECT_FALSE(audio().isChannelActive(*channel));
    EXPECT_TRUE(audio().isChannelActive(gameplayMusicChannel)) << "the music loops on";
}

}  // namespace
}  // namespace gw::testing
