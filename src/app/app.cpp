/*
 * Wires the game together on a runtime. The constructor registers the scenes by name, fills the
 * openers and script hooks, and only then asks for the loading scene, since gotoScene finds scenes
 * by those names. The editor's Play reaches playTrial, which sends the level scene a LevelTrial
 * carrying the file and its pop-up callbacks; these either replay the file or go back to the
 * editor.
 */
#include "app/app.h"

#include "app/loading_menu.h"
#include "core/constants.h"
#include "core/popup_kit.h"
#include "core/popup_openers.h"
#include "economy/screens.h"
#include "editor/trial_popups.h"
#include "engine/base/log.h"
#include "engine/scenes/scene_manager.h"
#include "menus/boost.h"
#include "menus/screens.h"
#include "play/level.h"
#include "results/openers.h"
#include "social/screens.h"
#include "world/level_outcome.h"

namespace gw {

using namespace std::chrono_literals;

// Members are built in the order the header declares them, whatever is written here, so game_ and
// economy_ exist by the time levelPlay_ takes them. Declaring levelPlay_ above them would hand it
// unbuilt objects.
App::App(engine::Runtime& runtime)
    : game_(runtime), levelPlay_(game_, economy_, [this](engine::Group& view) { drawTipCard(game_, view); }) {
    registerScenes();
    hookScripts();
    editor_.playFile = [this](const std::filesystem::path& file) { playTrial(file); };
    runtime.scenes().gotoScene("loadingMenu", {.effect = engine::Effect::CrossFade});
}

App::~App() {
    // The body runs before any member is destroyed, which is why the scenes are closed here and
    // not left to a member's destructor.
    game_.runtime.scenes().closeAll();
}

void App::registerScenes() {
    auto& scenes = game_.runtime.scenes();
    scenes.add("loadingMenu", [this] { return std::make_unique<LoadingMenu>(game_); });
    levelPlay_.registerScenes(scenes);
    registerEconomyScenes(scenes, economy_);
    registerMenuScenes(scenes, menus_);
    registerSocialScenes(scenes, social_, economy_);
    registerEditorScenes(scenes, editor_);
}

engine::Expected<void, std::string> App::openEditor(std::optional<int> level) {
    if (level) {
        // A failed load returns before the scene change, so the player stays where they were; the
        // lines of a successful one are only logged.
        auto dropped = editor_.load(*level);
        if (!dropped) return engine::unexpected(dropped.error());
        for (const std::string& line : *dropped) engine::log("editor: level {}: {}", *level, line);
    }
    game_.runtime.scenes().gotoScene("createLevel");
    return {};
}

void App::playTrial(const std::filesystem::path& file) {
    auto& scenes = game_.runtime.scenes();
    // The pop-up callbacks below copy these actions, because they run long after this call has
    // returned.
    const TrialActions actions{
        .retry = [this, file] { playTrial(file); },
        .edit =
            [&scenes] { scenes.gotoScene("createLevel", {.effect = engine::Effect::Fade, .time = 400ms}); }};
    // A new level is played in the tunnel of its theme; an edited one in its own.
    const int tunnel = editor_.document.settings.theme.value_or(1);
    // Without a level number the trial takes the first level of its tunnel: tunnel 1 gives (1 - 1)
    // * totalLevelPerEdpi + 1 = 1, and tunnel 2 gives totalLevelPerEdpi + 1.
    LevelTrial trial{.file = file,
                     .level = editor_.level.value_or((tunnel - 1) * totalLevelPerEdpi + 1),
                     .returnScene = "createLevel",
                     .popups = {.pause = [this, actions] { popIn(trialPause(game_, actions)); },
                                .result =
                                    [this, actions](const LevelOutcome& outcome) {
                                        const bool won = outcome.popup != ResultPopup::levelFail;
                                        popIn(trialResult(game_, won, outcome.score, outcome.stars, actions));
                                    }}};
    scenes.gotoScene("level", {.effect = engine::Effect::Fade, .time = 400ms, .params = std::move(trial)});
}

void App::hookScripts() {
    auto& scenes = game_.runtime.scenes();
    // Capturing the bare pointer is enough, as string literals last for the whole program.
    for (const char* name : {"loadingMenu", "loading", "level"}) {
        game_.openers.add(name, [&scenes, name]() -> engine::Refusal {
            scenes.gotoScene(name);
            return std::nullopt;
        });
    }
    addPopupOpeners(game_);
    addEconomyOpeners(game_.openers, economy_);
    addMenuOpeners(game_.openers, menus_);
    addResultOpeners(game_);
    addSocialOpeners(game_.openers, social_, economy_);
    addEditorOpeners(game_.openers, editor_);
    auto& hooks = game_.runtime.scriptHooks();
    hooks.openNames = [this] { return game_.openers.names(); };
    hooks.open = [this](std::string_view name, std::optional<int> level) {
        if (level) {
            // Checked before anything is stored, so a refused level leaves currLevel, currEpisode
            // and the consent state as they were.
            if (*level < 1 || *level > totalLevel)
                return engine::Refusal("there is no level " + std::to_string(*level));
            game_.app.currLevel = *level;
            game_.app.currEpisode = tunnelOf(*level);
        }
        game_.consent.decline(game_);  // whatever is opened, the privacy screens would cover it
        return game_.openers.open(name);
    };
    hooks.startLevel = [this](int level) {
        game_.consent.decline(game_);
        return startLevelAsPlay(game_, level);
    };
    hooks.levelEntered = [&scenes] {
        return scenes.sceneName(engine::SceneSlot::Current) == "level" && !scenes.busy();
    };
    hooks.popups = [this] { return game_.popups.names(); };
    levelPlay_.hookScripts(hooks);
}

}  // namespace gw
