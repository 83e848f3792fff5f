// The small shared helpers: split, fileExists and getRGB, outlined text, and the shine flash.
#include "core/outlined_text.h"
#include "core/text_files.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"
#include "support/display_fixture.h"
#include "support/scratch_directory.h"

#include <gmock/gmock.h>

#include <fstream>

namespace gw {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A separator at the very start opens no field and one at the very end adds none, while two in a
// row in the middle leave an empty field between them. In ";;;;" the first separator is dropped as
// leading, the second closes one empty field and nothing follows, so the result is {""}. "  Ada
// Lovelace" loses just one of its two leading blanks in the same way.
TEST(Split, CutsAtEachSeparatorDroppingOnlyALeadingEmptyField) {
    const struct {
        std::string text, separator;
        std::vector<std::string> fields;
    } cases[] = {
        {"id;;name;;token", ";;", {"id", "name", "token"}},
        {";;id;;name", ";;", {"id", "name"}},
        {"id;;;;name", ";;", {"id", "", "name"}},
        {"id;;name;;", ";;", {"id", "name"}},
        {";;", ";;", {}},
        {";;;;", ";;", {""}},
        {"alone", ";;", {"alone"}},
        {"", ";;", {}},
        {"  Ada Lovelace", " ", {"", "Ada", "Lovelace"}},
    };
    for (const auto& c : cases) EXPECT_THAT(split(c.text, c.separator), ElementsAreArray(c.fields)) << c.text;
}

TEST(FileExists, LooksInTheTemporaryDirectoryOnly) {
    const auto temporary = engine::testing::scratchDirectory();
    const auto documents = engine::testing::scratchDirectory();
    // The unnamed streams close at the end of their statements, so both files are on disk before
    // the first check.
    std::ofstream(temporary.path() / "1001.png") << "picture";
    std::ofstream(documents.path() / "1002.png") << "picture";
    EXPECT_TRUE(fileExists(temporary.path(), "1001.png"));
    EXPECT_FALSE(fileExists(temporary.path(), "1002.png"));
    // Joining paths with std::filesystem lets an absolute right side replace the left, so a plain
    // join would find this existing file. The answer must still be no.
    EXPECT_FALSE(fileExists(temporary.path(), (documents.path() / "1002.png").string()));
    EXPECT_FALSE(fileExists(temporary.path(), "../" + documents.path().filename().string() + "/1002.png"));
    // An empty name joined to the directory would stand for the directory itself, which exists;
    // hence an exception rather than an answer.
    EXPECT_THROW(fileExists(temporary.path(), ""), std::invalid_argument);
}

TEST(GetRgb, ReadsTwoHexDigitsPerChannel) {
    const engine::Color expected = engine::Color::rgb255(0x5a, 0x3f, 0x28);
    // The leading # is optional and the case of the digits does not matter: 5A, 3F and 28 are 90,
    // 63 and 40 either way.
    EXPECT_EQ(getRGB("#5A3F28"), expected);
    EXPECT_EQ(getRGB("5a3f28"), expected);
    EXPECT_EQ(getRGB("#5A"), engine::Color::rgb255(0x5a, 0, 0)) << "missing digits read as 0";
}

class OutlinedTextTest : public ::testing::Test, protected engine::testing::DisplayFixture {
protected:
    struct Copy {
        engine::Vec2 at;
        engine::Color color;
        bool operator==(const Copy&) const = default;
    };
    // Lists the copies in child order, which lets the tests check that the fill text comes last.
    static std::vector<Copy> copiesOf(const engine::Group& group) {
        std::vector<Copy> out;
        for (int i = 0; i < group.numChildren(); ++i) {
            // The reference cast throws std::bad_cast if a child is not a Text, so a group holding
            // anything else fails the test.
            const auto& text = dynamic_cast<const engine::Text&>(group.child(i));
            out.push_back({text.position(), text.fillColor()});
        }
        return out;
    }
    const engine::Color fill = engine::kWhite, outline = engine::Color::rgb255(0, 80, 0);
};

TEST_F(OutlinedTextTest, NewTextPutsItsCopiesAroundTheCentreAndTheTextLast) {
    // Width 1 gives the 3 x 3 offsets from -1 to 1: eight outline copies, with the centre left to
    // the fill text. Width 2 gives 5 x 5 = 25 in the same way, and width 0 leaves the fill text
    // alone.
    const auto one = copiesOf(newText(*root, "75", "PatuaOne-Regular", 11, fill, 1, outline));
    ASSERT_EQ(one.size(), 9u);
    EXPECT_EQ(one.front(), (Copy{{-1, -1}, outline}));
    EXPECT_EQ(one.back(), (Copy{{0, 0}, fill}));
    for (std::size_t i = 0; i + 1 < one.size(); ++i) EXPECT_EQ(one[i].color, outline);
    EXPECT_EQ(copiesOf(newText(*root, "75", "PatuaOne-Regular", 11, fill, 2, outline)).size(), 25u);
    EXPECT_THAT(copiesOf(newText(*root, "75", "PatuaOne-Regular", 11, fill, 0, outline)),
                ElementsAre(Copy{{0, 0}, fill}));

    auto& label = newText(*root, "75", "PatuaOne-Regular", 11, fill, 2, outline);
    label.setPosition({100, 50});
    const engine::Rect b = label.contentBounds();
    EXPECT_FLOAT_EQ(b.x + b.width / 2, 100) << "the outline keeps the visual centre in place";
    EXPECT_FLOAT_EQ(b.y + b.height / 2, 50);
}

TEST_F(OutlinedTextTest, NewStrokeTextCoversItsOffsetSquareThenTheMainText) {
    const auto copies = copiesOf(
        newStrokeText(*root, "CLAIM", 50, 20, "PatuaOne-Regular", 14, {255, 255, 255}, 0, {0, 80, 0}));
    // Unlike newText, the outline takes the centre too and the copies stand at the given point
    // rather than around 0,0. Width 0 is therefore one outline copy plus the text, and width -1
    // counts like 1: 9 + 1 = 10.
    EXPECT_THAT(copies, ElementsAre(Copy{{50, 20}, outline}, Copy{{50, 20}, fill}));
    EXPECT_EQ(copiesOf(newStrokeText(*root, "CLAIM", 50, 20, "PatuaOne-Regular", 14, {255, 255, 255}, -1,
                                     {0, 80, 0}))
                  .size(),
              10u);
}

class ShineTest : public ::testing::Test, protected engine::testing::DisplayFixture {
protected:
    engine::Sprite& sprite() {
        auto sheet = engine::ImageSheet::grid("image/shine.png", {10, 10}, 5, {50, 10});
        auto& s = root->add<engine::Sprite>(
            sheet, std::vector<engine::SpriteSequence>{{.count = 5, .time = 500ms, .loopCount = 1}});
        // Hidden at the start, so that a visible sprite can only come from the animation under
        // test.
        s.setVisible(false);
        return s;
    }
    // Milliseconds of each 100 ms step over `ms` in which the sprite was shown.
    std::vector<int> shownAt(const engine::Ref<engine::Sprite>& s, int ms) {
        std::vector<int> at;
        for (int t = 100; t <= ms; t += 100) {
            ticks(6);
            if (s && s->isVisible()) at.push_back(t);
        }
        return at;
    }
};

TEST_F(ShineTest, FlashesHalfASecondInEveryPeriod) {
    engine::Sprite& every3 = sprite();
    engine::Sprite& every5 = sprite();
    shineAnimation(every3);
    shineAnimationSpotad(every5);
    std::vector<int> seen3, seen5;
    // Both sprites are read in one loop because ticks() moves the time they share. The loop ends
    // before 10000, where the three-second sprite would start its fourth flash.
    for (int t = 100; t < 10000; t += 100) {
        ticks(6);
        if (every3.isVisible()) seen3.push_back(t);
        if (every5.isVisible()) seen5.push_back(t);
    }
    // Spells out the samples of each flash: a start of 1000 gives 1000, 1100, 1200, 1300 and 1400,
    // and at 1500 the sprite must be hidden again.
    auto shown = [](std::initializer_list<int> starts) {
        std::vector<int> at;
        for (int start : starts)
            for (int t = start; t < start + 500; t += 100) at.push_back(t);
        return at;
    };
    EXPECT_EQ(seen3, shown({1000, 4000, 7000}));
    EXPECT_EQ(seen5, shown({1000, 6000}));
}

TEST_F(ShineTest, ARemovedSpriteIsNeverTouchedAgain) {
    engine::Sprite& s = sprite();
    shineAnimation(s);
    const engine::Ref<engine::Sprite> ref(s);
    ticks(70);  // into the first flash
    s.removeSelf();
    // The flash began at 1000 ms and the removal comes at about 1167 ms. Seven more seconds take
    // in the starts at 4000 and 7000, so a timer that outlived the sprite would show here.
    EXPECT_THAT(shownAt(ref, 7000), IsEmpty());
    EXPECT_EQ(scheduler.pendingTimers(), 0u);
}

}  // namespace
}  // namespace gw
