/*
 * Builds two popups from the popup kit and returns each one already pushed. Their buttons may be
 * tapped after the attempt has ended, so each callback holds a watch on the attempt's lifetime and
 * a reference to the popup's group that can be tested. Once the attempt is gone, a button closes
 * its popup and does nothing to the level.
 */
#include "play/level_popups.h"

#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/physics/physics_world.h"
#include "play/level.h"
#include "play/level_buttons.h"
#include "play/power_buttons.h"
#include "world/attempt.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color ink = Color::rgb255(44, 31, 0);
// Given to the guard of both quit buttons; the free power's button passes no time at all.
constexpr Millis rearm = 1000ms;
constexpr int givenUpTarget = 50;

}  // namespace

Group& quitConfirmation(Level& level) {
    Game& game = level.game;
    Popup popup(game, "onQuitGame");
    popup.backdrop(0.5f);
    popup.panel("image/pause/back_bg.png", {240, 160}, {398, 173});
    popup.titlePlate({240, 75});
    popup.title("Quit Game?", 0.5f);
    popup.lines({"Exiting Game Will Use 1 Energy", "Do You Still Want to Quit?"}, {12, ink, 240, 125});
    const Ref<Group> group(popup.group());
    const auto live = level.attempt().lifetime().watch();
    popup.button({"Yes", "image/quit/yes.png", {200, 195}}, popup.guard(rearm), [&game, &level, group, live] {
        // Tested before `level` is used: with the attempt gone, that reference may no longer point
        // to a level.
        if (live.expired()) {
            if (group) game.popups.close(*group);
            return;
        }
        // The goal is counted before leave(), which tears the attempt down.
        level.attempt().countGoal(&GoalData::energyCount, givenUpTarget, Goal::attemptsGivenUp);
        if (group) game.popups.close(*group);
        level.leave(LevelExit::retry);
    });
    popup.button({"No", "image/quit/no.png", {290, 195}}, popup.guard(rearm), [&game, &level, group, live] {
        if (group) game.popups.close(*group);
        if (live.expired()) return;
        // Undoes what the retry tap did: the stopped physics, the raised pauseFlag and the resting
        // button.
        game.runtime.physics().start();
        level.attempt().pauseFlag = false;
        level.buttons().retry().setActive(true);
    });
    return popup.push();
}

Group& freePowerPopup(Level& level, Power power) {
    Game& game = level.game;
    // Every power but the spike is handled as the big saw here, in the text and in the count.
    const bool spike = power == Power::spike;
    const std::string name = spike ? "Match" : "Big Saw";
    Popup popup(game, "extraPower");
    popup.backdrop(0.5f);
    popup.panel("image/pause/back_bg.png", {240, 160}, {398, 173});
    popup.titlePlate({240, 75});
    popup.title("Free Power", 0.5f);
    popup.lines({name + " Power", "We've Added A Free " + name + " Power", "To Help Beat The Level Faster!"},
                {12, ink, 240, 115});
    const Ref<Group> group(popup.group());
    const auto live = level.attempt().lifetime().watch();
    popup.button({"OK, GREAT", "image/quit/yes.png", {240, 200}, {110, 50}}, popup.guard(std::nullopt),
                 [&game, &level, group, live, power, spike] {
                     // The work runs 200 ms after the tap, so the lifetime and the lock are tested
                     // inside the delayed call, when the unit is really added.
                     later(game, 200ms, [&game, &level, group, live, power, spike] {
                         if (group) game.popups.close(*group);
                         if (live.expired() || level.powers().locked(power)) return;
                         // The count goes up before TrayChanged is sent, so a listener that reads
                         // it sees the new number.
                         ++level.attempt().powers.of(spike ? SawKind::spike : SawKind::bigSaw);
                         level.attempt().events().send(TrayChanged{});
                     });
                 });
    return popup.push();
}

}  // namespace gw
