#pragma once
// The game's sound channels, numbered 1 to 32. A sound played without a channel takes the first
// free one that is not reserved; a sound with no free channel, or sent to a busy one, is dropped.
// Sounds are loaded whole into memory. Completion is reported on the game thread, from update().
#include "engine/audio/audio_device.h"
#include "engine/base/lifetime.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A loaded sound, cheap to copy. An empty one (its file was missing or unreadable) plays nothing.
class Sound {
public:
    Sound() = default;
    bool loaded() const { return clip_ != nullptr; }
    const std::string& name() const { return name_; }

private:
    friend class Audio;
    Sound(std::string name, std::shared_ptr<const AudioClip> clip)
        : name_(std::move(name)), clip_(std::move(clip)) {}
    std::string name_;
    std::shared_ptr<const AudioClip> clip_;
};

struct SoundEnded {
    int channel;
    bool completed;  // false when it was stopped
};

struct PlayOptions {
    int channel = 0;  // 1 to 32; 0 picks a free channel that is not reserved
    int loops = 0;    // repeats after the first play; -1 repeats until stopped
    std::function<void(const SoundEnded&)> onComplete{};
    const Lifetime* owner = nullptr;  // when given, onComplete is dropped once the owner ends
};

class Audio {
public:
    static constexpr int kChannels = AudioDevice::kChannels;
    // Turns the game's name of a sound ("sounds/Claim1.mp3") into a file, or nothing.
    using Resolver = std::function<std::optional<std::filesystem::path>(std::string_view name)>;

    Audio(AudioDevice& device, Resolver resolve);

    Sound load(std::string_view name);
    // The channel it plays on, or nothing when it was dropped.
    std::optional<int> play(const Sound& sound, PlayOptions options = {});
    void stop(int channel);
    void stopAll();
    void pause(int channel);
    void resume(int channel);

    // Channel volumes are scaled by the master volume; all are 0 to 1 and kept across plays.
    void setVolume(int channel, float volume);
    float volume(int channel) const;
    void setMasterVolume(float volume);
    float masterVolume() const { return master_; }

    bool isChannelActive(int channel) const;  // playing or paused
    bool isChannelPaused(int channel) const;
    // Channels 1 to n are then taken only when asked for by number.
    void reserveChannels(int n);
    int reservedChannels() const { return reserved_; }
    std::optional<int> findFreeChannel() const;

    // The names of the sounds started since the last call, in order.
    std::vector<std::string> takeStarted();

    // Once a tick: frees the channels whose sound has ended and reports them.
    void update();
    // The app went to the background (true) or came back: everything holds meanwhile, and the
    // channels the game paused itself stay paused.
    void setSuspended(bool suspended);

private:
    struct Channel {
        bool active = false;
        bool paused = false;
        float volume = 1;
        std::function<void(const SoundEnded&)> onComplete;
        std::optional<std::weak_ptr<const void>> owner;
    };
    bool valid(int channel) const { return channel >= 1 && channel <= kChannels; }
    Channel& at(int channel) { return channels_[static_cast<size_t>(channel - 1)]; }
    const Channel& at(int channel) const { return channels_[static_cast<size_t>(channel - 1)]; }
    bool busy(int channel);  // settles a channel whose sound has just ended
    void finish(int channel, bool completed);
    void applyVolume(int channel);

    AudioDevice& device_;
    Resolver resolve_;
    std::array<Channel, kChannels> channels_{};
    float master_ = 1;
    int reserved_ = 0;
    bool suspended_ = false;
    std::vector<std::string> started_;
};

}  // namespace engine
