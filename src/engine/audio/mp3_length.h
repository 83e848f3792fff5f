#pragma once
// The playing length of an MP3 file, from its frame headers alone (nothing is decoded). The
// encoder's delay and padding, when its info frame records them, are taken off, as a gapless
// decoder does; the info frame itself holds no sound.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct Mp3Length {
    std::int64_t samples = 0;  // per channel
    int sampleRate = 0;
    int frames = 0;  // audio frames, the info frame not counted
    std::chrono::microseconds duration() const;
};

// Nothing when the bytes hold no run of valid frames.
std::optional<Mp3Length> measureMp3(std::span<const std::uint8_t> bytes);

}  // namespace engine
