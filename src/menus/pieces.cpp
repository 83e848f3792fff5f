/*
 * Each helper adds one piece to the parent, places it by its centre and returns a reference, so
 * the caller can go on adjusting what was added.
 */
#include "menus/pieces.h"

#include "core/constants.h"

namespace gw {

using namespace engine;

Image& picture(Group& parent, std::string path, Vec2 centre, std::optional<Vec2> size) {
    auto& image = parent.add<Image>(std::move(path), size);
    image.setPosition(centre);
    return image;
}

Text& label(Group& parent, std::string text, float size, Vec2 centre, Color color) {
    auto& t = parent.add<Text>(std::move(text), TextStyle{std::string(fontName), size, TextAlign::Center});
    t.setFillColor(color);
    t.setPosition(centre);
    return t;
}

}  // namespace gw
