/*
 * Folds a render pass into a running FNV-1a hash, where both the values and their order count.
 * Each drawing call adds its tag from Call first and then its arguments, all through the byte-wise
 * add(). Runtime renders the stage into one of these and compares value() with that of the last
 * frame drawn.
 */
#include "engine/runtime/frame_signature.h"

namespace engine {

namespace {
enum class Call : std::uint32_t { Image = 1, Polygon, Polyline, Text, PushClip, PopClip };
}

FrameSignature::FrameSignature(Vec2 outputSize) : size_(outputSize) {
    add(outputSize);
}

// Works on raw bytes, so 0.0f and -0.0f count as different.
void FrameSignature::add(const void* bytes, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
}

void FrameSignature::add(std::span<const Vec2> points) {
    // The length goes in first, to mark where the points end and the next argument begins. The
    // cast is needed: a size_t would fit the float and uint32_t overloads equally well.
    add(static_cast<std::uint32_t>(points.size()));
    for (Vec2 p : points) add(p);
}

void FrameSignature::drawImage(const ImageInfo& image, Rect source, Rect dest, const Affine& toOutput,
                               Color tint) {
    // The texture value stands for the picture; its pixels are not read.
    add(static_cast<std::uint32_t>(Call::Image)), add(image.texture), add(source), add(dest), add(toOutput),
        add(tint);
}

void FrameSignature::fillPolygon(std::span<const Vec2> localPoints, const Affine& toOutput, Color color) {
    add(static_cast<std::uint32_t>(Call::Polygon)), add(localPoints), add(toOutput), add(color);
}

void FrameSignature::strokePolyline(std::span<const Vec2> localPoints, bool closed, float width,
                                    const Affine& toOutput, Color color) {
    add(static_cast<std::uint32_t>(Call::Polyline)), add(localPoints),
        add(static_cast<std::uint32_t>(closed));
    add(width), add(toOutput), add(color);
}

void FrameSignature::drawText(const TextStyle& style, const TextLayout& layout, Vec2 topLeft,
                              const Affine& toOutput, Color color) {
    add(static_cast<std::uint32_t>(Call::Text)), add(style.font.data(), style.font.size()), add(style.size);
    add(static_cast<std::uint32_t>(style.align));
    // The + 1 takes in the byte after the text, so line.text must have one there, as a std::string
    // has its terminator.
    for (const auto& line : layout.lines) add(line.text.data(), line.text.size() + 1), add(line.width);
    add(layout.size), add(topLeft), add(toOutput), add(color);
}

void FrameSignature::pushClip(Rect localRect, const Affine& toOutput) {
    add(static_cast<std::uint32_t>(Call::PushClip)), add(localRect), add(toOutput);
}

void FrameSignature::popClip() {
    // The tag alone tells a shape drawn before the clip ends from the same shape drawn after it.
    add(static_cast<std::uint32_t>(Call::PopClip));
}

}  // namespace engine
