/*
 * Looks a picture up by path and draws it into the object's local box, or draws a labelled box
 * when the lookup gives null. Drawing repeats the lookup on each call; only the size is kept,
 * filled in by size() on first use or set through setSize().
 */
#include "engine/display/image.h"

#include <array>

namespace engine {

Image::Image(DisplayContext& context, std::string path, std::optional<Vec2> size)
    : DisplayObject(context), path_(std::move(path)), size_(size) {}

Vec2 Image::size() const {
    // A picture that is not found gives a zero size, which is kept like a real one, so no further
    // lookup happens here.
    if (!size_) {
        const ImageInfo* info = context().resources.image(path_);
        size_ = info ? info->naturalSize : Vec2{};
    }
    return *size_;
}

void Image::setSize(Vec2 s) {
    size_ = s;
}

bool Image::available() const {
    return context().resources.image(path_) != nullptr;
}

void Image::draw(Canvas& canvas, const Affine& toOutput, float alpha) const {
    const Rect dest = localBounds();
    const ImageInfo* info = context().resources.image(path_);
    if (!info) {
        drawPlaceholder(canvas, context().resources, path_, dest, toOutput, alpha);
        return;
    }
    // Without a source rectangle the whole texture is used, in pixels; dest is in local points, so
    // the picture stretches to fit.
    const Rect source = source_.value_or(
        Rect{0, 0, static_cast<float>(info->pixelWidth), static_cast<float>(info->pixelHeight)});
    canvas.drawImage(*info, source, dest, toOutput, {tint_.r, tint_.g, tint_.b, tint_.a * alpha});
}

void drawPlaceholder(Canvas& canvas, Resources& resources, const std::string& label, Rect box,
                     const Affine& toOutput, float alpha) {
    if (box.empty()) return;
    const std::array<Vec2, 4> corners{Vec2{box.x, box.y}, Vec2{box.right(), box.y},
                                      Vec2{box.right(), box.bottom()}, Vec2{box.x, box.bottom()}};
    canvas.fillPolygon(corners, toOutput, {0.85f, 0.2f, 0.6f, 0.35f * alpha});
    canvas.strokePolyline(corners, true, 1, toOutput, {0.85f, 0.2f, 0.6f, 0.9f * alpha});
    const TextStyle style{.font = "", .size = 7, .align = TextAlign::Left};
    // The wrap width leaves 2 points free on each side: a box 40 wide wraps its label at 36. A
    // label taller than the box is left out.
    const TextLayout layout = resources.layoutText(style, label, box.width - 4);
    if (layout.size.y <= box.height)
        canvas.drawText(style, layout, {box.x + 2, box.y + 2}, toOutput, {1, 1, 1, alpha});
}

}  // namespace engine
