/*
 * Feeds generated stereo tones through the peak limiter, which works in place on interleaved
 * samples and carries its gain from one call to the next. Sound below the ceiling must pass
 * unchanged, louder sound must be held just under it, and the gain must climb back afterwards.
 */
#include "engine/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr float kCeiling = 0.944f;

// Stereo frames of a 440 Hz tone at `level`, the right channel at half the left.
std::vector<float> tone(float level, float seconds) {
    std::vector<float> samples;
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
        const float s = level * std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / kRate);
        samples.push_back(s);
        samples.push_back(s / 2);
    }
    return samples;
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(PeakLimiter, LetsOneSoundThroughUntouched) {
    PeakLimiter limiter(kRate, kCeiling, 0.15f);
    const std::vector<float> quiet = tone(0.9f, 0.5f);
    std::vector<float> out = quiet;
    limiter.process(out, 2);
    // The tone peaks at 0.9, below the 0.944 ceiling, so the comparison is exact: even a gain of
    // 0.9999 would fail.
    EXPECT_EQ(out, quiet);
    EXPECT_EQ(limiter.gain(), 1);
}

TEST(PeakLimiter, HoldsAPileOfSoundsUnderTheCeilingAndRecoversAfterIt) {
    PeakLimiter limiter(kRate, kCeiling, 0.15f);
    // The peak is 12 * 0.9 = 10.8, so the gain has to fall to about 0.087.
    std::vector<float> pile = tone(12 * 0.9f, 0.3f);  // twelve sounds landing together
    // Fed in the device's buffers, the gain carried from one to the next.
    for (std::size_t at = 0; at < pile.size(); at += 2048) {
        // 2048 samples are 1024 stereo frames. The size must stay even, or a frame would be split
        // between two calls.
        limiter.process(std::span(pile).subspan(at, std::min<std::size_t>(2048, pile.size() - at)), 2);
    }
    EXPECT_LE(peakOf(pile), kCeiling);
    EXPECT_GT(peakOf(pile), 0.9f * kCeiling) << "turned down to the ceiling, not far below it";
    for (std::size_t i = 0; i + 1 < pile.size(); i += 2) {
        ASSERT_FLOAT_EQ(pile[i + 1], pile[i] / 2) << "both channels share one gain, at frame " << i / 2;
    }

    std::vector<float> after = tone(0.5f, 1.0f);
    limiter.process(after, 2);
    EXPECT_GT(limiter.gain(), 0.99f) << "a second of quiet brings the mix back to its own level";
    // 2 * 44100 / 100 is 882 samples, or 441 frames. Their peak must stay below 0.1, a fifth of
    // the tone's own level.
    EXPECT_LT(peakOf({after.begin(), after.begin() + 2 * kRate / 100}), 0.5f * 0.2f)
        << "the first 10 ms after the pile are still held down";
}

}  // namespace
}  // namespace engine
