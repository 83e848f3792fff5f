#pragma once
// A picture from the resources, drawn at the size the code asks for whatever its pixels. The
// texture is fetched when first drawn; with no size given, the picture's natural size is used.
// A picture that cannot be had draws as a labelled box of its size.
#include "engine/display/display_object.h"

#include <optional>
#include <string>

namespace engine {

class Image : public DisplayObject {
public:
    Image(DisplayContext& context, std::string path, std::optional<Vec2> size = {});

    const std::string& path() const { return path_; }
    Vec2 size() const override;
    void setSize(Vec2 s) override;
    void setFillColor(Color tint) { tint_ = tint; }  // multiplies the picture's colours
    Color fillColor() const { return tint_; }
    // Draws `source` (in the texture's pixels) instead of the whole picture.
    void setSourceRect(std::optional<Rect> pixels) { source_ = pixels; }
    bool available() const;  // whether the resources have the picture

protected:
    void draw(Canvas& canvas, const Affine& toOutput, float alpha) const override;

private:
    std::string path_;
    mutable std::optional<Vec2> size_;  // the natural size is looked up on first use
    std::optional<Rect> source_;
    Color tint_ = kWhite;
};

// What stands in for a picture that cannot be had: a translucent box, its outline and its name.
void drawPlaceholder(Canvas& canvas, Resources& resources, const std::string& label, Rect box,
                     const Affine& toOutput, float alpha);

}  // namespace engine
