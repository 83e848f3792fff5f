// What a script sees on the stage: a scroll list's clip hides what lies outside it.
#include "probe.h"
#include "engine/display/text.h"
#include "support/stage_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Group;
using engine::Rect;
using engine::Text;
using engine::TextStyle;
using ::testing::ElementsAre;

struct Probe : ::testing::Test, engine::testing::StageFixture {
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& s : drive::seenOnStage(stage))
            if (s.isText) out.push_back(s.name);
        return out;
    }
};

TEST_F(Probe, TextClippedAwayIsNotSeenAndATapLandsOnItsVisiblePart) {
    auto& list = stage.root().add<Group>();
    list.setPosition({100, 100});
    list.setClip(Rect{0, 0, 200, 50});
    // 14-point fake text: 17.5 points high, centred on its position.
    list.add<Text>("Level 1", TextStyle{}).setPosition({100, 20});
    list.add<Text>("Level 2", TextStyle{}).setPosition({100, 50});  // its lower half is cut off
    list.add<Text>("Level 3", TextStyle{}).setPosition({100, 90});  // wholly below the clip

    EXPECT_THAT(texts(), ElementsAre("Level 1", "Level 2"));
    const auto at = drive::centreOf(stage, "Level 2");
    ASSERT_TRUE(at);
    EXPECT_FLOAT_EQ(at->x, 200);
    EXPECT_FLOAT_EQ(at->y, 150 - 17.5f / 4);
    EXPECT_FALSE(drive::centreOf(stage, "Level 3"));

    list.setClip(std::nullopt);
    EXPECT_THAT(texts(), ElementsAre("Level 1", "Level 2", "Level 3"));
}

}  // namespace
