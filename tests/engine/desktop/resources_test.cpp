// Pictures, fonts and text layout as the desktop platform finds and measures them.
#include "engine/desktop/font_table.h"
#include "engine/desktop/sdl_resources.h"
#include "engine/desktop/software_target.h"
#include "engine/display/group.h"
#include "engine/display/transitions.h"
#include "engine/time/scheduler.h"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets up a 960 by 640 output, a scratch directory and a list of the problems reported. The list
// is how tests check both the wording and the number of reports.
struct ResourcesFixture : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("gravewick-resources-" + std::to_string(::getpid()));
    std::string error;
    std::unique_ptr<SoftwareTarget> target = SoftwareTarget::create(960, 640, error);
    std::vector<std::string> reported;

    void SetUp() override {
        ASSERT_TRUE(target) << error;
        fs::create_directories(dir / "image");
        // Has the name of a picture but no picture data, so it is found and then fails to decode,
        // unlike a file that is absent.
        std::ofstream(dir / "image/broken.png") << "not a picture at all";
    }
    void TearDown() override { fs::remove_all(dir); }
    // The callback holds a pointer to this fixture, so the returned resources must not outlive it.
    SdlResources make(SDL_Renderer* renderer) {
        return SdlResources(renderer, Directories{{}, {}, {dir}}, FontTable(),
                            [this](std::string_view what) { reported.emplace_back(what); });
    }
};

TEST_F(ResourcesFixture, WhatCannotBeHadIsReportedOnceByName) {
    SdlResources resources = make(target->renderer());
    EXPECT_EQ(resources.image("image/none.png"), nullptr);
    EXPECT_EQ(resources.image("image/none.png"), nullptr);
    EXPECT_EQ(resources.image("image/broken.png"), nullptr);
    EXPECT_EQ(resources.image("../outside.png"), nullptr);
    EXPECT_EQ(resources.bitmapFont("nofont"), nullptr);
    // Five requests but four reports: the second request for none.png fails again without a new
    // report. The order follows the requests, so index 3 is the font.
    ASSERT_EQ(reported.size(), 4u);
    EXPECT_NE(reported[0].find("image/none.png"), std::string::npos);
    EXPECT_NE(reported[1].find("image/broken.png"), std::string::npos);
    EXPECT_NE(reported[3].find("nofont-hd.fnt"), std::string::npos)
        << "a 640-pixel-high output takes the -hd font";
}

// A 40 by 20 pixel mask laid out at 20 by 10 points: black, with white over `white` (pixels).
void writeMask(const fs::path& file, SDL_Rect white) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
    // A zero-width rectangle leaves the picture black throughout, which makes a mask that lets
    // nothing show.
    if (white.w > 0) SDL_FillRect(s, &white, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

TEST_F(ResourcesFixture, AMaskPictureClipsAGroupToItsWhitePart) {
    writeMask(dir / "image/mask.png", {4, 2, 32, 16});
    writeMask(dir / "image/black.png", {0, 0, 0, 0});
    // At 40 by 20 pixels for 20 by 10 points, both masks have two pixels to a point.
    std::ofstream(dir / "images.json") << R"({"image/mask.png": [20, 10], "image/black.png": [20, 10]})";
    SdlResources resources = make(target->renderer());
    Scheduler scheduler;
    Transitions transitions(scheduler);
    DisplayContext context{resources, scheduler, transitions};
    Group group(context);

    ASSERT_TRUE(group.setMask("image/mask.png", {1, 1.5f}, {240, 160}));
    // The scale acts about the picture's centre and the position is then added: x is 240 - 8 * 1 =
    // 232, y is 160 - 4 * 1.5 = 154. The white part is 16 by 8 points, which becomes 16 by 12.
    EXPECT_EQ(group.clip(), (Rect{232, 154, 16, 12}))
        << "white from (4, 2) px is (-8, -4) points from the centre";
    // The group still has the clip from above when the first of these fails, so a failed setMask
    // must also remove the earlier mask.
    for (const char* unusable : {"image/black.png", "image/broken.png", "image/none.png"}) {
        EXPECT_FALSE(group.setMask(unusable)) << unusable;
        EXPECT_FALSE(group.clip()) << unusable;
    }
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_NE(reported[0].find("image/black.png shows nothing"), std::string::npos) << reported[0];
}

TEST_F(ResourcesFixture, TextWrapsBetweenWordsAndMeasuresTheSameAtAnyOutputSize) {
    SdlResources big = make(target->renderer());
    const TextStyle style{"PatuaOne-Regular", 15, TextAlign::Center};
    // A width of 0 means no wrapping, so the text stays on one line however long it is.
    const TextLayout one = big.layoutText(style, "Use Minimum Saws, To Get 3 Stars.", 0);
    ASSERT_EQ(one.lines.size(), 1u);
    // The range is wide because the exact width depends on which installed face is used.
    EXPECT_GT(one.size.x, 150);
    EXPECT_LT(one.size.x, 260);

    const TextLayout wrapped =
        big.layoutText(style, "Plan Each Level Before Firing\nTo Save Energy. Unbreakable", 120);
    std::vector<std::string> lines;
    for (const auto& l : wrapped.lines) lines.push_back(l.text);
    // The newline forces a break after "Firing" and the other breaks fall at spaces. The space at
    // a break is dropped, so it appears in neither line's text.
    EXPECT_EQ(lines, (std::vector<std::string>{"Plan Each Level", "Before Firing", "To Save Energy.",
                                               "Unbreakable"}));
    for (const auto& l : wrapped.lines) EXPECT_LE(l.width, 120) << l.text;
    EXPECT_FLOAT_EQ(wrapped.size.y, 4 * wrapped.lineHeight);

    const TextLayout longWord = big.layoutText(style, "Zombieapocalypse now", 40);
    ASSERT_EQ(longWord.lines.size(), 2u);
    EXPECT_EQ(longWord.lines[0].text, "Zombieapocalypse") << "a word wider than the box stands alone";

    // An eighth of the first output in each direction. The sizes are then compared exactly, so
    // measuring with glyphs rounded to the output's pixels would fail here.
    auto small = SoftwareTarget::create(120, 80, error);
    SdlResources tiny = make(small->renderer());
    const TextLayout same = tiny.layoutText(style, "Use Minimum Saws, To Get 3 Stars.", 0);
    EXPECT_EQ(same.size, one.size) << "layout must not depend on the window";
}

// The files hold no font data, so faces have to be picked by file name alone, and their places at
// two depths require the search to enter subdirectories.
TEST(FontTable, MapsTheGameNamesToInstalledFaces) {
    const fs::path dir = fs::temp_directory_path() / ("gravewick-fonts-" + std::to_string(::getpid()));
    fs::create_directories(dir / "a" / "b");
    for (const char* f :
         {"a/RobotoSlab-Bold.otf", "a/b/Roboto-Regular.ttf", "a/Roboto-Medium.ttf", "a/b/Dosis-Bold.otf"})
        std::ofstream(dir / f) << "face";
    const FontTable table({dir});
    struct Case {
        const char* name;
        const char* file;
        float factor;
        bool known;
    };
    // Names match without regard to folder, extension or case. A known name may map to another
    // face, with a factor that adjusts its size: PatuaOne at 15 would be set in RobotoSlab at 15 *
    // 0.915, about 13.7. An unknown name still gets Roboto Regular and differs only in the known
    // flag; an empty name counts as known.
    for (const Case& c :
         {Case{"PatuaOne-Regular", "RobotoSlab-Bold.otf", 0.915f, true},
          Case{"fonts/Roboto-Medium", "Roboto-Medium.ttf", 1, true},
          Case{"fonts/POETSENONE-REGULAR.OTF", "Dosis-Bold.otf", 1, true},
          Case{"fonts/TCCEB.TTF", "Roboto-Regular.ttf", 1, true},  // neither display face here
          Case{"", "Roboto-Regular.ttf", 1, true}, Case{"Comic Sans", "Roboto-Regular.ttf", 1, false}}) {
        bool known = false;
        const auto face = table.face(c.name, &known);
        ASSERT_TRUE(face) << c.name;
        EXPECT_EQ(face->file.filename(), c.file) << c.name;
        EXPECT_FLOAT_EQ(face->sizeFactor, c.factor) << c.name;
        EXPECT_EQ(known, c.known) << c.name;
    }
    // With no font files to fall back on, even a known name gives no face, so callers have to
    // check the result.
    EXPECT_FALSE(FontTable({dir / "nothing"}).face("PatuaOne-Regular"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
