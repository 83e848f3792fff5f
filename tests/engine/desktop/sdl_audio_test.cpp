#include "engine/desktop/sdl_audio.h"
#include "engine/storage/files.h"

#include "support/mp3_fixture.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <thread>
#include <vector>

namespace engine {
namespace {
using namespace engine::testing;
using namespace std::chrono_literals;

const std::filesystem::path kShipped = std::filesystem::path(GRAVEWICK_ASSETS) / "sounds";

// What the device sends to the speaker, through SDL's disk driver, which writes the mixed stream to
// a file at the pace of a real sound card.
class Recording {
public:
    Recording() {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        device_ = SdlAudioDevice::open();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    bool opened() const { return device_ != nullptr; }
    SdlAudioDevice& device() { return *device_; }
    std::shared_ptr<const AudioClip> load(const char* name) {
        auto clip = device_->load(kShipped / name);
        EXPECT_TRUE(clip) << name;
        return clip;
    }
    // Once every sound has played out: the device closed and the stream it wrote, as the
    // interleaved stereo floats that it was opened for.
    std::vector<float> finish() {
        for (auto waited = 0ms; waited < 10s && anyPlaying(); waited += 10ms)
            std::this_thread::sleep_for(10ms);
        EXPECT_FALSE(anyPlaying()) << "the sounds end";
        device_.reset();
        auto bytes = readFile(file_);
        EXPECT_TRUE(bytes);
        std::vector<float> samples(bytes ? bytes->size() / sizeof(float) : 0);
        if (bytes) std::memcpy(samples.data(), bytes->data(), samples.size() * sizeof(float));
        return samples;
    }

private:
    bool anyPlaying() const {
        for (int c = 0; c < AudioDevice::kChannels; ++c) {
            if (device_->playing(c)) return true;
        }
        return false;
    }
    TemporaryDirectory dir_ = scratchDirectory("gravewick-recording");
    std::filesystem::path file_ = dir_.path() / "speaker.raw";
    std::unique_ptr<SdlAudioDevice> device_;
};

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// A saw through a crowd beside a barrel: a dozen deaths and three blasts in the same instant,
// whose sum would stand at several times full scale.
TEST(SdlAudio, ABlastThroughACrowdIsTurnedDownNeverClipped) {
    Recording recording;
    ASSERT_TRUE(recording.opened());
    auto kill = recording.load("ZombieKill.mp3");
    auto barrel = recording.load("GrenadeBlast.mp3");
    auto burst = recording.load("ExplodingZombie.mp3");
    ASSERT_TRUE(kill && barrel && burst);
    for (int c = 10; c < 22; ++c) recording.device().start(c, *kill, 0);
    recording.device().start(22, *barrel, 0);
    recording.device().start(23, *burst, 0);
    recording.device().start(24, *burst, 0);

    const float peak = peakOf(recording.finish());
    EXPECT_LE(peak, SdlAudioDevice::kCeiling + 1e-6f);
    EXPECT_GT(peak, 0.9f * SdlAudioDevice::kCeiling) << "the pile reached the ceiling: it was heard";
}

TEST(SdlAudio, AChannelsVolumeScalesWhatIsHeard) {
    std::vector<float> peaks;
    for (float volume : {1.0f, 0.5f}) {
        Recording recording;
        ASSERT_TRUE(recording.opened());
        auto kill = recording.load("ZombieKill.mp3");
        ASSERT_TRUE(kill);
        recording.device().setVolume(1, volume);
        recording.device().start(1, *kill, 0);
        peaks.push_back(peakOf(recording.finish()));
    }
    EXPECT_GT(peaks[0], 0.3f);
    EXPECT_NEAR(peaks[1] / peaks[0], 0.5f, 0.01f);
}

// Runs on SDL's dummy driver, which takes sound and plays it nowhere.
TEST(SdlAudio, PlaysOnTheDeviceAndNamesAnUnreadableFile) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    TemporaryDirectory dir = scratchDirectory("gravewick-sdl-audio");
    Bytes sound = repeat(mpeg1Frame(), 40);
    std::ofstream(dir.path() / "Claim1.mp3", std::ios::binary)
        .write(reinterpret_cast<const char*>(sound.data()), static_cast<std::streamsize>(sound.size()));
    std::ofstream(dir.path() / "Broken.mp3") << "not a sound";

    auto device = SdlAudioDevice::open();
    ASSERT_TRUE(device) << "the dummy driver is a device";
    auto clip = device->load(dir.path() / "Claim1.mp3");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(device->load(dir.path() / "Broken.mp3"));
    EXPECT_FALSE(device->load(dir.path() / "Absent.mp3"));

    device->start(30, *clip, -1);
    EXPECT_TRUE(device->playing(30));
    device->pause(30);
    EXPECT_TRUE(device->playing(30)) << "paused is still playing";
    device->stop(30);
    EXPECT_FALSE(device->playing(30));
}

TEST(SdlAudio, NoDeviceMeansTheSilentOne) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto device = openAudioDevice([] { return std::chrono::microseconds(0); });
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_NE(dynamic_cast<SilentAudioDevice*>(device.get()), nullptr);
}

}  // namespace
}  // namespace engine
