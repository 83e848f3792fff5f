/*
 * Turns a string into positioned glyph rectangles whenever the text changes and replays them on
 * every draw. The constructor and setText() both run layout(), which rebuilds quads_ and size_
 * from text_ and font_, so draw() can use them without measuring again. The pen moves in font
 * pixels, while what is stored for drawing is in points. Without a font there are no quads, and
 * draw() shows a placeholder of an estimated size.
 */
#include "engine/display/bitmap_text.h"

#include "engine/display/image.h"

namespace engine {

BitmapText::BitmapText(DisplayContext& context, std::string fontName, std::string text, TextAlign align)
    : DisplayObject(context), fontName_(std::move(fontName)), text_(std::move(text)), align_(align) {
    font_ = context.resources.bitmapFont(fontName_);
    layout();
}

void BitmapText::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layout();
}

void BitmapText::layout() {
    quads_.clear();
    if (!font_) {
        size_ = {8.f * static_cast<float>(text_.size()), 16};  // room for the stand-in's label
        return;
    }
    const float s = font_->scale();
    // A code point the font lacks is drawn as '?'; if that is missing too, it is skipped and the
    // pen stays put.
    const Glyph* fallback = font_->glyph('?');
    std::vector<float> lineWidths{0};
    std::vector<std::size_t> lineStarts{0};
    float penX = 0;
    std::uint32_t previous = 0;
    for (std::uint32_t c : decodeUtf8(text_)) {
        if (c == '\n') {
            lineWidths.push_back(0);
            // Index of the new line's first quad, so the alignment pass can find which quads to
            // shift.
            lineStarts.push_back(quads_.size());
            penX = 0;
            // Zero means no glyph before this one, so kerning never reaches across a line break.
            previous = 0;
            continue;
        }
        const Glyph* g = font_->glyph(c);
        if (!g) g = fallback;
        if (!g) continue;
        if (previous) penX += font_->kerning(previous, c);
        previous = c;
        const float top = static_cast<float>(lineWidths.size() - 1) * font_->lineHeight();
        // A glyph with no area, such as a typical space, adds no quad but still advances the pen.
        if (g->source.width > 0 && g->source.height > 0)
            quads_.push_back({g->source,
                              {(penX + g->offset.x) * s, (top + g->offset.y) * s, g->source.width * s,
                               g->source.height * s},
                              g->page});
        penX += g->advance;
        lineWidths.back() = penX * s;
    }
    float widest = 0;
    for (float w : lineWidths) widest = std::max(widest, w);
    // Align each line inside the widest one.
    for (std::size_t line = 0; line < lineWidths.size(); ++line) {
        const float slack = widest - lineWidths[line];
        // With a widest line of 100 and this one 60, slack is 40: Center shifts by 20, Right by
        // 40.
        const float shift = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Center ? slack / 2 : slack;
        const std::size_t end = line + 1 < lineStarts.size() ? lineStarts[line + 1] : quads_.size();
        for (std::size_t q = lineStarts[line]; q < end; ++q) quads_[q].dest.x += shift;
    }
    size_ = {widest, static_cast<float>(lineWidths.size()) * font_->lineHeight() * s};
}

void BitmapText::draw(Canvas& canvas, const Affine& toOutput, float alpha) const {
    const Rect b = localBounds();
    if (!font_) {
        drawPlaceholder(canvas, context().resources, text_, b, toOutput, alpha);
        return;
    }
    const Color tint{tint_.r, tint_.g, tint_.b, tint_.a * alpha};
    // Quads count from the text's top left but local points from the anchor: a centred 100 by 20
    // text starts at (-50, -10).
    const Affine placed = toOutput * Affine::translation({b.x, b.y});
    std::vector<const ImageInfo*> pages;
    // A picture that cannot be had keeps its null entry, so q.page still indexes the right one.
    for (const std::string& path : font_->pages()) pages.push_back(context().resources.image(path));
    for (const Quad& q : quads_) {
        const ImageInfo* page = pages[static_cast<std::size_t>(q.page)];
        if (!page) continue;
        // Glyph rectangles refer to the font's page size; the picture may hold more or fewer pixels.
        const float kx = static_cast<float>(page->pixelWidth) / font_->pageSize().x;
        // A page described as 256 high but loaded at 512 gives ky 2, so a source y of 10 reads
        // from 20.
        const float ky = static_cast<float>(page->pixelHeight) / font_->pageSize().y;
        canvas.drawImage(*page, {q.source.x * kx, q.source.y * ky, q.source.width * kx, q.source.height * ky},
                         q.dest, placed, tint);
    }
}

}  // namespace engine
