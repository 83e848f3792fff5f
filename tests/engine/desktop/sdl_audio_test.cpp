#include "engine/desktop/sdl_audio.h"

#include "support/mp3_fixture.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace engine {
namespace {
using namespace engine::testing;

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
