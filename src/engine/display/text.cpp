/*
 * Keeps a text's layout ready for drawing. The constructor and the setters for text, style and
 * wrap width all end in measure(), so size() and draw() can use the stored layout without
 * measuring.
 */
#include "engine/display/text.h"

namespace engine {

Text::Text(DisplayContext& context, std::string text, TextStyle style, float wrapWidth)
    : DisplayObject(context), text_(std::move(text)), style_(std::move(style)), wrapWidth_(wrapWidth) {
    measure();
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    measure();
}

void Text::setStyle(TextStyle style) {
    style_ = std::move(style);
    measure();
}

void Text::setWrapWidth(float width) {
    wrapWidth_ = width;
    measure();
}

void Text::measure() {
    layout_ = context().resources.layoutText(style_, text_, wrapWidth_);
    // With a wrap width of 200 and lines only 150 wide, the box still counts as 200.
    if (wrapWidth_ > 0) layout_.size.x = wrapWidth_;  // aligned within the box it was given
}

void Text::draw(Canvas& canvas, const Affine& toOutput, float alpha) const {
    const Rect b = localBounds();
    canvas.drawText(style_, layout_, {b.x, b.y}, toOutput, {color_.r, color_.g, color_.b, color_.a * alpha});
}

}  // namespace engine
