#pragma once
// What the display tree needs from the platform: pictures and fonts to measure and draw with
// (Resources), and somewhere to draw (Canvas). The desktop host implements both on SDL; a
// headless run that takes no pictures may draw into a NullCanvas.
#include "engine/base/geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BitmapFont;

using TextureId = std::uint32_t;

struct ImageInfo {
    TextureId texture = 0;
    int pixelWidth = 0, pixelHeight = 0;
    Vec2 naturalSize;  // in points: the size the picture was drawn at
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font{};  // the game's font name; Resources maps it to an installed face
    float size = 14;     // points
    TextAlign align = TextAlign::Left;
};

// Text broken into lines and measured, in points.
struct TextLayout {
    struct Line {
        std::string text;
        float width = 0;
    };
    std::vector<Line> lines;
    float lineHeight = 0;
    float ascent = 0;
    Vec2 size;
};

class Resources {
public:
    virtual ~Resources() = default;
    // The picture at a resource path, loaded on first use; nullptr when it cannot be had (the
    // implementation logs that once per path).
    virtual const ImageInfo* image(std::string_view path) = 0;
    // Breaks and measures text; wrapWidth 0 means one line per explicit line break, otherwise
    // lines break between words to fit (a word longer than the width stands on its own line).
    // size.x is the widest line, size.y the line count times lineHeight.
    virtual TextLayout layoutText(const TextStyle& style, std::string_view text, float wrapWidth) = 0;
    // A bitmap font by its base name, following the "-hd" rule; nullptr when it cannot be read.
    virtual const BitmapFont* bitmapFont(std::string_view name) = 0;
    // The part of a mask picture that shows (its light, opaque pixels) as a rectangle in points
    // about the picture's centre; nothing when the picture cannot be read or shows nothing.
    virtual std::optional<Rect> maskWindow(std::string_view path) {
        (void)path;
        return std::nullopt;
    }
    // Textures that no drawing has used since the last call may be let go.
    virtual void releaseUnused() {}
};

// Drawing in output pixels. `toOutput` maps an object's local points to output pixels.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual Vec2 outputSize() const = 0;
    // The `source` rectangle of a texture (in its pixels) drawn over `dest` (local points).
    virtual void drawImage(const ImageInfo& image, Rect source, Rect dest, const Affine& toOutput,
                           Color tint) = 0;
    // Any simple polygon, convex or not, filled by the even-odd rule.
    virtual void fillPolygon(std::span<const Vec2> localPoints, const Affine& toOutput, Color color) = 0;
    virtual void strokePolyline(std::span<const Vec2> localPoints, bool closed, float width,
                                const Affine& toOutput, Color color) = 0;
    // Rasterised at the output's own resolution, so text stays sharp at any window size. Each line
    // is aligned by style.align within layout.size.x, starting from `topLeft`.
    virtual void drawText(const TextStyle& style, const TextLayout& layout, Vec2 topLeft,
                          const Affine& toOutput, Color color) = 0;
    // Clips to a local rectangle (intersected with the current clip) until the matching popClip.
    virtual void pushClip(Rect localRect, const Affine& toOutput) = 0;
    virtual void popClip() = 0;
    // Draws what follows, until the matching endLayer, into a clear layer of the output's size that
    // endLayer then lays over the output at `alpha` as one piece. False when the canvas has no
    // layers; the caller then draws straight onto the output and calls no endLayer.
    virtual bool beginLayer() { return false; }
    virtual void endLayer(float alpha) { (void)alpha; }
};

// Draws nothing: for headless runs that take no picture.
class NullCanvas final : public Canvas {
public:
    explicit NullCanvas(Vec2 size) : size_(size) {}
    Vec2 outputSize() const override { return size_; }
    void drawImage(const ImageInfo&, Rect, Rect, const Affine&, Color) override {}
    void fillPolygon(std::span<const Vec2>, const Affine&, Color) override {}
    void strokePolyline(std::span<const Vec2>, bool, float, const Affine&, Color) override {}
    void drawText(const TextStyle&, const TextLayout&, Vec2, const Affine&, Color) override {}
    void pushClip(Rect, const Affine&) override {}
    void popClip() override {}

private:
    Vec2 size_;
};

}  // namespace engine
