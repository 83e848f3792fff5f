/*
 * Plays sprite sequences tick by tick and compares the frames and events with a schedule worked
 * out by hand. A sheet cuts a picture into frames, a sequence picks frames from the sheet, and the
 * sprite reports its progress through onSprite. Playing sprites are listed in the context, and
 * advanceSprites moves them on after the fixture's own tick.
 */
#include "engine/display/sprite.h"

#include "support/display_fixture.h"
#include "support/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::ImageSheet;
using engine::LoopDirection;
using engine::Rect;
using engine::Sprite;
using engine::SpritePhase;
using engine::SpriteSequence;
using engine::Vec2;

struct SpriteTest : ::testing::Test, engine::testing::DisplayFixture {
    std::vector<std::string> events;

    void tick() {
        DisplayFixture::tick();
        engine::advanceSprites(context);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    // Builds a sprite on a four-frame strip and logs its events as phase, frame and tick, such as
    // next2@6. The listener holds the sprite by reference, which works because the sprite itself
    // owns the listener.
    Sprite& make(std::vector<SpriteSequence> sequences) {
        auto sheet = ImageSheet::grid("sprites/strip.png", {10, 10}, 4, {40, 10});
        Sprite& s = root->add<Sprite>(std::move(sheet), std::move(sequences));
        s.onSprite = [this, &s](const engine::SpriteEvent& e) {
            // Indexed by the phase's number, so the words must stay in the order of SpritePhase.
            static const char* names[] = {"began", "next", "loop", "ended"};
            events.push_back(std::string(names[static_cast<int>(e.phase)]) + std::to_string(s.frame()) + "@" +
                             std::to_string(scheduler.tick()));
        };
        return s;
    }
};

TEST_F(SpriteTest, GridFramesMapSheetUnitsOntoThePicturesPixels) {
    resources.images["sprites/bloodAnim/bloodAnim.png"] = {1015, 450};  // 2030 x 900 pixels in the fake
    auto sheet = ImageSheet::grid("sprites/bloodAnim/bloodAnim.png", {203, 150}, 15, {1015, 450});
    // The sheet counts frames from 0 and is 1015 / 203 = 5 wide: 6 is column 1, row 1, and 14 is
    // column 4, row 2.
    EXPECT_EQ(sheet->frame(6), (Rect{203, 150, 203, 150}));
    EXPECT_EQ(sheet->frame(14), (Rect{812, 300, 203, 150}));
    Sprite& blood = root->add<Sprite>(
        sheet, std::vector<SpriteSequence>{{.name = "bloodSplats", .start = 1, .count = 15}});
    // Counts from 1, so this is the sheet's frame 6; at two pixels a point its corner 203,150
    // becomes 406,300.
    blood.setFrame(7);
    EXPECT_EQ(blood.size(), (Vec2{203, 150}));
    engine::testing::RecordingCanvas canvas;
    root->render(canvas, {}, 1);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].detail, "1 406,300 406x300");
}

TEST_F(SpriteTest, PlaysAListedSequenceOnceInItsTime) {
    // The sprite's frame() is the place in the sequence, not the sheet's frame, so the events
    // count 1 to 5 although the list goes 1, 2, 3, 2, 1.
    Sprite& s = make({{.name = "seq1", .frames = {1, 2, 3, 2, 1}, .time = 500ms, .loopCount = 1}});
    s.play();
    ticks(40);
    // 100 ms a frame is 6 ticks; the last frame is held for its time before the end.
    EXPECT_EQ(events, (std::vector<std::string>{"began1@1", "next2@6", "next3@12", "next4@18", "next5@24",
                                                "ended5@30"}));
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(context.sprites.empty());

    events.clear();
    s.play();  // an ended sprite plays from the start again
    tick();
    EXPECT_EQ(events, (std::vector<std::string>{"began1@41"}));
}

TEST_F(SpriteTest, BounceGoesThereAndBackAndCountsLoops) {
    Sprite& s = make({{.name = "wave",
                       .start = 2,
                       .count = 3,
                       .time = 50ms,
                       .loopCount = 2,
                       .loopDirection = LoopDirection::Bounce}});
    std::vector<int> frames;
    s.onSprite = [&](const engine::SpriteEvent& e) {
        // The ended event comes while the last frame still shows and would list it twice.
        if (e.phase != SpritePhase::Ended) frames.push_back(s.frame());
    };
    s.play();
    ticks(200);
    // Neither turning point is shown twice, and the 1 that closes the first round also opens the
    // second: 5 + 4 = 9 entries.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 2, 1, 2, 3, 2, 1}));
    EXPECT_EQ(s.frame(), 1);
}

TEST_F(SpriteTest, WithoutATimeOneFramePerTickAndForEver) {
    Sprite& s = make({{.name = "spin", .start = 1, .count = 4}});
    s.play();
    ticks(6);
    EXPECT_EQ(s.frame(), 3);  // 1 began, 2, 3, 4, loop to 1, 2, 3
    EXPECT_TRUE(s.isPlaying());
    s.pause();
    ticks(5);
    EXPECT_EQ(s.frame(), 3);
}

TEST_F(SpriteTest, SequencesSwitchAndAListenerMayRemoveItsSprite) {
    Sprite& s = make(
        {{.name = "idle", .start = 1, .count = 2}, {.name = "die", .start = 3, .count = 2, .time = 100ms}});
    s.setSequence("die");
    EXPECT_EQ(s.sequence(), "die");
    s.setSequence("no such");  // logged, nothing changes
    EXPECT_EQ(s.sequence(), "die");
    engine::Ref<Sprite> ref = s;
    int heard = 0;
    s.onSprite = [&](const engine::SpriteEvent& e) {
        ++heard;
        if (e.phase == SpritePhase::Next) e.target->removeSelf();
    };
    s.play();
    ticks(20);
    EXPECT_FALSE(ref);
    // Two frames in 100 ms are 3 ticks each, so 20 ticks leave room for more than the two events
    // heard: began, then the next that removes the sprite.
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(context.sprites.empty());
}

}  // namespace
