#pragma once
// The last stage of the mix: a peak limiter over the sum of every channel. Each sound is made to
// peak a little under full scale, so one alone passes untouched; when many land at once (a blast
// taking a row of zombies with it) the whole mix is turned down on the frame where the sum would
// pass the ceiling, and comes back up over the release. The sum therefore never clips.
#include <span>

namespace engine {

class PeakLimiter {
public:
    // `ceiling` is the highest level let out (1 is full scale); `releaseSeconds` is how long the
    // gain takes to win back two thirds of what it gave up.
    PeakLimiter(int sampleRate, float ceiling, float releaseSeconds);

    // Limits interleaved samples of `channels` channels in place; a frame's channels share one gain
    // so that a stereo image does not lean.
    void process(std::span<float> samples, int channels);
    float gain() const { return gain_; }
    float ceiling() const { return ceiling_; }

private:
    float ceiling_;
    float recovery_;  // the part of the remaining way back to 1 won at each frame
    float gain_ = 1;
};

}  // namespace engine
