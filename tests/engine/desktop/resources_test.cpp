// Pictures, fonts and text layout as the desktop platform finds and measures them.
#include "engine/desktop/font_table.h"
#include "engine/desktop/sdl_resources.h"
#include "engine/desktop/software_target.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ResourcesFixture : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("gravewick-resources-" + std::to_string(::getpid()));
    std::string error;
    std::unique_ptr<SoftwareTarget> target = SoftwareTarget::create(960, 640, error);
    std::vector<std::string> reported;

    void SetUp() override {
        ASSERT_TRUE(target) << error;
        fs::create_directories(dir / "image");
        std::ofstream(dir / "image/broken.png") << "not a picture at all";
    }
    void TearDown() override { fs::remove_all(dir); }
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
    ASSERT_EQ(reported.size(), 4u);
    EXPECT_NE(reported[0].find("image/none.png"), std::string::npos);
    EXPECT_NE(reported[1].find("image/broken.png"), std::string::npos);
    EXPECT_NE(reported[3].find("nofont-hd.fnt"), std::string::npos)
        << "a 640-pixel-high output takes the -hd font";
}

TEST_F(ResourcesFixture, TextWrapsBetweenWordsAndMeasuresTheSameAtAnyOutputSize) {
    SdlResources big = make(target->renderer());
    const TextStyle style{"PatuaOne-Regular", 15, TextAlign::Center};
    const TextLayout one = big.layoutText(style, "Use Minimum Saws, To Get 3 Stars.", 0);
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_GT(one.size.x, 150);
    EXPECT_LT(one.size.x, 260);

    const TextLayout wrapped =
        big.layoutText(style, "Plan Each Level Before Firing\nTo Save Energy. Unbreakable", 120);
    std::vector<std::string> lines;
    for (const auto& l : wrapped.lines) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Plan Each Level", "Before Firing", "To Save Energy.",
                                               "Unbreakable"}));
    for (const auto& l : wrapped.lines) EXPECT_LE(l.width, 120) << l.text;
    EXPECT_FLOAT_EQ(wrapped.size.y, 4 * wrapped.lineHeight);

    const TextLayout longWord = big.layoutText(style, "Zombieapocalypse now", 40);
    ASSERT_EQ(longWord.lines.size(), 2u);
    EXPECT_EQ(longWord.lines[0].text, "Zombieapocalypse") << "a word wider than the box stands alone";

    auto small = SoftwareTarget::create(120, 80, error);
    SdlResources tiny = make(small->renderer());
    const TextLayout same = tiny.layoutText(style, "Use Minimum Saws, To Get 3 Stars.", 0);
    EXPECT_EQ(same.size, one.size) << "layout must not depend on the window";
}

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
    EXPECT_FALSE(FontTable({dir / "nothing"}).face("PatuaOne-Regular"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
