/*
 * Plays generated clips through the mixer and compares the output with sums worked out in floats.
 * PcmClip turns stereo floats into 16-bit samples, the mixer adds up the started channels at their
 * volumes, and the sum is then held under the limiter's ceiling. Channels here are counted from 0,
 * and each mix call moves the playing clips forward by the frames it produces.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr float kCeiling = 0.944f;
constexpr float kStep = 1.f / 32768;  // what holding a sample in 16 bits may change it by

// Interleaved stereo frames of a tone at `level`; the right side at `right` times the left.
std::vector<float> tone(float level, int frames, float right = 1, float hz = 440) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        const float s = level * std::sin(2 * 3.14159265f * hz * static_cast<float>(i) / kRate);
        samples.push_back(s);
        samples.push_back(s * right);
    }
    return samples;
}

std::vector<float> mixed(Mixer& mixer, int frames) {
    // Filled with 99, a value no mix can reach, so a sample that mix left unwritten would show up.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.f);
    mixer.mix(out);
    return out;
}

// The mix is what summing the decoded floats gave: each channel's samples times its volume, added
// up, within what 16 bits can hold of each.
TEST(Mixer, HeardAsTheDecodedFloatsSummedAtTheirVolumes) {
    struct Case {
        const char* what;
        float rightSide;  // 1: both sides the same, held once
        float volumeA, volumeB;
        int expectedChannels;
    };
    // A volumeB of 0 means the second clip is never started. The loudest case peaks below 0.8 *
    // 0.45 + 0.3 * 0.4 = 0.48, well under the ceiling, so the limiter leaves these sums alone.
    for (const Case& c :
         {Case{"a mono sound alone", 1, 1, 0, 1}, Case{"a stereo sound at half volume", 0.5f, 0.5f, 0, 2},
          Case{"two sounds together", -0.25f, 0.8f, 0.3f, 2}}) {
        SCOPED_TRACE(c.what);
        const auto a = tone(0.45f, 3000, c.rightSide);
        const auto b = tone(0.4f, 2000, 1, 660);
        Mixer mixer(kRate, kCeiling, 0.15f);
        const auto clipA = PcmClip::fromStereo(a), clipB = PcmClip::fromStereo(b);
        EXPECT_EQ(clipA->channels(), c.expectedChannels);
        EXPECT_EQ(clipA->frames(), 3000u);
        mixer.setVolume(4, c.volumeA);
        mixer.start(4, clipA, 0);
        if (c.volumeB > 0) {
            mixer.setVolume(9, c.volumeB);
            mixer.start(9, clipB, 0);
        }
        // 3500 frames run past the end of both clips, so the tail must be pure silence.
        const auto out = mixed(mixer, 3500);
        for (std::size_t i = 0; i < out.size(); ++i) {
            float expected = i < a.size() ? a[i] * c.volumeA : 0;
            if (c.volumeB > 0 && i < b.size()) expected += b[i] * c.volumeB;
            // Up to two clips are summed and each may be off by one 16-bit step, hence two steps.
            ASSERT_NEAR(out[i], expected, 2 * kStep) << "sample " << i;
        }
        EXPECT_FALSE(mixer.playing(4)) << "played out";
    }
}

TEST(Mixer, APileIsLimitedToTheCeilingNeverClipped) {
    Mixer mixer(kRate, kCeiling, 0.15f);
    const auto loud = PcmClip::fromStereo(tone(0.9f, 4000));
    for (int c = 0; c < 12; ++c) mixer.start(c, loud, 0);
    const auto out = mixed(mixer, 4000);
    // Compares by absolute value, since the largest swing may be a negative one.
    const float peak = std::abs(*std::max_element(
        out.begin(), out.end(), [](float x, float y) { return std::abs(x) < std::abs(y); }));
    EXPECT_LE(peak, kCeiling);
    EXPECT_GT(peak, 0.9f * kCeiling);
}

TEST(Mixer, LoopsPausesStopsAndRestarts) {
    Mixer mixer(kRate, kCeiling, 0.15f);
    const auto clip = PcmClip::fromStereo(tone(0.5f, 100));
    mixer.start(0, clip, 2);  // three times in all
    // 250 of the 300 frames leave the channel 50 frames into its third and last pass.
    mixed(mixer, 250);
    EXPECT_TRUE(mixer.playing(0));
    mixer.pause(0);
    EXPECT_TRUE(mixer.playing(0)) << "paused is still playing";
    EXPECT_EQ(mixed(mixer, 100), std::vector<float>(200, 0.f)) << "and silent";
    mixer.resume(0);
    const auto rest = mixed(mixer, 100);
    // The index is the left sample of frame 49. Resuming at frame 50 puts the clip's last frame,
    // 99, there; had the pause used up time, the sound would be over. The 50 frames that were left
    // are then spent, so the channel is idle.
    EXPECT_NEAR(rest[2 * 49], tone(0.5f, 100)[2 * 99], kStep) << "resumed where it stood";
    EXPECT_FALSE(mixer.playing(0));

    mixer.start(1, clip, -1);
    mixed(mixer, 1000);
    EXPECT_TRUE(mixer.playing(1)) << "loops until stopped";
    mixer.stop(1);
    EXPECT_FALSE(mixer.playing(1));
    mixer.start(1, clip, 0);
    // Compares frame 1 and not frame 0, because a sine starts at 0 and silence would match it.
    EXPECT_NEAR(mixed(mixer, 2)[2], tone(0.5f, 2)[2], kStep) << "a start plays from the beginning";
    EXPECT_FALSE(mixer.playing(32));
}

TEST(PcmClip, FullScaleAndBeyondAreHeldAtTheEdgesOf16Bits) {
    const auto clip =
        PcmClip::fromStereo(std::vector<float>{1.5f, 1.5f, -1.f, -1.f, -2.f, -2.f, 0.25f, 0.25f});
    // The highest 16-bit value is 32767, one step short of 1, so this is a near match. -1 is
    // exactly -32768 / 32768 and 0.25 is 8192 / 32768, so those are compared exactly.
    EXPECT_NEAR(clip->sample(0, 0), 1.f, kStep);
    // Both sides are equal in this clip, so it is held once, yet either side can still be asked
    // for.
    EXPECT_EQ(clip->sample(1, 1), -1.f);
    EXPECT_EQ(clip->sample(2, 0), -1.f);
    EXPECT_EQ(clip->sample(3, 1), 0.25f);
}

}  // namespace
}  // namespace engine
