#pragma once
// The device of a game without sound: headless runs and machines with no sound device. It plays
// nothing but keeps each channel busy for exactly as long as its sound lasts in game time (the
// length read from the MP3 frames), so what depends on a channel being free behaves the same
// with or without a speaker.
#include "engine/audio/audio_device.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>

namespace engine {

class SilentAudioDevice final : public AudioDevice {
public:
    using Clock = std::function<std::chrono::microseconds()>;  // the game time now
    explicit SilentAudioDevice(Clock now) : now_(std::move(now)) {}

    std::shared_ptr<const AudioClip> load(const std::filesystem::path& file) override;
    void start(int channel, const AudioClip& clip, int loops) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void setVolume(int, float) override {}
    bool playing(int channel) const override;

private:
    struct Channel {
        bool active = false;
        std::optional<std::chrono::microseconds> end;  // none: loops for ever
        std::optional<std::chrono::microseconds> pausedLeft;
    };
    Clock now_;
    std::array<Channel, kChannels> channels_{};
};

}  // namespace engine
