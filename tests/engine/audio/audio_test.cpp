/*
 * Drives the audio layer without real sound or real waiting. Generated MP3 files of known length
 * are loaded from a scratch directory, the silent device reads its time from the fixture's clock,
 * and advanceTo moves that clock and runs update, which ends finished sounds and calls their
 * listeners. Channels are numbered from 1 to 32, and play returns the channel used or nothing when
 * the sound is dropped.
 */
#include "engine/audio/audio.h"
#include "engine/audio/silent_device.h"

#include "support/mp3_fixture.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {
using namespace engine::testing;
using namespace std::chrono_literals;

// Sounds of known length on the silent device, on a clock the test moves by hand.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixture frame here holds 1152 samples at 48000 Hz, which is 24 ms, so 25 frames last
        // 600 ms and 50 last 1200 ms.
        write("sounds/ZombieKill.mp3", repeat(mpeg1Frame(true), 25));  // 600 ms
        write("sounds/MainBG.mp3", repeat(mpeg1Frame(true), 50));      // 1200 ms
        write("sounds/Broken.mp3", Bytes(1000, 'x'));
        kill_ = audio_.load("sounds/ZombieKill.mp3");
        music_ = audio_.load("sounds/MainBG.mp3");
        ASSERT_TRUE(kill_.loaded() && music_.loaded());
    }
    void write(const std::string& name, const Bytes& bytes) {
        std::filesystem::create_directories(dir_.path() / "sounds");
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before load reads the file.
        std::ofstream(dir_.path() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void advanceTo(std::chrono::microseconds t) {
        // The clock must move before update runs, or update would still see the old time and end
        // nothing.
        now_ = t;
        audio_.update();
    }

    // Declaration order matters: the device reads now_ and the audio layer uses both the device
    // and the directory, so each is built after what it needs and destroyed before it.
    TemporaryDirectory dir_ = scratchDirectory("gravewick-audio");
    std::chrono::microseconds now_{};
    SilentAudioDevice device_{[this] { return now_; }};
    Audio audio_{device_, [this](std::string_view name) -> std::optional<std::filesystem::path> {
                     auto file = dir_.path() / name;
                     if (!std::filesystem::exists(file)) return std::nullopt;
                     return file;
                 }};
    Sound kill_, music_;
};

TEST_F(AudioTest, AChannelStaysBusyForTheSoundsLengthInGameTime) {
    std::vector<SoundEnded> ended;
    auto channel = audio_.play(kill_, {.onComplete = [&](const SoundEnded& e) { ended.push_back(e); }});
    ASSERT_EQ(channel, 1);
    // A loop count is the number of repeats after the first play, so 2 means three plays and -1
    // means no end.
    auto looped = audio_.play(music_, {.channel = 2, .loops = 2});
    ASSERT_EQ(looped, 2);
    auto forever = audio_.play(music_, {.channel = 3, .loops = -1});
    ASSERT_EQ(forever, 3);
    EXPECT_EQ(audio_.takeStarted(),
              (std::vector<std::string>{"sounds/ZombieKill.mp3", "sounds/MainBG.mp3", "sounds/MainBG.mp3"}));
    EXPECT_TRUE(audio_.takeStarted().empty()) << "read once";

    // One microsecond short of 600 ms the channel must still be busy, which pins the end to the
    // exact length.
    advanceTo(599'999us);
    EXPECT_TRUE(audio_.isChannelActive(1));
    EXPECT_TRUE(ended.empty());
    advanceTo(600ms);
    EXPECT_FALSE(audio_.isChannelActive(1));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].channel, 1);
    EXPECT_TRUE(ended[0].completed);

    advanceTo(3599ms);
    EXPECT_TRUE(audio_.isChannelActive(2)) << "three plays of 1200 ms";
    advanceTo(3600ms);
    EXPECT_FALSE(audio_.isChannelActive(2));
    advanceTo(1h);
    EXPECT_TRUE(audio_.isChannelActive(3));
}

TEST_F(AudioTest, ReservedChannelsAndTheDropRules) {
    audio_.reserveChannels(10);
    ASSERT_EQ(audio_.play(music_, {.channel = 1, .loops = -1}), 1)
        << "reserved channels take sounds by number";
    EXPECT_EQ(audio_.play(kill_, {.channel = 1}), std::nullopt) << "a busy channel drops the newcomer";
    EXPECT_EQ(audio_.takeStarted().size(), 1u) << "dropped sounds are not recorded";

    // With 1 to 10 reserved, a sound that names no channel gets the lowest free one from 11 up, so
    // 22 sounds fill channels 11 to 32.
    for (int expected = 11; expected <= 32; ++expected) EXPECT_EQ(audio_.play(kill_), expected);
    EXPECT_EQ(audio_.findFreeChannel(), std::nullopt);
    EXPECT_EQ(audio_.play(kill_), std::nullopt) << "no free channel: dropped, never on a reserved one";
    EXPECT_EQ(audio_.play(kill_, {.channel = 31}), std::nullopt);
    EXPECT_EQ(audio_.play(kill_, {.channel = 5}), 5);
    // There is no channel 33, and the next two sounds failed to load. All three are dropped the
    // same way as a sound with no room.
    EXPECT_EQ(audio_.play(kill_, {.channel = 33}), std::nullopt);
    EXPECT_EQ(audio_.play(audio_.load("sounds/Missing.mp3")), std::nullopt);
    EXPECT_EQ(audio_.play(audio_.load("sounds/Broken.mp3")), std::nullopt);

    advanceTo(600ms);
    EXPECT_EQ(audio_.findFreeChannel(), 11);
    EXPECT_TRUE(audio_.isChannelActive(1));
    EXPECT_FALSE(audio_.isChannelActive(5));
}

TEST_F(AudioTest, PausingHoldsTheRestOfTheSound) {
    std::vector<SoundEnded> ended;
    ASSERT_EQ(
        audio_.play(kill_, {.channel = 2, .onComplete = [&](const SoundEnded& e) { ended.push_back(e); }}),
        2);
    // The sound has played 200 of its 600 ms, so 400 ms remain however long the pause lasts.
    // Resumed at 10 s, it must end at 10.4 s and not before.
    advanceTo(200ms);
    audio_.pause(2);
    advanceTo(10s);
    EXPECT_TRUE(audio_.isChannelPaused(2));
    EXPECT_EQ(audio_.play(kill_, {.channel = 2}), std::nullopt) << "a paused channel is still busy";

    // Suspending and coming back leaves the game's own pause in place.
    audio_.setSuspended(true);
    audio_.setSuspended(false);
    EXPECT_TRUE(audio_.isChannelPaused(2));

    audio_.resume(2);
    advanceTo(10s + 399ms);
    EXPECT_TRUE(audio_.isChannelActive(2));
    advanceTo(10s + 400ms);
    EXPECT_FALSE(audio_.isChannelActive(2));
    ASSERT_EQ(ended.size(), 1u);
}

TEST_F(AudioTest, StoppingReportsAnUnfinishedEndUnlessTheOwnerHasGone) {
    std::vector<SoundEnded> ended;
    auto record = [&](const SoundEnded& e) { ended.push_back(e); };
    Lifetime popup;
    ASSERT_TRUE(audio_.play(music_, {.channel = 31, .loops = -1, .onComplete = record}));
    // The owner is passed by address, so popup has to exist while the channel can still report.
    ASSERT_TRUE(audio_.play(kill_, {.channel = 12, .onComplete = record, .owner = &popup}));
    // Stopping calls the listener at once, without waiting for an update, and marks the end as not
    // completed.
    audio_.stop(31);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].channel, 31);
    EXPECT_FALSE(ended[0].completed);
    audio_.stop(31);
    EXPECT_EQ(ended.size(), 1u) << "stopping an idle channel reports nothing";

    popup.end();
    // Channel 12 runs out here at its normal time. Only the report is dropped, because the owner
    // ended first.
    advanceTo(1s);
    EXPECT_EQ(ended.size(), 1u) << "the listener ended with its owner";

    // A listener may start the next sound on the channel that just ended.
    ASSERT_EQ(
        audio_.play(kill_, {.channel = 4,
                            .onComplete = [&](const SoundEnded&) { audio_.play(kill_, {.channel = 4}); }}),
        4);
    // Started at 1 s, the first sound ends at 1.6 s. The channel has to be free before its
    // listener runs, or the new sound would be dropped as a newcomer on a busy channel. The second
    // play has no listener, so the chain stops there.
    advanceTo(1600ms);
    EXPECT_TRUE(audio_.isChannelActive(4));
}

}  // namespace
}  // namespace engine
