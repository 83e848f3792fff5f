#pragma once
// What plays the sound: a real device, or the silent one that only keeps time. Channels here are
// numbered from 0; Audio, above, speaks the game's numbers from 1.
#include <filesystem>
#include <memory>

namespace engine {

// A sound as a device holds it, whole in memory.
class AudioClip {
public:
    virtual ~AudioClip() = default;
};

class AudioDevice {
public:
    static constexpr int kChannels = 32;
    virtual ~AudioDevice() = default;

    // Null when the file cannot be read or decoded; the device has then said so in one line.
    virtual std::shared_ptr<const AudioClip> load(const std::filesystem::path& file) = 0;
    // Plays `clip` once and then `loops` more times (-1: until stopped), replacing whatever the
    // channel played.
    virtual void start(int channel, const AudioClip& clip, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void setVolume(int channel, float volume) = 0;  // 0 to 1
    // True from start until the sound ends or is stopped; a paused sound is still playing.
    virtual bool playing(int channel) const = 0;
};

}  // namespace engine
