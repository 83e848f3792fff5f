/*
 * Builds outlined lettering by stacking shifted copies of a text in one group, and flashes a
 * sprite with timers. Both text builders go through copyAt and add the main copy last, so it is
 * drawn over the outline. The two shine functions differ in their period alone and share
 * shineCycle, which books its own next run.
 */
#include "core/outlined_text.h"

#include "engine/display/sprite.h"
#include "engine/display/text.h"
#include "engine/time/scheduler.h"

#include <cstdlib>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

Text& copyAt(Group& group, std::string_view text, const TextStyle& style, Vec2 at, Color color) {
    auto& copy = group.add<Text>(std::string(text), style);
    copy.setPosition(at);
    copy.setFillColor(color);
    return copy;
}

void shineCycle(const Ref<Sprite>& sprite, Millis period) {
    if (!sprite) return;
    // The timers belong to the sprite: once it is removed, none of them touches it again.
    sprite->after(1000ms, [sprite] {
        if (!sprite) return;
        sprite->setVisible(true);
        sprite->setFrame(1);  // a sequence that ran to its end plays again from its start
        sprite->play();
    });
    sprite->after(1500ms, [sprite] {
        if (sprite) sprite->setVisible(false);
    });
    // The next cycle is booked from here, so no repeating timer is needed. With a period of 3000
    // ms the sprite shows at 1000, hides at 1500 and shows again at 4000.
    sprite->after(period, [sprite, period] { shineCycle(sprite, period); });
}

}  // namespace

Group& newText(Group& parent, std::string_view text, std::string_view font, float size, Color fill,
               int outlineWidth, Color outline) {
    auto& group = parent.add<Group>();
    const TextStyle style{std::string(font), size, TextAlign::Center};
    // A width of 1 gives 3 x 3 - 1 = 8 outline copies and a width of 2 gives 24, so the cost grows
    // with the square of the width.
    for (int dx = -outlineWidth; dx <= outlineWidth; ++dx)
        for (int dy = -outlineWidth; dy <= outlineWidth; ++dy)
            if (dx != 0 || dy != 0)
                copyAt(group, text, style, {static_cast<float>(dx), static_cast<float>(dy)}, outline);
    copyAt(group, text, style, {}, fill);
    return group;
}

Group& newStrokeText(Group& parent, std::string_view text, float x, float y, std::string_view font,
                     float size, Rgb255 main, int offset, Rgb255 outline) {
    auto& group = parent.add<Group>();
    const TextStyle style{std::string(font), size, TextAlign::Center};
    // The sign of the offset does not matter: -2 and 2 both give 25 outline copies.
    const int reach = std::abs(offset);
    for (int i = -reach; i <= reach; ++i)
        for (int j = -reach; j <= reach; ++j)
            copyAt(group, text, style, {x + static_cast<float>(i), y + static_cast<float>(j)},
                   outline.color());
    copyAt(group, text, style, {x, y}, main.color());
    return group;
}

void shineAnimation(Sprite& sprite) {
    shineCycle(Ref<Sprite>(sprite), 3000ms);
}
void shineAnimationSpotad(Sprite& sprite) {
    shineCycle(Ref<Sprite>(sprite), 5000ms);
}

}  // namespace gw
