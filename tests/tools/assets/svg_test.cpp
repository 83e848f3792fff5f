/*
 * Renders small SVG files from a temporary copy of the art folder and checks size, single pixels
 * and error texts. The copy puts the fixtures and the real kit under one root, which render()
 * passes along with the picture's path. The sampled colours therefore depend on the kit as well as
 * on the fixture, and a change to either can move them. The size rule is tested on its own,
 * without files.
 */
#include "svg.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

namespace assets {
namespace {

namespace fs = std::filesystem;

// The fixtures beside this test, with the real kit copied into their root as art/ has it.
class SvgTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("gravewick-svg-" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left; the copies below
        // throw on files that already exist.
        fs::remove_all(root_);
        fs::copy(fs::path(GRAVEWICK_TEST_DATA) / "art", root_, fs::copy_options::recursive);
        fs::copy_file(fs::path(GRAVEWICK_SOURCE_DIR) / "art" / "kit.svg", root_ / "kit.svg");
    }
    void TearDown() override { fs::remove_all(root_); }

    RenderResult render(const std::string& name) { return renderSvg(root_ / name, root_); }

    fs::path root_;
};

::testing::AssertionResult near(const Rgba& actual, Rgba expected, int tolerance = 10) {
    // Works per channel on ints: with the default tolerance a difference of 10 passes and 11
    // fails.
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                             << int(actual.b) << ", " << int(actual.a) << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(SvgTest, SubFolderPictureIncludesTheKitAndUsesItsGradientsAndSymbols) {
    const auto result = render("Sub Folder/kit tile.svg");
    ASSERT_EQ(result.error, "");
    const Picture& p = result.picture;
    EXPECT_EQ(p.width, 24);
    EXPECT_EQ(p.height, 20);
    // Four pixels to a unit: 24 by 20 becomes 96 by 80.
    ASSERT_EQ(p.pixels.width(), 96);
    ASSERT_EQ(p.pixels.height(), 80);
    // lime-face runs light to dark from top to bottom; without the kit the strip would be empty.
    EXPECT_TRUE(near(p.pixels.at(48, 0), {0xd9, 0xf7, 0x81, 0xff}));
    EXPECT_TRUE(near(p.pixels.at(48, 39), {0x5a, 0xa0, 0x40, 0xff}));
    // The coin's inner disc, beside its flame.
    EXPECT_TRUE(near(p.pixels.at(57, 65), {0xf0, 0xa0, 0x1e, 0xff}));
}

TEST_F(SvgTest, TransparentPixelsCarryTheColourOfTheNearestEdge) {
    const auto result = render("Sub Folder/kit tile.svg");
    ASSERT_EQ(result.error, "");
    // Left of the coin, under the strip: nothing is drawn there, and it takes the strip's dark edge.
    const Rgba under = result.picture.pixels.at(4, 44);
    EXPECT_EQ(under.a, 0);
    // Alpha was checked above, so it is set to 0xff on both sides here and only the hidden colour
    // is compared.
    EXPECT_TRUE(near({under.r, under.g, under.b, 0xff}, {0x5a, 0xa0, 0x40, 0xff}, 16));
}

TEST_F(SvgTest, BrokenPicturesFailWithTheirFileNamed) {
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"broken/kit-not-found.svg", "#coin is defined nowhere"},
        {"broken/not-xml.svg", "parse error"},
        {"broken/no-size.svg", "has no width and height"},
        {"broken/missing.svg", "cannot be read"},
    };
    for (const auto& c : cases) {
        const auto result = render(c.file);
        EXPECT_NE(result.error.find(c.file), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        // The message must stay on one line.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
}

TEST(PixelSize, FourPixelsAPointUpTo2048OnTheLongerSide) {
    const struct {
        double width, height;
        int pixelsWide, pixelsHigh;
    } cases[] = {
        {480, 320, 1920, 1280}, {35.5, 44.5, 142, 178}, {1024, 256, 2048, 512},
        {100, 3000, 68, 2048},  {0.1, 0.1, 1, 1},
    };
    for (const auto& c : cases) {
        const auto size = pixelSizeFor(c.width, c.height, {});
        EXPECT_EQ(size.width, c.pixelsWide) << c.width << " x " << c.height;
        EXPECT_EQ(size.height, c.pixelsHigh) << c.width << " x " << c.height;
    }
}

}  // namespace
}  // namespace assets
