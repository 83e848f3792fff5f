#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

PeakLimiter::PeakLimiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(ceiling), recovery_(1 - std::exp(-1 / (releaseSeconds * static_cast<float>(sampleRate)))) {}

void PeakLimiter::process(std::span<float> samples, int channels) {
    const auto width = static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame + width <= samples.size(); frame += width) {
        const std::span<float> here = samples.subspan(frame, width);
        float peak = 0;
        for (float s : here) peak = std::max(peak, std::abs(s));
        gain_ += (1 - gain_) * recovery_;
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        // The clamp only ever takes off the last bit that rounding can leave over the ceiling.
        for (float& s : here) s = std::clamp(s * gain_, -ceiling_, ceiling_);
    }
}

}  // namespace engine
