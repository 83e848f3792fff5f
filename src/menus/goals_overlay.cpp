/*
 * Builds a scrolling list of goal tiles over a dimmed backdrop. The goals are read from the player
 * database and filtered while the view is created, so a later change in the database does not show
 * in a list already built. The open tiles are laid first, and the y they return decides where the
 * completed heading and tiles start. Tiles are drawn in their own unscaled points and then shrunk
 * as a group.
 */
#include "menus/goals_overlay.h"

#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/base/format.h"
#include "engine/display/bitmap_text.h"
#include "engine/display/shapes.h"
#include "engine/scenes/scene_manager.h"
#include "engine/widgets/scroll_view.h"
#include "menus/menus.h"
#include "menus/pieces.h"

#include <fmt/format.h>

#include <algorithm>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kHiddenPriority = 11;  // goals of this priority are counted but never listed
constexpr Color ink = Color::rgb255(84, 44, 14);
// The list: two tiles of 210 by 62 a row, drawn smaller to stand clear of the parchment's edges.
constexpr float kTileScale = 0.68f, kTileWidth = 210 * kTileScale, kTileHeight = 62 * kTileScale;
// With tiles 142.8 wide and a gap of 6 the list is 291.6 wide, so its left edge falls at 94.2 and
// it stays centred on x 240 if the tile scale changes.
constexpr float kGap = 6, kListWidth = 2 * kTileWidth + kGap, kListHeight = 184;
constexpr Vec2 kListTopLeft{240 - kListWidth / 2, 82};

bool listed(const GoalRecord& goal) {
    return goal.definition.priority != kHiddenPriority;
}

// A reward plate: the icon and the amount, in the tile's own points, `dx` left of the first place.
void reward(Group& tile, const char* icon, Vec2 iconSize, int amount, float dx = 0) {
    // At dx 0 the plate spans x 38 to 94; at dx 62 it spans -24 to 32, so two plates stand side by
    // side with 6 points between them.
    picture(tile, "image/goal/coins-back.png", {66 - dx, 16}, Vec2{56, 20});
    picture(tile, icon, {46 - dx, 16}, iconSize);
    label(tile, formatNumber(amount, 0), 11, {72 - dx, 16}, kWhite);
}

}  // namespace

// Filtering keeps the order in which the database hands the goals over; nothing is sorted here.
GoalList listedGoals(PlayerDb& db) {
    GoalList out;
    std::ranges::copy_if(db.openGoals(), std::back_inserter(out.open), listed);
    std::ranges::copy_if(db.completedGoals(), std::back_inserter(out.completed), listed);
    return out;
}

GoalsOverlay::GoalsOverlay(Menus& menus, bool earlierLayout) : game_(menus.game), earlier_(earlierLayout) {}

void GoalsOverlay::create(const SceneEvent&) {
    scenes().removeHidden();
    Group& v = view();
    auto& back = v.add<Rectangle>(480.f, 320.f);
    back.setPosition({240, 160});
    back.setFillColor(kBlack);
    back.setAlpha(0.9f);
    swallowInput(back);
    swallowInput(picture(v, "image/setting/back-bg.png", {240, 170}, Vec2{329, 251}));
    picture(v, "image/pause/title.png", {240, 50}, Vec2{161, 53});
    auto& title = v.add<BitmapText>(std::string(titleFont), "Goals", TextAlign::Center);
    title.setScale(fitScale(title.width(), 0.5f, 105));
    title.setPosition({240, earlier_ ? 46.f : 44.f});

    ScrollViewStyle style;
    style.size = {kListWidth, kListHeight};
    style.horizontalScrollDisabled = true;
    style.isBounceEnabled = true;
    style.bottomPadding = 8;
    auto& scroll = v.add<ScrollView>(style);
    scroll.setPosition(kListTopLeft);
    // The mask is narrowed by 291.6 / 460, about 0.63, and centred on the list, so it follows the
    // list's width.
    scroll.setMask("image/goal/maskImage2.png", {kListWidth / 460, 1}, {kListWidth / 2, kListHeight / 2});
    Group& list = scroll.content();

    const GoalList goals = listedGoals(game_.db);
    // Three open goals fill two rows of 48.16, so y becomes 100.32 and the completed tiles start
    // at 138.32. With no open goals y stays 4 and the heading moves to the top.
    float y = layTiles(list, goals.open, 4, false);
    if (!goals.completed.empty()) {
        picture(list, "image/goal/goal-complete.png", {kListWidth / 2, y + 17}, Vec2{170, 34});
        auto& heading = list.add<BitmapText>(std::string(btnfont), "Completed", TextAlign::Center);
        heading.setScale(fitScale(heading.width(), 0.5f, 140));
        heading.setPosition({kListWidth / 2, y + 15});
        layTiles(list, goals.completed, y + 38, true);
    }

    v.add<GuardedButton>(
        ButtonLook{
            .label = {}, .picture = "image/levelcomp/close.png", .centre = {392, 58}, .size = {41, 40}},
        Guard::make(game_.runtime.scheduler(), std::nullopt), [this] { close(); });
}

float GoalsOverlay::layTiles(Group& list, const std::vector<GoalRecord>& goals, float top, bool completed) {
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const GoalRecord& goal = goals[i];
        auto& tile = list.add<Group>();
        const float column = i % 2 == 0 ? 0.f : kTileWidth + kGap;
        // The integer division puts goals 2 and 3 both in row 1, one in each column.
        const float row = static_cast<float>(i / 2) * (kTileHeight + kGap);
        // A tile is placed by its centre, hence the half sizes: goal 3 stands at x 220.2 and 69.24
        // below top.
        tile.setPosition({column + kTileWidth / 2, top + row + kTileHeight / 2});
        tile.setScale(kTileScale);
        picture(tile, "image/goal/bg-box-2.png", {0, 0}, Vec2{210, 62});
        picture(tile, fmt::format("image/goal/goalIcon{}.png", goal.id), {-74, 0}, Vec2{44, 44});
        // Completed tiles keep room for the tick; open ones for the reward below the name.
        const float nameWidth = completed ? 110.f : 140.f;
        auto& name = tile.add<Text>(goal.definition.goalName,
                                    TextStyle{std::string(fontName), 12, TextAlign::Left}, nameWidth);
        name.setFillColor(ink);
        // Anchored at its left edge, the name starts at x -48 whatever its length. A completed
        // name 110 wide ends at 62, short of the tick, which begins at 68.
        name.setAnchor({0, 0.5f});
        name.setPosition({-48, completed ? 0.f : -8.f});
        if (completed) {
            picture(tile, "image/goal/goal_done.png", {82, earlier_ ? 8.f : 0.f}, Vec2{28, 28});
        } else {
            // The gems stand in the coins' place when the goal pays none, else beside them.
            const bool coins = goal.definition.coins > 0;
            if (coins) reward(tile, "image/goal/coins.png", {18, 19}, goal.definition.coins);
            if (goal.definition.gems > 0)
                reward(tile, "image/goal/gems.png", {19, 18}, goal.definition.gems, coins ? 62.f : 0.f);
        }
    }
    // Rounded up so that a last row with one tile counts in full; an empty list gives 0 rows and
    // returns top unchanged.
    const auto rows = static_cast<float>((goals.size() + 1) / 2);
    return top + rows * (kTileHeight + kGap);
}

void GoalsOverlay::close() {
    game_.playSound(Sound::tapSound);
    scenes().hideOverlay();
}

}  // namespace gw
