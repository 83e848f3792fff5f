/*
 * Builds the pause and result popups of a level being tried out. Both start from the same panel,
 * and their buttons run callbacks made by closing(), which takes the popup down, starts physics
 * and then does the button's own work. The callbacks outlive the Popup builder, so they hold a Ref
 * to its group instead.
 */
#include "editor/trial_popups.h"

#include "core/events.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/physics/physics_world.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color kInk = Color::rgb255(69, 70, 69);

// The panel with its title; the buttons stand on its middle line, each with its word beneath.
Popup trialPanel(Game& game, std::string name, std::string title) {
    Popup popup(game, std::move(name));
    popup.backdrop(0.7f);
    popup.panel("image/pause/back_bg.png", {240, 160}, {398, 173});
    popup.titlePlate({240, 82}, "image/pause/title.png", {161, 53});
    popup.title(std::move(title), 0.5f);
    return popup;
}

// One x serves the button and its word 40 beneath. The pause uses 150, 240 and 330, the result 195
// and 285, so both rows are centred on 240.
void trialButton(Popup& popup, const char* picture, const char* word, float x, std::function<void()> action) {
    popup.button({"", picture, {x, 165}}, popup.guard(std::nullopt), std::move(action));
    popup.text(word, 11, kInk, {x, 205});
}

// Closes the popup, then acts.
std::function<void()> closing(Game& game, const Ref<Group>& group, std::function<void()> then) {
    return [&game, group, then = std::move(then)] {
        // The group is tested in case it has already gone. Physics starts before `then` on every
        // route, so Edit and Retry don't leave the world stopped either; an empty `then` just
        // closes.
        if (group) game.popups.close(*group);
        game.runtime.physics().start();
        if (then) then();
    };
}

}  // namespace

Group& trialPause(Game& game, TrialActions actions) {
    Popup popup = trialPanel(game, "trialPause", "Paused");
    const Ref<Group> group(popup.group());
    auto resume = closing(game, group, [&game] { game.runtime.events().send(Resume{}); });
    trialButton(popup, "image/pause/levelselect.png", "Edit", 150, closing(game, group, actions.edit));
    trialButton(popup, "image/pause/replay.png", "Retry", 240, closing(game, group, actions.retry));
    trialButton(popup, "image/pause/play.png", "Resume", 330, resume);
    // push gets the same action as the Resume button.
    return popup.push(resume);
}

Group& trialResult(Game& game, bool won, int score, int stars, TrialActions actions) {
    Popup popup = trialPanel(game, "trialResult", won ? "Won" : "Lost");
    const Ref<Group> group(popup.group());
    // A lost attempt ignores the score and stars passed in.
    popup.text(won ? fmt::format("Score {}   Stars {}", score, stars) : std::string("Zombies Still Stand"),
               13, kInk, {240, 122});
    trialButton(popup, "image/pause/levelselect.png", "Edit", 195, closing(game, group, actions.edit));
    trialButton(popup, "image/pause/replay.png", "Retry", 285, closing(game, group, actions.retry));
    // A finished attempt has nothing to resume, so push gets Edit here. The action is copied into
    // both closures, which is why it isn't moved into the first.
    return popup.push(closing(game, group, actions.edit));
}

}  // namespace gw
