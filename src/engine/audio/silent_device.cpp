/*
 * Imitates playback with the clock alone: start() works out when a sound will end, and playing()
 * compares that moment with now. Nothing runs in between, so a finished sound is noticed only when
 * asked about. Each call that takes a channel, except setVolume(), throws std::out_of_range for a
 * bad number.
 */
#include "engine/audio/silent_device.h"

#include "engine/audio/mp3_length.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

#include <string>

namespace engine {

namespace {

// The bytes stay in memory like a real device's decoded sound, so both cost the same to hold.
class SilentClip final : public AudioClip {
public:
    SilentClip(std::string bytes, std::chrono::microseconds length)
        : bytes_(std::move(bytes)), length_(length) {}
    std::chrono::microseconds length() const { return length_; }

private:
    std::string bytes_;
    std::chrono::microseconds length_;
};

}  // namespace

std::shared_ptr<const AudioClip> SilentAudioDevice::load(const std::filesystem::path& file) {
    auto read = readFile(file);
    if (!read) {
        log("sound {}", read.error().message);
        return nullptr;
    }
    auto length = measureMp3({reinterpret_cast<const std::uint8_t*>(read->data()), read->size()});
    if (!length) {
        log("sound {}: not an MP3 file", file.string());
        return nullptr;
    }
    return std::make_shared<SilentClip>(std::move(*read), length->duration());
}

void SilentAudioDevice::start(int channel, const AudioClip& clip, int loops) {
    // The cast is unchecked, so the clip must be one that this class's load() made.
    auto length = static_cast<const SilentClip&>(clip).length();
    Channel& c = channels_.at(static_cast<size_t>(channel));
    c = Channel{};
    c.active = true;
    // A 3 second clip with loops at 2 ends 9 seconds from now; a negative count leaves end empty,
    // which means until stopped.
    if (loops >= 0) c.end = now_() + length * (loops + 1);
}

void SilentAudioDevice::stop(int channel) {
    channels_.at(static_cast<size_t>(channel)) = Channel{};
}

void SilentAudioDevice::pause(int channel) {
    Channel& c = channels_.at(static_cast<size_t>(channel));
    // A second pause must not overwrite the time left, since end does not move while paused.
    if (!playing(channel) || c.pausedLeft) return;
    // The maximum only marks an endless sound as paused; resume() never adds it to the clock,
    // which would overflow.
    c.pausedLeft = c.end ? *c.end - now_() : std::chrono::microseconds::max();
}

void SilentAudioDevice::resume(int channel) {
    Channel& c = channels_.at(static_cast<size_t>(channel));
    if (!c.pausedLeft) return;
    if (c.end) c.end = now_() + *c.pausedLeft;
    c.pausedLeft.reset();
}

bool SilentAudioDevice::playing(int channel) const {
    const Channel& c = channels_.at(static_cast<size_t>(channel));
    if (!c.active) return false;
    if (c.pausedLeft || !c.end) return true;
    return now_() < *c.end;
}

}  // namespace engine
