/*
 * Builds the powers help popup and runs the pause button's pulse. The popup takes its rows from a
 * fixed table and is pushed on the stack once complete. The pulse is a chain of transitions in
 * which each step starts the next; only the handle of the step under way is kept, so cancelling
 * that one ends the chain.
 */
#include "launcher/powers_help.h"

#include "core/game.h"
#include "core/popup_kit.h"
#include "world/attempt.h"

#include <algorithm>
#include <array>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

struct HelpRow {
    const char* picture;
    const char* text;
};
// In the order the powers unlock: a list of n powers shows the first n rows.
constexpr std::array<HelpRow, 3> helpRows{{
    {"image/boosts/Match-Power.png", "Kills All Same Type Of Zombies."},
    {"image/boosts/Big-power.png", "Kill All Zombies & Destroy All Objects."},
    {"image/boosts/Skip-power.png", "Skip The Level."},
}};

constexpr Vec2 panelCentre{240, 160};
constexpr Vec2 panelSize{343, 260};
constexpr float tileX = 135;
constexpr float firstRowY = 100;
constexpr float rowStep = 68;
constexpr Color rowInk = Color::rgb255(64, 64, 64);  // dark grey on the parchment

constexpr float pulseScale = 1.2f;
constexpr Millis pulseStep = 300ms;
constexpr Millis pulseRest = 1000ms;
constexpr int pulseSteps = 5;

}  // namespace

Group& showHelp(Game& game, const std::vector<Power>& shown) {
    Popup popup(game, "showHelp");
    popup.backdrop(0.8f);
    swallowInput(popup.panel("image/boosts/bg.png", panelCentre, panelSize));
    const float top = panelCentre.y - panelSize.y / 2;
    popup.titlePlate({panelCentre.x, top + 4}, "image/miniShopScreen/coins-header.png", {111, 53});
    // The plate carries a coin at its left: the title stands in the room beside it.
    auto& title = popup.title("Powers", 0.6f);
    title.setX(title.x() + 12);

    // The smaller count wins, so a longer list cannot read past the table. Rows stand at y 100,
    // 168 and 236.
    const std::size_t rows = std::min(shown.size(), helpRows.size());
    for (std::size_t k = 0; k < rows; ++k) {
        const float y = firstRowY + rowStep * static_cast<float>(k);
        popup.picture("image/boosts/power-bg.png", {tileX, y}, Vec2{61, 63});
        popup.picture(helpRows[k].picture, {tileX, y}, Vec2{48, 49});
        auto& text = popup.text(helpRows[k].text, 12, rowInk, {tileX + 35, y + 5}, {}, 150);
        text.setStyle({text.style().font, text.style().size, TextAlign::Left});
        text.setAnchor({0, 0.5f});
        // The table's last row takes no divider. The picture is 2 wide and 265 tall, so the
        // quarter turn lays it flat.
        if (k + 1 < helpRows.size()) {
            auto& line = popup.picture("image/shopScreen/Bg_line.png", {panelCentre.x, y + 34}, Vec2{2, 265});
            line.setRotation(90);
        }
    }

    Group& group = popup.group();
    popup.button({.label = {},
                  .picture = "image/levelcomp/close.png",
                  .centre = {panelCentre.x + panelSize.x / 2 - 8, top + 10},
                  .size = {41, 40}},
                 popup.guard(500ms), [&game, group = Ref<Group>(group)] {
                     if (group) game.popups.close(*group);
                 });
    return popup.push();
}

void PauseButtonPulse::start(DisplayObject& button) {
    stop();
    cycle(Ref<DisplayObject>(button), 0);
}

// Steps 0 to 3 scale to 1.2, 1, 1.2 and 1 in 300 ms each; step 4 waits 1000 ms and runs 300 ms
// unchanged. The scales are absolute, so a restart on an enlarged button does not add to it.
void PauseButtonPulse::cycle(const Ref<DisplayObject>& button, int step) {
    if (!button || attempt_.ended()) return;
    // Asked only at step 0, so a cycle once begun still brings the button back to scale 1.
    if (step == 0 && attempt_.saws.attempts() != 0) return;
    TransitionSpec move{.time = pulseStep};
    if (step < pulseSteps - 1) {
        const float scale = step % 2 == 0 ? pulseScale : 1.0f;
        move.xScale = scale;
        move.yScale = scale;
    } else {
        move.delay = pulseRest;  // the rest: a step that changes nothing
    }
    step_ = attempt_.game.runtime.transitions().to(*button, move, attempt_.lifetime());
    step_.then([this, button, step] { cycle(button, (step + 1) % pulseSteps); });
}

}  // namespace gw
