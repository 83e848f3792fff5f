#pragma once
// A canvas that draws nothing and folds every drawing call into one number. Two frames with the
// same signature look the same, so the host need not draw the second: this is how "nothing
// changed" is told without every setter in the display tree having to raise a flag.
#include "engine/display/canvas.h"

#include <cstdint>

namespace engine {

class FrameSignature final : public Canvas {
public:
    explicit FrameSignature(Vec2 outputSize);
    std::uint64_t value() const { return hash_; }

    Vec2 outputSize() const override { return size_; }
    void drawImage(const ImageInfo& image, Rect source, Rect dest, const Affine& toOutput,
                   Color tint) override;
    void fillPolygon(std::span<const Vec2> localPoints, const Affine& toOutput, Color color) override;
    void strokePolyline(std::span<const Vec2> localPoints, bool closed, float width, const Affine& toOutput,
                        Color color) override;
    void drawText(const TextStyle& style, const TextLayout& layout, Vec2 topLeft, const Affine& toOutput,
                  Color color) override;
    void pushClip(Rect localRect, const Affine& toOutput) override;
    void popClip() override;

private:
    void add(const void* bytes, std::size_t n);
    void add(float f) { add(&f, sizeof f); }
    void add(std::uint32_t v) { add(&v, sizeof v); }
    void add(Vec2 v) { add(v.x), add(v.y); }
    void add(Rect r) { add(r.x), add(r.y), add(r.width), add(r.height); }
    void add(Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }
    void add(const Affine& t) { add(t.a), add(t.b), add(t.c), add(t.d), add(t.tx), add(t.ty); }
    void add(std::span<const Vec2> points);

    Vec2 size_;
    std::uint64_t hash_ = 14695981039346656037ull;  // FNV-1a
};

}  // namespace engine
