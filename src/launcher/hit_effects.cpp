#include "launcher/hit_effects.h"

#include "engine/base/random.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "engine/display/transitions.h"

#include <string>

namespace gw {

using namespace std::chrono_literals;

void doSplat(engine::Group& group, engine::Vec2 at, engine::Random& decoration) {
    const std::string stain =
        "sprites/bloodAnim/spred-" + std::to_string(decoration.uniformInt(1, 5)) + ".png";
    auto& spread = group.add<engine::Image>(stain, engine::Vec2{40, 40});
    spread.setPosition(at);
    spread.setAlpha(0.5f);
    spread.transition({.y = at.y + 15, .alpha = 0, .time = 1500ms, .delay = 500ms}).then([&spread] {
        spread.removeSelf();
    });

    const auto sheet =
        engine::ImageSheet::grid("sprites/bloodAnim/bloodAnim.png", {203, 150}, 15, {1015, 450});
    auto& spurt = group.add<engine::Sprite>(
        sheet, std::vector{engine::SpriteSequence{
                   .name = "bloodSplats", .count = 15, .time = 700ms, .loopCount = 1}});
    spurt.setPosition({at.x - 15, at.y + 35});
    spurt.setScale(0.5f);
    spurt.setAlpha(0.5f);
    spurt.play();
    spurt.after(700ms, [&spurt] { spurt.removeSelf(); });
}

void spikPowerAnim(engine::Group& group, engine::Vec2 at, bool yellow) {
    const std::string picture = yellow ? "sprites/Yellow-ring.png" : "sprites/White-ring.png";
    for (int i = 0; i < 3; ++i) {
        auto& ring = group.add<engine::Image>(picture, engine::Vec2{151, 152});
        ring.setPosition(at);
        ring.setScale(0.1f);
        ring.setVisible(i == 0);
        ring.transition({.xScale = 1, .yScale = 1, .alpha = 0, .time = 1000ms, .delay = i * 200ms})
            .onStart([&ring] { ring.setVisible(true); })
            .then([&ring] { ring.removeSelf(); });
    }
}

}  // namespace gw
