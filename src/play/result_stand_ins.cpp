/*
 * Builds the pause and result popups on one shared frame and wires their buttons to the ways out
 * of the level. Button callbacks run long after the opening function has returned, so they hold
 * the popup's group and the level as Refs and test them before use. The pause popup leaves the
 * attempt alive for Resume, while the result popup destroys the level as it opens and keeps only
 * what leave() needs.
 */
#include "play/result_stand_ins.h"

#include "core/events.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/physics/physics_world.h"
#include "play/level.h"
#include "world/attempt.h"
#include "world/level_outcome.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color kInk = Color::rgb255(57, 53, 42);
constexpr auto kRearm = 1000ms;

std::string_view popupName(ResultPopup popup) {
    switch (popup) {
        case ResultPopup::levelComplete: return "levelCompScreen";
        case ResultPopup::gameComplete: return "gameCompScreen";
        case ResultPopup::levelFail: return "levelFailScreen";
    }
    // Reached only by a value outside the named enumerators, which C++ allows an enum to hold; it
    // is treated as a fail.
    return "levelFailScreen";
}

std::string energyLine(EnergyFigure figure) {
    switch (figure) {
        case EnergyFigure::returned: return "Energy: +1";
        case EnergyFigure::lost: return "Energy: -1";
        case EnergyFigure::free:
        case EnergyFigure::freeLost: return "Energy: 0";
    }
    return {};
}

Popup frame(Game& game, std::string name, std::string title) {
    Popup popup(game, std::move(name));
    popup.backdrop(0.6f);
    popup.panel("image/pause/back_bg.png", {240, 165}, {398, 220});
    popup.titlePlate({240, 60});
    popup.title(std::move(title), 0.45f);
    return popup;
}

// The button closes the popup, then leaves the level (or what is left of the scene).
void exitButton(Popup& popup, Level& level, std::string label, float x, LevelExit exit) {
    // The popup is closed before the level is left, and each step is tested by itself: if the
    // group is already gone, the level is still left, and the other way round.
    popup.button({std::move(label), "image/quit/no.png", {x, 248}}, popup.guard(kRearm),
                 [group = Ref<Group>(popup.group()), level = Ref<Level>(level), exit, &game = popup.game()] {
                     if (group) game.popups.close(*group);
                     if (level) level->leave(exit);
                 });
}

}  // namespace

void openPauseStandIn(Level& level) {
    Game& game = level.game;
    Popup popup = frame(game, "pauseScreen", "Paused");
    popup.lines({fmt::format("Level {}", level.place.level)}, {16, kInk, 240, 150});
    // Shared by the Resume button and, through it, the back action. Physics is started before
    // Resume is sent, so the world is already running when the event goes out.
    auto resume = [group = Ref<Group>(popup.group()), &game] {
        if (group) game.popups.close(*group);
        game.runtime.physics().start();
        game.runtime.events().send(Resume{});
    };
    auto& resumeButton =
        popup.button({"Resume", "image/quit/yes.png", {140, 248}}, popup.guard(kRearm), resume);
    exitButton(popup, level, "Replay", 240, LevelExit::retry);
    exitButton(popup, level, "Levels", 340, LevelExit::selectLevel);
    // Back triggers the Resume button instead of calling `resume` directly, so it goes through the
    // same guard as a tap.
    popIn(popup.push([button = Ref<GuardedButton>(resumeButton)] {
        if (button) button->trigger();
    }));
}

void openResultStandIn(Level& level, const LevelOutcome& outcome) {
    Game& game = level.game;
    const bool won = outcome.popup != ResultPopup::levelFail;
    const std::string title =
        outcome.popup == ResultPopup::gameComplete
            ? std::string("Game Completed")
            : fmt::format("Level {} {}", level.place.level, won ? "Completed" : "Failed");
    Popup popup = frame(game, std::string(popupName(outcome.popup)), title);
    std::vector<std::string> lines{fmt::format("Score: {}", outcome.score),
                                   fmt::format("Best: {}", outcome.previousBestScore)};
    if (won) {
        lines.push_back(fmt::format("Stars: {} of 3", outcome.stars));
        // Gems replace the coins line: with 2 gems and 40 coins won, only "Gems: 2" is shown.
        // Without gems it reads "Coins: 40 x 2", the coin figure itself not being doubled here.
        if (outcome.gemsWon > 0)
            lines.push_back(fmt::format("Gems: {}", outcome.gemsWon));
        else
            lines.push_back(fmt::format("Coins: {} x 2", outcome.coinsWon));
    }
    lines.push_back(energyLine(outcome.energyFigure));
    popup.lines(lines, {14, kInk, 240, 112, 22});
    if (outcome.popup == ResultPopup::gameComplete) {
        exitButton(popup, level, "Menu", 240, LevelExit::menu);
    } else {
        exitButton(popup, level, "Retry", 180, LevelExit::retry);
        exitButton(popup, level, "Levels", 300, LevelExit::selectLevel);
    }
    // The back action leads to level selection for every outcome, also after the game is
    // completed, where the popup's only button leads to the menu.
    Group& group = popup.push([&game, group = Ref<Group>(popup.group()), level = Ref<Level>(level)] {
        if (group) game.popups.close(*group);
        if (level) level->leave(LevelExit::selectLevel);
    });
    // The popup ends the attempt as it opens.
    game.runtime.physics().pause();
    game.playSound(won ? Sound::levelCompleteSound : Sound::levelFailSound);
    // Must come after the popup is filled, since the title reads level.place. From here on the
    // callbacks reach the level only through their Refs.
    level.destroy();
    popIn(group, won ? 200ms : 500ms);
}

}  // namespace gw
