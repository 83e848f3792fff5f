#pragma once
// TrueType text, measured by the resources and drawn at the output's own resolution. White unless
// told; one line per explicit break, or wrapped to a width.
#include "engine/display/display_object.h"

#include <string>

namespace engine {

class Text : public DisplayObject {
public:
    Text(DisplayContext& context, std::string text, TextStyle style, float wrapWidth = 0);

    const std::string& text() const { return text_; }
    void setText(std::string text);  // measures again
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setWrapWidth(float width);
    void setFillColor(Color c) { color_ = c; }
    Color fillColor() const { return color_; }
    const TextLayout& layout() const { return layout_; }

    Vec2 size() const override { return layout_.size; }
    void setSize(Vec2) override {}  // text is as large as its lines

protected:
    void draw(Canvas& canvas, const Affine& toOutput, float alpha) const override;

private:
    void measure();
    std::string text_;
    TextStyle style_;
    float wrapWidth_;
    TextLayout layout_;
    Color color_ = kWhite;
};

}  // namespace engine
