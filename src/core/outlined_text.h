#pragma once
// Lettering with an outline made of copies of itself, and the flash of a shine sprite.
#include "engine/base/geometry.h"
#include "engine/display/group.h"

#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

namespace gw {

// Text with an outline `outlineWidth` points wide: one copy of the text in the outline colour at
// every whole offset up to that width (the centre left out), then the text itself on top. The
// group's position is the centre of the text; a width of 0 or less gives the text alone.
engine::Group& newText(engine::Group& parent, std::string_view text, std::string_view font, float size,
                       engine::Color fill, int outlineWidth, engine::Color outline);

// Outlined text centred at (x, y) of `parent`: copies in the outline colour at every whole point
// within `offset` of it in each direction (the centre included), and last the text in the main
// colour. Colours are given 0 to 255.
struct Rgb255 {
    int r = 255, g = 255, b = 255;
    constexpr engine::Color color() const { return engine::Color::rgb255(r, g, b); }
};
engine::Group& newStrokeText(engine::Group& parent, std::string_view text, float x, float y,
                             std::string_view font, float size, Rgb255 main, int offset, Rgb255 outline);

// Makes a shine sprite flash: shown and played from 1000 ms to 1500 ms into every cycle of 3000 ms
// (shineAnimationSpotad: 5000 ms), for as long as the sprite is on the stage.
void shineAnimation(engine::Sprite& sprite);
void shineAnimationSpotad(engine::Sprite& sprite);

}  // namespace gw
