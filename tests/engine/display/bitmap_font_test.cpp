/*
 * Follows bitmap fonts from their text description to the glyphs drawn on a canvas. The parser
 * tests feed descriptions straight to BitmapFont::parse, which returns a font or fills in an
 * error. The display tests parse the same kFont, halve its scale and register it with its page
 * picture in the fake resources, where BitmapText finds it by name. Text added under root is then
 * rendered to a recording canvas, whose calls show position, size and source rectangle for each
 * glyph.
 */
#include "engine/display/bitmap_font.h"

#include "engine/display/bitmap_text.h"
#include "support/display_fixture.h"
#include "support/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::BitmapFont;
using engine::Rect;
using engine::Vec2;

// Three glyphs on one 64 x 32 page, with a kerning pair, as a font tool writes them.
constexpr const char* kFont =
    R"(info face="Patua Title" size=32 bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1
common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1 packed=0
page id=0 file="PatuaTitle.png"
chars count=3
char id=65   x=0     y=0     width=10    height=14    xoffset=0     yoffset=2     xadvance=11    page=0  chnl=15
char id=86   x=12    y=0     width=10    height=14    xoffset=1     yoffset=2     xadvance=10    page=0  chnl=15
char id=32   x=0     y=0     width=0     height=0     xoffset=0     yoffset=0     xadvance=5     page=0  chnl=15
kernings count=1
kerning first=65  second=86  amount=-2
)";

TEST(BitmapFontParse, ReadsGlyphsPagesAndKerning) {
    std::string error;
    const auto font = BitmapFont::parse(kFont, "fonts/PatuaTitle-hd.fnt", error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->face(), "Patua Title");
    EXPECT_EQ(font->lineHeight(), 20);
    EXPECT_EQ(font->pageSize(), (Vec2{64, 32}));
    // The page is named relative to the font file, so its path takes on the folder "fonts/".
    EXPECT_EQ(font->pages(), (std::vector<std::string>{"fonts/PatuaTitle.png"}));
    ASSERT_TRUE(font->glyph('V'));
    EXPECT_EQ(font->glyph('V')->source, (Rect{12, 0, 10, 14}));
    EXPECT_EQ(font->glyph('V')->offset, (Vec2{1, 2}));
    EXPECT_EQ(font->kerning('A', 'V'), -2);
    // Kerning belongs to an ordered pair: A before V is tightened, V before A is not listed and
    // gives 0. An unknown glyph gives a null pointer, which callers must check.
    EXPECT_EQ(font->kerning('V', 'A'), 0);
    EXPECT_EQ(font->glyph('Z'), nullptr);
}

TEST(BitmapFontParse, BadInputGetsOneLineNamingTheFile) {
    struct Case {
        std::string text, error;
    };
    const std::string common =
        "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1\npage id=0 file=\"a.png\"\n";
    // The first text needs its explicit length of 16, as it contains zero bytes and would
    // otherwise stop after eight. The glyph at x=60 is 10 wide and ends at 70, past the page width
    // of 64.
    const Case cases[] = {
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "binary"},
        {"Lorem ipsum dolor sit amet", "no value"},
        {"", "no 'common' line"},
        {common + "chars count=0\n", "no characters"},
        {common + "char id=65 x=0 y=0 width=10 height=14 xadvance=ten\n",
         ":3: xadvance of 'char' is not a whole number"},
        {common + "char id=65 x=0 y=0 width=10 height=14\n", "'char' has no xadvance"},
        {common + "chars count=2\nchar id=65 x=0 y=0 width=10 height=14 xadvance=11\n",
         "declares 2 characters but holds 1"},
        {common + "char id=65 x=60 y=0 width=10 height=14 xadvance=11\n", "char 65 lies outside its page"},
        {common + "char id=65 x=0 y=0 width=10 height=14 xadvance=11 page=1\n",
         "page 1, which is not listed"},
        {"common lineHeight=20 scaleW=64 scaleH=32\npage id=0 file=\"../../etc/passwd\"\n",
         "outside the font's folder"},
        {"info face=\"Unclosed\ncommon lineHeight=20", "no closing quote"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BitmapFont::parse(c.text, "fonts/broken.fnt", error)) << c.error;
        EXPECT_NE(error.find("fonts/broken.fnt"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // The message has to stay on one line even when the input it describes spans several.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// The deciding figure is the output height, contentHeight / contentScale. 320 / 0.5 gives 640 and
// takes the -hd file, while exactly 320 stays plain and 320 / 0.999, about 320.3, already tips
// over. The font's scale is 0.5 for any -hd file and does not follow the output further, as the
// 1280-pixel case shows.
TEST(BitmapFontFileRule, HdFilesAtHalfScaleAboveThreeHundredTwentyPixels) {
    struct Case {
        float contentHeight, contentScale;
        const char* path;
        float scale;
    };
    const Case cases[] = {
        {320, 1, "tuunel.fnt", 1},            // 320 pixels high: plain
        {320, 0.5f, "tuunel-hd.fnt", 0.5f},   // 640 pixels
        {320, 0.25f, "tuunel-hd.fnt", 0.5f},  // 1280 pixels
        {320, 0.999f, "tuunel-hd.fnt", 0.5f},
        {320, 2, "tuunel.fnt", 1},
    };
    for (const Case& c : cases) {
        const auto file = engine::bitmapFontFile("tuunel", c.contentHeight, c.contentScale);
        EXPECT_EQ(file.path, c.path) << c.contentScale;
        EXPECT_EQ(file.scale, c.scale) << c.contentScale;
    }
}

struct BitmapTextTest : ::testing::Test, engine::testing::DisplayFixture {
    void SetUp() override {
        std::string error;
        auto font = BitmapFont::parse(kFont, "PatuaTitle-hd.fnt", error);
        // The scale is set before the font is moved into the resources, since the local object
        // must not be used afterwards.
        font->setScale(0.5f);
        resources.fonts.emplace("titleFont", std::move(*font));
        resources.images["PatuaTitle.png"] = {64, 32};  // 128 x 64 pixels in the fake
    }
};

TEST_F(BitmapTextTest, LaysOutWithKerningAtTheFontsScale) {
    auto& text = root->add<engine::BitmapText>("titleFont", "AV A");
    // A (11) - kerning 2 + V (10) + space (5) + A (11) = 35 font pixels, at half scale.
    EXPECT_EQ(text.size(), (Vec2{17.5f, 10}));
    text.setText("A\nAV");
    // The width is that of the widest line, (11 - 2 + 10) * 0.5 = 9.5, and two lines of 20 * 0.5
    // make the height 20.
    EXPECT_EQ(text.size(), (Vec2{9.5f, 20}));

    engine::testing::RecordingCanvas canvas;
    // Puts the text's top left corner at the origin, so the recorded rectangles can be compared
    // without an offset.
    text.setAnchor({0, 0});
    root->render(canvas, {}, 1);
    // Three glyphs are drawn; the line break adds no call.
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[2].output, (Rect{(11 - 2 + 1) * 0.5f, 10 + 1, 5, 7}));  // V on the second line
    // The page picture has two pixels for each unit of the font's page, so the source (12, 0, 10,
    // 14) doubles to 24,0 and 20x28. The font's own scale affects the output rectangle only.
    EXPECT_EQ(canvas.calls[2].detail, "1 24,0 20x28");  // its rectangle on the page's own pixels
}

TEST_F(BitmapTextTest, CentredLinesAndAMissingFont) {
    auto& centred = root->add<engine::BitmapText>("titleFont", "A\nAV", engine::TextAlign::Center);
    centred.setAnchor({0, 0});
    engine::testing::RecordingCanvas canvas;
    root->render(canvas, {}, 1);
    ASSERT_FALSE(canvas.calls.empty());
    // The first line, a lone A, is 11 * 0.5 = 5.5 wide in a block of 9.5, so centring starts it at
    // 2.
    EXPECT_EQ(canvas.calls[0].output.x, (9.5f - 5.5f) / 2);

    // A font that cannot be found still yields an object with a width, drawn as a filled and
    // outlined box with plain text.
    auto& lost = root->add<engine::BitmapText>("noSuchFont", "12,345");
    EXPECT_GT(lost.width(), 0);
    // Drops the calls of the centred text, so the list below holds just what this object draws.
    canvas.calls.clear();
    lost.render(canvas, {}, 1);
    EXPECT_EQ(canvas.kinds(), (std::vector<std::string>{"fill", "stroke", "text"}));
}

}  // namespace
