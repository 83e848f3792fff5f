#include "image.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace assets {
namespace {

TEST(Image, UnpremultipliesCairoPixels) {
    // Little-endian ARGB32: half-transparent red, premultiplied to 0x80 red; and one clear pixel.
    const std::uint32_t argb[] = {0x80800000u, 0x00000000u};
    const auto image = Image::fromPremultipliedArgb(reinterpret_cast<const unsigned char*>(argb), 2, 1, 8);
    EXPECT_EQ(image.at(0, 0), (Rgba{255, 0, 0, 128}));
    EXPECT_EQ(image.at(1, 0), (Rgba{0, 0, 0, 0}));
}

TEST(Image, BleedsTheNearestVisibleColourUnderClearPixels) {
    Image image(5, 1);
    image.at(2, 0) = {200, 0, 0, 255};
    image.at(4, 0) = {0, 0, 200, 64};
    image.bleedEdges();
    EXPECT_EQ(image.at(0, 0), (Rgba{200, 0, 0, 0}));
    EXPECT_EQ(image.at(1, 0), (Rgba{200, 0, 0, 0}));
    EXPECT_EQ(image.at(3, 0), (Rgba{100, 0, 100, 0}));  // equally near both: their mean
    EXPECT_EQ(image.at(2, 0), (Rgba{200, 0, 0, 255}));  // visible pixels stay as they were
    EXPECT_EQ(image.at(4, 0), (Rgba{0, 0, 200, 64}));

    Image clear(3, 3);
    clear.bleedEdges();  // nothing to bleed from: stays clear, and terminates
    EXPECT_EQ(clear.at(1, 1), (Rgba{}));
}

TEST(Image, PngKeepsTheColourUnderTransparentPixels) {
    Image image(2, 2);
    image.at(0, 0) = {10, 20, 30, 255};
    image.at(1, 0) = {10, 20, 30, 0};
    image.at(0, 1) = {250, 128, 1, 77};
    const auto file =
        std::filesystem::temp_directory_path() / ("gravewick-png-" + std::to_string(getpid())) / "a b.png";
    ASSERT_EQ(writePng(image, file), "");
    std::string error;
    const auto back = readPng(file, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(back.pixels(), image.pixels());
    std::filesystem::remove_all(file.parent_path());

    EXPECT_NE(writePng(image, "/proc/no/such/place.png"), "");
}

}  // namespace
}  // namespace assets
