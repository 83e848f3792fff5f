#pragma once
// Rendering one art/ picture: its natural size in points and its pixels at the build's density.

#include <filesystem>
#include <string>

#include "image.h"

namespace assets {

struct Picture {
    double width = 0;  // natural size in points: what the game lays the picture out at
    double height = 0;
    Image pixels;  // straight alpha, colour bled under transparent edges
};

struct RenderOptions {
    double pixelsPerPoint = 4;  // sharp on a 1920 by 1280 window, which is four stage points a pixel
    int longestSide = 2048;     // larger pictures are rendered more coarsely to stay within this
};

// Renders `svg` with every reference resolved against `artRoot`, so a picture in any sub-folder
// includes the kit as "kit.svg". Fails, with a reason naming the file, on a document that does not
// parse, has no size, or refers to an id that nothing defines (librsvg would drop it silently).
struct RenderResult {
    Picture picture;
    std::string error;
};
RenderResult renderSvg(const std::filesystem::path& svg, const std::filesystem::path& artRoot,
                       const RenderOptions& options = {});

// The pixel size for a natural size under `options`: at least one pixel on each side.
struct PixelSize {
    int width = 0, height = 0;
};
PixelSize pixelSizeFor(double width, double height, const RenderOptions& options);

}  // namespace assets
