#include "way_home.h"

#include "app/app.h"
#include "core/game.h"
#include "engine/scenes/scene_manager.h"

#include <fmt/format.h>

#include <chrono>

namespace endure {

using namespace std::chrono;

namespace {

constexpr milliseconds kStepPause = 1500ms;  // after each step on the way home

// The way a player takes out of a popup whose back key keeps them where they are: the pause
// screen's back key resumes play (and in play it pauses again), so the way out of a level is its
// level-selection button, and the quit confirmation's Yes.
std::optional<std::string> buttonOutOf(std::string_view popup) {
    if (popup == "pauseScreen") return "image/pause/levelselect.png";
    if (popup == "onQuitGame") return "Yes";
    return std::nullopt;
}

}  // namespace

bool atTheMap(drive::Session& s) {
    auto& scenes = s.runtime().scenes();
    return scenes.sceneName(engine::SceneSlot::Current) == "menu" &&
           scenes.sceneName(engine::SceneSlot::Overlay).empty() && !scenes.busy() &&
           s.app().game().popups.empty();
}

std::optional<int> wayHome(drive::Session& s) {
    for (int steps = 0; steps <= kMostWayHomeSteps; ++steps) {
        if (atTheMap(s)) return steps;
        const auto popups = s.app().game().popups.names();
        const auto button = popups.empty() ? std::nullopt : buttonOutOf(popups.back());
        if (!button || s.run(drive::TapNamed{*button})) s.backKey();
        s.runFor(kStepPause);
        s.runtime().cancelExitRequest();  // the quit alert's yes is a way out, not a dead end
    }
    return std::nullopt;
}

std::string whereItIs(drive::Session& s) {
    auto& scenes = s.runtime().scenes();
    std::string popups;
    for (const std::string& name : s.app().game().popups.names()) popups += " " + name;
    return fmt::format("scene {}, overlay {}, popups:{}", scenes.sceneName(engine::SceneSlot::Current),
                       scenes.sceneName(engine::SceneSlot::Overlay), popups.empty() ? " none" : popups);
}

}  // namespace endure
