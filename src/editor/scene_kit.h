#pragma once
// What the editor scene's files share: the stage's size and the small builders its controls use.
#include "core/constants.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

#include <cmath>
#include <string>

namespace gw::editor_kit {

inline constexpr engine::Vec2 kScreen{480, 320};

inline engine::Image& pictureAt(engine::Group& parent, std::string file, engine::Vec2 centre,
                                engine::Vec2 size) {
    auto& image = parent.add<engine::Image>(std::move(file));
    image.setSize(size);
    image.setPosition(centre);
    return image;
}

inline engine::Text& label(engine::Group& parent, std::string words, engine::Vec2 centre, float size,
                           engine::Color colour = engine::kWhite) {
    auto& text = parent.add<engine::Text>(
        std::move(words), engine::TextStyle{std::string(fontName), size, engine::TextAlign::Center});
    text.setFillColor(colour);
    text.setPosition(centre);
    return text;
}

// A dark cover over the whole stage that takes every touch and tap, so that nothing under it acts.
inline engine::Rectangle& touchCover(engine::Group& parent, int alpha) {
    auto& cover = parent.add<engine::Rectangle>(kScreen.x, kScreen.y);
    cover.setFillColor(engine::Color::rgb255(0, 0, 0, alpha));
    cover.setPosition(kScreen * 0.5f);
    cover.onTouch = [](engine::TouchEvent&) { return true; };
    cover.onTap = [](const engine::TapEvent&) { return true; };
    return cover;
}

}  // namespace gw::editor_kit
