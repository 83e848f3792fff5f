#pragma once
// Sound through SDL. The device is opened at 44,100 Hz with no changes allowed, so SDL converts
// for the hardware and the game's sounds are never resampled twice. SDL_mixer decodes the sounds;
// our Mixer holds them as 16-bit samples, sums the channels in floating point, which cannot
// overflow, and puts the sum through a peak limiter before it reaches the hardware: a blast over
// a crowd of dying zombies is turned down, never clipped. Without a sound device the game says so
// once and plays silently on the game clock.
#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"
#include "engine/audio/silent_device.h"

#include <memory>

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // Null when there is no usable device; the reason has been logged.
    static std::unique_ptr<SdlAudioDevice> open();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    std::shared_ptr<const AudioClip> load(const std::filesystem::path& file) override;
    void start(int channel, const AudioClip& clip, int loops) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void setVolume(int channel, float volume) override;
    bool playing(int channel) const override;

    // The level above which the mix is limited, a little over the peak of the loudest sound.
    static constexpr float kCeiling = 0.944f;  // -0.5 dBFS

private:
    SdlAudioDevice();
    static void fill(void* device, unsigned char* stream, int bytes);
    Mixer mixer_;
};

// The SDL device, or the silent one when there is none.
std::unique_ptr<AudioDevice> openAudioDevice(SilentAudioDevice::Clock gameTime);

}  // namespace engine
