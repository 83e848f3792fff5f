/*
 * Builds the short pictures that follow a hit: stains, spurts, debris, prize bursts and rings.
 * Each function adds its objects to the group it is given and leaves their end to a transition or
 * timer, so the caller has nothing to keep or clean up. Only a unique debris burst changes
 * anything outside the display, the attempt's burst counter.
 */
#include "launcher/hit_effects.h"

#include "engine/base/random.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "engine/display/transitions.h"
#include "world/attempt.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace gw {

using namespace std::chrono_literals;

void doSplat(engine::Group& group, engine::Vec2 at, engine::Random& decoration) {
    spreadStain(group, at, decoration);
    bloodSpurt(group, at);
}

void spreadStain(engine::Group& group, engine::Vec2 at, engine::Random& decoration) {
    const std::string stain =
        "sprites/bloodAnim/spred-" + std::to_string(decoration.uniformInt(1, 5)) + ".png";
    auto& spread = group.add<engine::Image>(stain, engine::Vec2{40, 40});
    spread.setPosition(at);
    spread.setAlpha(0.5f);
    // The wait counts too: the stain is removed 2000 ms after the hit.
    spread.transition({.y = at.y + 15, .alpha = 0, .time = 1500ms, .delay = 500ms}).then([&spread] {
        spread.removeSelf();
    });
}

void bloodSpurt(engine::Group& group, engine::Vec2 at) {
    // The sheet is 5 columns by 3 rows (1015 / 203 and 450 / 150), which gives the 15 frames
    // played below.
    const auto sheet =
        engine::ImageSheet::grid("sprites/bloodAnim/bloodAnim.png", {203, 150}, 15, {1015, 450});
    auto& spurt = group.add<engine::Sprite>(
        sheet, std::vector{engine::SpriteSequence{
                   .name = "bloodSplats", .count = 15, .time = 700ms, .loopCount = 1}});
    spurt.setPosition({at.x - 15, at.y + 35});
    spurt.setScale(0.5f);
    spurt.setAlpha(0.5f);
    spurt.play();
    // Equal to the sequence's time; change both together, or the spurt is cut short or its last
    // frame lingers.
    spurt.after(700ms, [&spurt] { spurt.setVisible(false); });
}

DebrisBurst& ParticlesAnim(engine::Group& group, Attempt& attempt, const Debris& debris, engine::Vec2 at,
                           bool unique) {
    // Raised before use: with the counter at 4, a picture "bone" gives the names "bone5" and
    // "boneptype5".
    const std::string number = unique ? std::to_string(++attempt.uniqueBursts) : std::string();
    auto& burst = group.add<DebrisBurst>(debris.picture + number, debris.picture + "ptype" + number);
    burstDebris(burst, debris, at);
    return burst;
}

namespace {
struct Picture {
    std::string path;
    engine::Vec2 size;
};

// One prize's pictures: `prize` flies to the middle of the stage, `value` to `valueTo`. An empty
// one is not drawn.
struct PrizeLook {
    Prize kind;
    std::optional<Picture> prize, value;
    engine::Vec2 valueTo;
};
const Picture kFortuneValue{"image/Fortune-Zombie.png", {28, 36}};
constexpr engine::Vec2 kStageMiddle{240, 160};
const std::array<PrizeLook, 5> kPrizes{{
    {Prize::coins, Picture{"image/power/gravewick-brains.png", {64, 61}}, std::nullopt, kStageMiddle},
    {Prize::fire, Picture{"image/power/gravewick-coins.png", {64, 63}}, kFortuneValue, {225, 175}},
    {Prize::hammer, Picture{"image/power/gravewick-hammer.png", {64, 63}}, kFortuneValue, {225, 175}},
    {Prize::tapDown, Picture{"image/power/gravewick-tap-saw.png", {64, 63}}, kFortuneValue, {225, 175}},
    {Prize::angel, std::nullopt, Picture{"image/dead-angle.png", {93, 62}}, kStageMiddle},
}};

// Starts at scale 0, so the picture comes out of `at` while it flies, and arrives at full size
// after 1000 ms.
engine::Image& grow(engine::Group& burst, const Picture& look, engine::Vec2 at, engine::Vec2 to,
                    float scale) {
    auto& picture = burst.add<engine::Image>(look.path, look.size);
    picture.setPosition(at);
    picture.setScale(0);
    picture.transition({.x = to.x, .y = to.y, .xScale = scale, .yScale = scale, .time = 1000ms});
    return picture;
}
}  // namespace

engine::Group& coinAnimcall(engine::Group& screen, Prize kind, engine::Vec2 at) {
    auto& burst = screen.add<engine::Group>();
    auto& ray = grow(burst, {"image/brain/ray-2.png", {154, 154}}, at, kStageMiddle, 1);
    auto& counterRay = grow(burst, {"image/brain/rays-1.png", {154, 154}}, at, kStageMiddle, 1);
    // One degree every 10 ms in opposite directions, about 200 degrees in the burst's life.
    burst.every(10ms, [&ray, &counterRay] {
        ray.setRotation(ray.rotation() + 1);
        counterRay.setRotation(counterRay.rotation() - 1);
    });
    const auto* row =
        std::find_if(kPrizes.begin(), kPrizes.end(), [kind](const PrizeLook& p) { return p.kind == kind; });
    // Prize::nothing has no row and shows the rays alone.
    if (row != kPrizes.end()) {
        if (row->prize) grow(burst, *row->prize, at, kStageMiddle, 1.5f);
        if (row->value) grow(burst, *row->value, at, row->valueTo, 1);
    }
    // Half of this is the flight; the pictures then stand for another 1000 ms. Removing the group
    // takes the rays and pictures with it.
    burst.after(2000ms, [&burst] { burst.removeSelf(); });
    return burst;
}

void spikPowerAnim(engine::Group& group, engine::Vec2 at, bool yellow) {
    const std::string picture = yellow ? "sprites/Yellow-ring.png" : "sprites/White-ring.png";
    for (int i = 0; i < 3; ++i) {
        auto& ring = group.add<engine::Image>(picture, engine::Vec2{151, 152});
        ring.setPosition(at);
        ring.setScale(0.1f);
        // The later rings wait hidden, or they would stand small at `at` through their delay. They
        // start at 0, 200 and 400 ms, and the last is gone at 1400 ms.
        ring.setVisible(i == 0);
        ring.transition({.xScale = 1, .yScale = 1, .alpha = 0, .time = 1000ms, .delay = i * 200ms})
            .onStart([&ring] { ring.setVisible(true); })
            .then([&ring] { ring.removeSelf(); });
    }
}

}  // namespace gw
