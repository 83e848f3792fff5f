/*
 * Builds MP3 byte streams from fixture frames and checks what measureMp3 counts in them: samples,
 * sample rate and a duration in microseconds. Bytes that are not sound must add nothing, and a
 * stream without one whole frame must give no result.
 */
#include "engine/audio/mp3_length.h"

#include "support/mp3_fixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
using namespace engine::testing;
using std::chrono::microseconds;

Bytes text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

TEST(Mp3Length, CountsFramesAndTakesOffWhatIsNotSound) {
    Bytes plain = join({repeat(mpeg1Frame(), 9), mpeg1Frame(false, true)});

    // A tag that holds frame-like bytes, the info frame, the sound, then a trailing tag.
    Bytes trailer = text("TAG");
    // Padded with 0xFF to the 128 bytes of a trailing tag. Frame headers also start with 0xFF, so
    // a careless scan could take the padding for frames.
    trailer.resize(128, 0xFF);
    // The two frames inside the leading tag and the info frame must not count, which leaves 20
    // frames. The 576 and 1000 samples named in the info frame are then taken off.
    Bytes tagged =
        join({id3v2(repeat(mpeg1Frame(), 2)), infoFrame(576, 1000), repeat(mpeg1Frame(), 20), trailer});

    // Junk before the first frame and a damaged stretch between frames.
    Bytes damaged = join({text("not the start of any frame"), repeat(mpeg1Frame(), 3), Bytes(50, 0xFF),
                          repeat(mpeg1Frame(), 2)});

    // A last frame cut short is not played.
    Bytes half = mpeg1Frame(true);
    half.resize(100);
    Bytes cut = join({repeat(mpeg1Frame(true), 25), half});

    struct Case {
        const char* what;
        Bytes bytes;
        std::int64_t samples;
        int rate;
        microseconds duration;
    };
    // Durations are cut to whole microseconds: 10 * 1152 = 11520 samples at 44100 Hz last
    // 261224.49, giving 261224. An MPEG-2 frame counts 576 samples, half of an MPEG-1 frame.
    const Case cases[] = {
        {"constant bit rate", plain, 10 * 1152, 44100, microseconds(261224)},
        {"tags and encoder trim", tagged, 20 * 1152 - 576 - 1000, 44100, microseconds(486712)},
        {"damage skipped", damaged, 5 * 1152, 44100, microseconds(130612)},
        {"cut-short frame", cut, 25 * 1152, 48000, microseconds(600000)},
        {"MPEG-2 mono", repeat(mpeg2MonoFrame(), 5), 5 * 576, 22050, microseconds(130612)},
    };
    for (const auto& c : cases) {
        auto length = measureMp3(c.bytes);
        // Stops the test here, because the next lines read through the result.
        ASSERT_TRUE(length) << c.what;
        EXPECT_EQ(length->samples, c.samples) << c.what;
        EXPECT_EQ(length->sampleRate, c.rate) << c.what;
        EXPECT_EQ(length->duration(), c.duration) << c.what;
    }
}

TEST(Mp3Length, RefusesWhatHoldsNoFrames) {
    EXPECT_FALSE(measureMp3({}));
    EXPECT_FALSE(measureMp3(text("RIFF....WAVEfmt a wave file, not ours")));
    EXPECT_FALSE(measureMp3(id3v2(text("a tag and nothing after it"))));
    Bytes lonelyHeader = mpeg1Frame();
    // A valid four-byte header without its body is not a frame.
    lonelyHeader.resize(4);
    EXPECT_FALSE(measureMp3(lonelyHeader));
}

}  // namespace
}  // namespace engine
