/*
 * Builds fonts from a real typeface and checks them as pixels, as metrics and as the text
 * description, then checks the reader of the JSON style table. The font tests start from one
 * shared style, so its colours and character set are part of what they expect. Failures come back
 * as error strings, with an empty one meaning success, which is why the tests assert the error
 * before they look at a result.
 */
#include "bitmap_font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace assets {
namespace {

// The pixel checks depend on this fill, pale at the top and gold at the bottom. The set holds 98
// characters: 95 of printable ASCII, since the loop stops before 0x7f, and three beyond it.
FontStyle titleStyle() {
    FontStyle style;
    style.name = "title";
    style.size = 24;
    style.top = {0xff, 0xf3, 0xc4, 0xff};
    style.bottom = {0xff, 0xc7, 0x2e, 0xff};
    for (char32_t c = 0x20; c < 0x7f; ++c) style.characters.push_back(c);
    style.characters += U"×…é";
    return style;
}

// A missing character fails the running test but still returns an empty glyph, so the remaining
// checks go on. That glyph is static because a reference to it leaves the function; a found glyph
// refers into the font, which must outlive it.
const Glyph& glyph(const BitmapFont& font, char32_t id) {
    static const Glyph none;
    for (const Glyph& g : font.glyphs) {
        if (g.id == id) return g;
    }
    ADD_FAILURE() << "no glyph " << std::uint32_t(id);
    return none;
}

TEST(BitmapFont, DrawsEveryCharacterOutlinedAndFilledWithoutOverlap) {
    const auto built = buildBitmapFont(titleStyle(), GRAVEWICK_LETTERING_TYPEFACE, 24);
    ASSERT_EQ(built.error, "");
    const BitmapFont& font = built.font;
    ASSERT_EQ(font.glyphs.size(), titleStyle().characters.size());
    // The overlap check below compares positions without asking for the page, which is only right
    // while there is a single one.
    ASSERT_EQ(font.pages.size(), 1u);
    const Image& page = font.pages[0];
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        const Glyph& a = font.glyphs[i];
        EXPECT_LE(a.x + a.width, page.width());
        EXPECT_LE(a.y + a.height, page.height());
        for (std::size_t j = i + 1; j < font.glyphs.size(); ++j) {
            const Glyph& b = font.glyphs[j];
            // Two boxes are apart when one ends where the other starts, or before, on either axis.
            // Touching is allowed: x 0 with width 10 and x 10 pass.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << std::uint32_t(a.id) << " overlaps " << std::uint32_t(b.id);
        }
    }
    // Down the middle of "I": ink outline, then the light top of the fill, then its gold foot.
    const Glyph& stem = glyph(font, U'I');
    const int x = stem.x + stem.width / 2;
    // titleStyle() sets no outline, so this ink is the style's default and changes with it.
    EXPECT_EQ(page.at(x, stem.y + 1), (Rgba{0x1c, 0x10, 0x28, 0xff}));
    bool lightTop = false, goldFoot = false;
    for (int y = stem.y; y < stem.y + stem.height; ++y) {
        const Rgba p = page.at(x, y);
        // Blue separates the two ends of the fill, 0xc4 at the top against 0x2e at the bottom. The
        // ink's blue, 0x28, is also below 0x50, so the foot must have full red as well, or the
        // outline alone would satisfy it.
        lightTop = lightTop || (p.a == 0xff && p.b > 0xa0);
        goldFoot = goldFoot || (p.a == 0xff && p.r == 0xff && p.b < 0x50);
    }
    EXPECT_TRUE(lightTop);
    EXPECT_TRUE(goldFoot);
    // A space has nothing to draw but must still move the pen on.
    EXPECT_EQ(glyph(font, U' ').width, 0);
    EXPECT_GT(glyph(font, U' ').xadvance, 0);
}

TEST(BitmapFont, HighDefinitionIsTwiceTheSize) {
    const auto normal = buildBitmapFont(titleStyle(), GRAVEWICK_LETTERING_TYPEFACE, 24);
    const auto hd = buildBitmapFont(titleStyle(), GRAVEWICK_LETTERING_TYPEFACE, 48);
    // The joined string is empty only if both builds succeeded.
    ASSERT_EQ(normal.error + hd.error, "");
    EXPECT_EQ(hd.font.size, 48);
    // The tolerances leave room for rounding at each size: 10.4 rounds to 10 and doubles to 20,
    // while 20.8 rounds to 21.
    EXPECT_NEAR(hd.font.lineHeight, 2 * normal.font.lineHeight, 2);
    EXPECT_NEAR(hd.font.base, 2 * normal.font.base, 2);
    for (char32_t c : {U'W', U'i', U'×'}) {
        EXPECT_NEAR(glyph(hd.font, c).xadvance, 2 * glyph(normal.font, c).xadvance, 2);
        EXPECT_NEAR(glyph(hd.font, c).height, 2 * glyph(normal.font, c).height, 3);
    }
}

TEST(BitmapFont, NamesACharacterTheTypefaceLacks) {
    FontStyle style = titleStyle();
    style.characters += U"\U0001F480";
    EXPECT_NE(buildBitmapFont(style, GRAVEWICK_LETTERING_TYPEFACE, 24).error.find("U+1F480"),
              std::string::npos);
    EXPECT_NE(buildBitmapFont(titleStyle(), "no-such-typeface.otf", 24).error.find("cannot be read"),
              std::string::npos);
}

// The description in the text format: one line a page and a glyph, the pages named as given.
TEST(BitmapFont, DescriptionListsEveryGlyphWithItsPlace) {
    const auto built = buildBitmapFont(titleStyle(), GRAVEWICK_LETTERING_TYPEFACE, 24);
    ASSERT_EQ(built.error, "");
    std::istringstream text(describeBitmapFont(built.font, {"title.png"}));
    std::map<std::string, int> tags;
    std::string line, firstChar;
    while (std::getline(text, line)) {
        // For a line without a space, find() gives npos and substr() takes the whole line as the
        // tag.
        const std::string tag = line.substr(0, line.find(' '));
        ++tags[tag];
        // Kept for the comparison with glyphs.front() at the end, which ties the order of the text
        // to the order of the glyphs.
        if (tag == "char" && firstChar.empty()) firstChar = line;
        if (tag == "page") {
            EXPECT_EQ(line, "page id=0 file=\"title.png\"");
        }
        if (tag == "common") {
            EXPECT_NE(line.find("pages=1"), std::string::npos);
        }
        if (tag == "chars") {
            EXPECT_EQ(line, "chars count=" + std::to_string(built.font.glyphs.size()));
        }
    }
    EXPECT_EQ(tags["info"], 1);
    EXPECT_EQ(tags["common"], 1);
    EXPECT_EQ(tags["char"], int(built.font.glyphs.size()));
    const Glyph& g = built.font.glyphs.front();
    std::ostringstream expected;
    // The cast prints the id as a number; C++20 deletes the narrow stream operator for char32_t.
    expected << "char id=" << std::uint32_t(g.id) << " x=" << g.x << " y=" << g.y << " width=" << g.width
             << " height=" << g.height << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
             << " xadvance=" << g.xadvance << " page=0 chnl=15";
    EXPECT_EQ(firstChar, expected.str());
}

TEST(FontStyles, ReadsTheTableAndRejectsWhatItCannotDraw) {
    const auto file =
        std::filesystem::temp_directory_path() / ("gravewick-fonts-" + std::to_string(getpid()) + ".json");
    auto read = [&](const std::string& json) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the reader opens it. Opening truncates, so each case replaces the one before.
        std::ofstream(file) << json;
        return readFontStyles(file);
    };
    const auto good = read(R"({"defaults": {"characters": "×", "outlineWidth": 0.2},
        "fonts": [{"name": "a", "size": 20, "fill": "#ff0000"},
                  {"name": "b", "size": 30, "fill": ["#ffffff", "#000000"], "characters": "é", "outline": "#00ff00"}]})");
    ASSERT_EQ(good.error, "");
    ASSERT_EQ(good.fonts.size(), 2u);
    // A single fill colour serves as both ends of the gradient.
    EXPECT_EQ(good.fonts[0].top, good.fonts[0].bottom);
    EXPECT_EQ(good.fonts[0].outlineWidth, 0.2);
    EXPECT_EQ(good.fonts[0].characters.size(), 95u + 1);
    // Characters add up: the 95 of ASCII come first, then the "×" from the defaults, then the
    // font's own "é".
    EXPECT_EQ(good.fonts[1].characters.substr(95), U"×é");
    EXPECT_EQ(good.fonts[1].bottom, (Rgba{0, 0, 0, 0xff}));
    EXPECT_EQ(good.fonts[1].outline, (Rgba{0, 0xff, 0, 0xff}));

    // Each entry breaks one thing and is otherwise valid, so the reason found can only come from
    // that. A key the reader does not know is refused too.
    const struct {
        const char* json;
        const char* reason;
    } bad[] = {
        {R"({"fonts": [{"size": 20, "fill": "#fff000"}]})", "without a \"name\""},
        {R"({"fonts": [{"name": "a", "fill": "#fff000"}]})", "\"size\""},
        {R"({"fonts": [{"name": "a", "size": 2, "fill": "#fff000"}]})", "\"size\""},
        {R"({"fonts": [{"name": "a", "size": 20, "fill": "yellow"}]})", "\"fill\""},
        {R"({"fonts": [{"name": "a", "size": 20, "fill": ["#fff000"]}]})", "\"fill\""},
        {R"({"fonts": [{"name": "a", "size": 20, "fill": "#fff000", "shadowDrop": 3}]})", "\"shadowDrop\""},
        {R"({"fonts": {}})", "\"fonts\" list"},
    };
    for (const auto& c : bad) {
        const auto result = read(c.json);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.json << " gave: " << result.error;
        EXPECT_TRUE(result.fonts.empty());
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace assets
