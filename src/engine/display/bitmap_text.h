#pragma once
// Text drawn from a bitmap font's glyph pictures, at the font's own size (scale the object to
// resize it). One line per explicit break, aligned within the widest line. A font that cannot be
// had draws the text as a labelled box.
#include "engine/display/bitmap_font.h"
#include "engine/display/display_object.h"

#include <string>
#include <vector>

namespace engine {

class BitmapText : public DisplayObject {
public:
    BitmapText(DisplayContext& context, std::string fontName, std::string text,
               TextAlign align = TextAlign::Left);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontName() const { return fontName_; }
    void setFillColor(Color tint) { tint_ = tint; }
    Color fillColor() const { return tint_; }

    Vec2 size() const override { return size_; }
    void setSize(Vec2) override {}

protected:
    void draw(Canvas& canvas, const Affine& toOutput, float alpha) const override;

private:
    struct Quad {
        Rect source;  // font pixels on its page
        Rect dest;    // points, from the text's top left
        int page;
    };
    void layout();

    std::string fontName_, text_;
    TextAlign align_;
    const BitmapFont* font_ = nullptr;
    std::vector<Quad> quads_;
    Vec2 size_;
    Color tint_ = kWhite;
};

}  // namespace engine
