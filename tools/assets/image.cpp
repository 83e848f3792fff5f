/*
 * Turns rendered pixels into straight alpha, spreads colour under their transparent parts, and
 * moves pictures to and from PNG files. Conversion leaves pixels of alpha 0 black and bleedEdges
 * then recolours just those, so it belongs between conversion and writing. The PNG functions rely
 * on the pixels lying packed, row after row. Both report failure as text, where an empty string
 * means success.
 */
#include "image.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace assets {

Image Image::fromPremultipliedArgb(const unsigned char* data, int width, int height, int stride) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* row = data + std::size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb;
            // Copied rather than cast, as the bytes promise no alignment; reading a native integer
            // makes the shifts below right on either byte order.
            std::memcpy(&argb, row + std::size_t(4) * x, sizeof argb);
            const std::uint32_t a = argb >> 24;
            Rgba& p = image.at(x, y);
            p.a = std::uint8_t(a);
            // The pixel keeps the zeroes it was built with, and the division below needs a above
            // 0.
            if (a == 0) continue;
            // Undoes the multiplication by alpha, rounded to nearest: a stored 64 under alpha 128
            // gives (16320 + 64) / 128 = 128. It needs c no greater than a, or the result passes
            // 255 and wraps.
            auto straight = [a](std::uint32_t c) { return std::uint8_t((c * 255 + a / 2) / a); };
            p.r = straight((argb >> 16) & 0xff);
            p.g = straight((argb >> 8) & 0xff);
            p.b = straight(argb & 0xff);
        }
    }
    return image;
}

// A breadth-first flood: coloured marks pixels whose colour may be read, queued those that already
// have a place in a ring. Filled pixels keep alpha 0.
void Image::bleedEdges() {
    const std::size_t count = pixels_.size();
    std::vector<bool> coloured(count);
    std::vector<std::size_t> frontier;
    for (std::size_t i = 0; i < count; ++i) coloured[i] = pixels_[i].a > 0;
    if (std::find(coloured.begin(), coloured.end(), true) == coloured.end()) return;

    auto forNeighbours = [this](std::size_t i, auto&& visit) {
        const int x = int(i % width_), y = int(i / width_);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if ((dx || dy) && nx >= 0 && ny >= 0 && nx < width_ && ny < height_) {
                    visit(std::size_t(ny) * width_ + nx);
                }
            }
        }
    };
    std::vector<bool> queued(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (coloured[i]) continue;
        bool touches = false;
        forNeighbours(i, [&](std::size_t n) { touches = touches || coloured[n]; });
        if (touches) {
            frontier.push_back(i);
            queued[i] = true;
        }
    }
    // Ring by ring outwards: each ring takes the mean of its already coloured neighbours, so the
    // colour under a transparent pixel is that of the nearest edge.
    std::vector<std::size_t> next;
    while (!frontier.empty()) {
        for (std::size_t i : frontier) {
            unsigned r = 0, g = 0, b = 0, n = 0;
            forNeighbours(i, [&](std::size_t j) {
                if (!coloured[j]) return;
                r += pixels_[j].r, g += pixels_[j].g, b += pixels_[j].b, ++n;
            });
            // n is at least 1, because a pixel enters a ring only by touching a coloured one.
            // Adding n / 2 rounds to nearest: reds of 10 and 13 give (23 + 1) / 2 = 12.
            pixels_[i] = {std::uint8_t((r + n / 2) / n), std::uint8_t((g + n / 2) / n),
                          std::uint8_t((b + n / 2) / n), 0};
        }
        next.clear();
        // Marked only once the whole ring is computed, so its pixels do not feed one another and
        // their order does not matter.
        for (std::size_t i : frontier) coloured[i] = true;
        for (std::size_t i : frontier) {
            forNeighbours(i, [&](std::size_t j) {
                // Two pixels of a ring can share a neighbour; queued lets it into the next ring
                // once.
                if (coloured[j] || queued[j]) return;
                queued[j] = true;
                next.push_back(j);
            });
        }
        frontier.swap(next);
    }
}

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::string writePng(const Image& image, const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    File out(std::fopen(file.c_str(), "wb"));
    if (!out) return "cannot write " + file.string() + ": " + std::strerror(errno);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info covers the failure of either allocation, and the destroy call accepts a null
    // png.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "out of memory writing " + file.string();
    }
    // With no error handler given, libpng jumps back here on any error in the calls below, such as
    // the zero width or height of an empty image.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "cannot encode " + file.string();
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(&image.at(0, y)));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Pushes out what stdio still buffers, so that a full disk is reported; the closer has no way
    // to return an error.
    if (std::fflush(out.get()) != 0) return "cannot write " + file.string() + ": " + std::strerror(errno);
    return {};
}

Image readPng(const std::filesystem::path& file, std::string& error) {
    png_image decoded{};
    decoded.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&decoded, file.c_str())) {
        error = file.string() + ": " + decoded.message;
        return {};
    }
    decoded.format = PNG_FORMAT_RGBA;
    Image image(int(decoded.width), int(decoded.height));
    // A row stride of 0 means tightly packed rows, which is how Image stores them.
    if (!png_image_finish_read(&decoded, nullptr, image.data(), 0, nullptr)) {
        error = file.string() + ": " + decoded.message;
        return {};
    }
    error.clear();
    return image;
}

}  // namespace assets
