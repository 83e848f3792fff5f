#pragma once
// A straight-alpha RGBA picture as the asset tools write it: rows top to bottom, four bytes a pixel.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assets {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};
static_assert(sizeof(Rgba) == 4, "rows are handed to libpng as they lie");

class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    const Rgba& at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    Rgba* data() { return pixels_.data(); }
    const std::vector<Rgba>& pixels() const { return pixels_; }

    // Converts cairo's premultiplied, native-endian ARGB32 rows into straight RGBA.
    static Image fromPremultipliedArgb(const unsigned char* data, int width, int height, int stride);

    // Gives every fully transparent pixel the colour of the nearest visible one (averaged where
    // several are equally near), so a renderer that filters straight alpha shows no dark fringe.
    void bleedEdges();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

// Writes an 8-bit RGBA PNG, creating the folders above it. Returns an empty string or the reason.
std::string writePng(const Image& image, const std::filesystem::path& file);

// Reads a PNG into straight RGBA (used by the tests and by tools that check their output).
Image readPng(const std::filesystem::path& file, std::string& error);

}  // namespace assets
