#pragma once
// The mix of the game's channels. Sounds are held as 16-bit samples (one side only when both
// sides are the same) and turned to floating point only as they are mixed, which halves what a
// decoded sound weighs at least; the channels are summed in floating point, which cannot clip,
// and the sum goes through the peak limiter. mix() runs on the sound device's thread, everything
// else on the game's.
#include "engine/audio/audio_device.h"
#include "engine/audio/limiter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

class PcmClip final : public AudioClip, public std::enable_shared_from_this<PcmClip> {
public:
    // From interleaved stereo floats, as a decoder gives them; each is rounded to 16 bits.
    static std::shared_ptr<const PcmClip> fromStereo(std::span<const float> samples);

    int channels() const { return channels_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // One side (0 left, 1 right) of a frame, in -1 to 1.
    float sample(std::size_t frame, int side) const {
        const std::size_t at = frame * static_cast<std::size_t>(channels_) + (channels_ == 2 ? side : 0);
        return static_cast<float>(samples_[at]) * (1.f / 32768);
    }

private:
    PcmClip(std::vector<std::int16_t> samples, int channels)
        : samples_(std::move(samples)), channels_(channels) {}
    std::vector<std::int16_t> samples_;
    int channels_;
};

class Mixer {
public:
    static constexpr int kChannels = AudioDevice::kChannels;
    Mixer(int sampleRate, float ceiling, float releaseSeconds)
        : limiter_(sampleRate, ceiling, releaseSeconds) {}

    // As AudioDevice's: `loops` more times after the first, -1 until stopped.
    void start(int channel, std::shared_ptr<const PcmClip> clip, int loops);
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);
    void setVolume(int channel, float volume);
    bool playing(int channel) const;

    // Fills interleaved stereo frames with the limited sum of every channel.
    void mix(std::span<float> stereo);

private:
    struct Voice {
        std::shared_ptr<const PcmClip> clip;  // kept until the channel is next started or stopped
        std::size_t frame = 0;
        int loopsLeft = 0;  // -1: for ever
        bool active = false, paused = false;
        float volume = 1;
    };
    Voice* voice(int channel);

    mutable std::mutex mutex_;
    std::array<Voice, kChannels> voices_{};
    PeakLimiter limiter_;
};

}  // namespace engine
