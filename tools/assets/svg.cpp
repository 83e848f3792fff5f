/*
 * Renders an SVG file into straight-alpha pixels along with its natural size. The text is loaded
 * by librsvg and also searched for the ids it refers to, each of which must exist before anything
 * is drawn. The natural size then sets the pixel size, cairo draws at that size, and the result is
 * converted and bled. A failed render may carry a half-filled picture, so the error has to be
 * checked first.
 */
#include "svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>

namespace assets {
namespace {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using GOwned = std::unique_ptr<T, GObjectUnref>;

struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDestroy {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Takes ownership of the error: the text is copied out before the error is freed, and trailing
// newlines and spaces are dropped to keep messages on one line.
std::string takeMessage(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return message;
}

// Every "#id" that the document points at, by href or url(): librsvg draws nothing, and says
// nothing, where one of them is missing, which is what a kit that failed to load looks like.
std::set<std::string> referencedIds(const std::string& text) {
    // Group 1 holds an id from href, group 2 one from url(). The # must come first in the
    // reference, so "kit.svg#leaf" is not collected.
    static const std::regex reference(
        R"re((?:href\s*=\s*["']#([^"']+)["'])|(?:url\(\s*["']?#([^)"'\s]+)))re");
    std::set<std::string> ids;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), reference); it != std::sregex_iterator();
         ++it) {
        ids.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    }
    return ids;
}

// Prefers the document's own width and height and falls back on the viewBox when they cannot be
// turned into pixels: width and height of 100% with a viewBox of 0 0 200 100 give 200 by 100.
// Sizes of zero or less are refused, which pixelSizeFor relies on when it divides.
bool naturalSize(RsvgHandle* handle, double& width, double& height) {
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return width > 0 && height > 0;
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength w, h;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    if (!hasViewBox) return false;
    width = viewBox.width;
    height = viewBox.height;
    return width > 0 && height > 0;
}

}  // namespace

PixelSize pixelSizeFor(double width, double height, const RenderOptions& options) {
    // The smaller scale wins. With the defaults, 100 by 50 takes 4 and gives 400 by 200, while 960
    // by 640 takes 2048 / 960 and gives 2048 by 1365. A 5000 by 1 strip would round to no height,
    // so each side is held to at least 1.
    const double scale = std::min(options.pixelsPerPoint, options.longestSide / std::max(width, height));
    return {std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale)))};
}

RenderResult renderSvg(const std::filesystem::path& svg, const std::filesystem::path& artRoot,
                       const RenderOptions& options) {
    RenderResult result;
    auto fail = [&](const std::string& why) {
        result.error = svg.string() + ": " + why;
        return result;
    };
    std::ifstream in(svg, std::ios::binary);
    if (!in) return fail("cannot be read");
    // The memory stream below reads this buffer without copying it, so text must outlive stream.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    // The document is read from memory but told that it lies at the art root: includes and images
    // then resolve there, and librsvg lets a document load only files at or below its own folder.
    GOwned<GInputStream> stream(
        g_memory_input_stream_new_from_data(text.data(), gssize(text.size()), nullptr));
    // Only the folder matters here: units/a.svg is given as a.svg directly under artRoot.
    const auto base = (artRoot / svg.filename()).string();
    GOwned<GFile> baseFile(g_file_new_for_path(base.c_str()));
    GError* error = nullptr;
    GOwned<RsvgHandle> handle(rsvg_handle_new_from_stream_sync(stream.get(), baseFile.get(),
                                                               RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    if (!handle) return fail(takeMessage(error));
    // Makes an inch 96 pixels, as in CSS; it has to be set before the size is asked for.
    rsvg_handle_set_dpi(handle.get(), 96);

    for (const auto& id : referencedIds(text)) {
        if (!rsvg_handle_has_sub(handle.get(), ("#" + id).c_str())) {
            return fail("#" + id + " is defined nowhere (is the kit included as href=\"kit.svg\"?)");
        }
    }
    if (!naturalSize(handle.get(), result.picture.width, result.picture.height)) {
        return fail("has no width and height");
    }

    const PixelSize size = pixelSizeFor(result.picture.width, result.picture.height, options);
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
    // cairo returns an error surface rather than null, so the status is what tells of failure.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return fail("is too large to render");
    {
        // The block ends the context's life before the pixels are read.
        std::unique_ptr<cairo_t, ContextDestroy> cr(cairo_create(surface.get()));
        const RsvgRectangle viewport{0, 0, double(size.width), double(size.height)};
        if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
            return fail(takeMessage(error));
        }
    }
    // cairo requires a flush before the surface's memory is read directly.
    cairo_surface_flush(surface.get());
    result.picture.pixels =
        Image::fromPremultipliedArgb(cairo_image_surface_get_data(surface.get()), size.width, size.height,
                                     cairo_image_surface_get_stride(surface.get()));
    result.picture.pixels.bleedEdges();
    return result;
}

}  // namespace assets
