/*
 * Looks up a level's fixed note and builds it as one group: an optional dimmed backdrop, a box,
 * its centred lines and a swinging arrow. The backdrop flag also settles how the note ends:
 * without a backdrop a tap on the box removes the group, with one the removal is left to the
 * caller. The arrow's swing restarts itself after each move and stops once the arrow is gone.
 */
#include "menus/instructions.h"

#include "core/constants.h"
#include "core/popup_kit.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/display/transitions.h"

#include <string>
#include <vector>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color brown = Color::rgb255(84, 44, 14);

// The arrow swings between where it stands and `distance` points lower on the screen, whatever its
// rotation, until it is removed.
void bob(Image& arrow, Vec2 start, float distance, Millis step) {
    // The direction comes from the present position, so the arrow must be placed at start before
    // the first call. From y 110 with distance 10 it moves to 120, then back to 110.
    const bool atStart = arrow.position() == start;
    TransitionSpec move;
    move.y = atStart ? start.y + distance : start.y;
    move.time = step;
    arrow.transition(move).then([a = Ref<Image>(arrow), start, distance, step] {
        // The arrow may have been removed with its overlay before the move ends, so the reference
        // is tested first.
        if (a) bob(*a, start, distance, step);
    });
}

struct Instruction {
    bool backdrop;
    Vec2 box;
    Vec2 boxSize;
    std::vector<std::string> lines;
    float size;
    Vec2 arrow;
    float arrowRotation;
    float swing;
};

// The notes are static, so the returned pointer stays valid after the call; null means the level
// has none.
const Instruction* instructionOf(int level) {
    static const Instruction energy{
        false,
        {300, 120},
        {340, 90},
        {"It's Time To Use Energy!", "Each Level Costs 1 Energy.", "Complete The Level To Get Energy Back."},
        15,
        {300 + 170 - 30, 50},
        180,
        5};
    static const Instruction spike{
        true, {253.2f, 64}, {271, 84}, {"Select Free Match Saw Power", "To Help Beat Level."},
        16,   {155, 110},   0,         10};
    static const Instruction bigSaw{
        true, {253.2f, 64}, {271, 84}, {"Select Free Big Saw Power", "To Help Beat Level."},
        16,   {235, 110},   0,         10};
    static const Instruction skip{
        true, {253.2f, 64}, {271, 84}, {"Select Free Skip Power", "To Help Beat Level."},
        16,   {315, 110},   0,         10};
    switch (level) {
        case 6: return &energy;
        case 8: return &spike;
        case 12: return &bigSaw;
        case 22: return &skip;
        default: return nullptr;
    }
}

}  // namespace

Group* getLevelInstruction(Game&, Group& parent, int level) {
    const Instruction* in = instructionOf(level);
    if (!in) return nullptr;
    auto& overlay = parent.add<Group>();
    overlay.setAlpha(0);
    if (in->backdrop) {
        // Centred on x 240, the 600 points reach 60 past each side of a 480 wide screen.
        auto& back = overlay.add<Rectangle>(600.f, 320.f);
        back.setPosition({240, 160});
        back.setFillColor(kBlack);
        back.setAlpha(0.7f);
        swallowInput(back);
    }
    auto& box = overlay.add<Image>("image/instructions/massage-box.png", in->boxSize);
    box.setPosition(in->box);
    const float step = in->lines.size() == 3 ? 20.f : 18.f;
    // Centres the block of lines on the box: three lines at step 20 around y 120 stand at 100, 120
    // and 140; two at step 18 around 64 stand at 55 and 73.
    float y = in->box.y - step * static_cast<float>(in->lines.size() - 1) / 2;
    for (const std::string& line : in->lines) {
        auto& text = overlay.add<Text>(line, TextStyle{std::string(fontName), in->size, TextAlign::Center});
        text.setFillColor(brown);
        text.setPosition({in->box.x, y});
        y += step;
    }
    auto& arrow = overlay.add<Image>("image/instructions/arrow.png", Vec2{34, 46});
    arrow.setPosition(in->arrow);
    arrow.setRotation(in->arrowRotation);
    bob(arrow, in->arrow, in->swing, 400ms);
    if (!in->backdrop) {
        // The energy note goes when its box is tapped, and lets no touch through meanwhile.
        box.onTouch = [](TouchEvent&) { return true; };
        box.onTap = [o = Ref<Group>(overlay)](const TapEvent&) {
            if (o) o->removeSelf();
            return true;
        };
    }
    // The energy note can remove itself on a tap, so a caller keeping this pointer must not assume
    // the group still exists.
    return &overlay;
}

}  // namespace gw
