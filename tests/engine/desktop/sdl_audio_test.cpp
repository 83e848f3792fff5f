#include "engine/desktop/sdl_audio.h"
#include "engine/storage/directories.h"

#include "support/mp3_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace engine {
namespace {
using namespace engine::testing;

// Runs on SDL's dummy driver (set for every test), which takes sound and plays it nowhere.
TEST(SdlAudio, PlaysOnTheDeviceAndNamesAnUnreadableFile) {
    auto dir = TemporaryDirectory::create("gravewick-sdl-audio");
    ASSERT_TRUE(dir);
    Bytes sound = repeat(mpeg1Frame(), 40);
    std::ofstream(dir->path() / "Claim1.mp3", std::ios::binary)
        .write(reinterpret_cast<const char*>(sound.data()), static_cast<std::streamsize>(sound.size()));
    std::ofstream(dir->path() / "Broken.mp3") << "not a sound";

    auto device = SdlAudioDevice::open();
    ASSERT_TRUE(device) << "the dummy driver is a device";
    auto clip = device->load(dir->path() / "Claim1.mp3");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(device->load(dir->path() / "Broken.mp3"));
    EXPECT_FALSE(device->load(dir->path() / "Absent.mp3"));

    device->start(30, *clip, -1);
    EXPECT_TRUE(device->playing(30));
    device->pause(30);
    EXPECT_TRUE(device->playing(30)) << "paused is still playing";
    device->stop(30);
    EXPECT_FALSE(device->playing(30));
}

TEST(SdlAudio, NoDeviceMeansTheSilentOne) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    std::string saved = before != nullptr ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto device = openAudioDevice([] { return std::chrono::microseconds(0); });
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_NE(dynamic_cast<SilentAudioDevice*>(device.get()), nullptr);
}

}  // namespace
}  // namespace engine
