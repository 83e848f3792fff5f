#include "app/app.h"

#include "app/level_stand_in.h"
#include "app/loading_menu.h"
#include "economy/screens.h"
#include "engine/scenes/scene_manager.h"
#include "menus/boost.h"
#include "menus/screens.h"

namespace gw {

App::App(engine::Runtime& runtime, Services services) : game_(runtime, services) {
    registerScenes();
    hookScripts();
    runtime.scenes().gotoScene("loadingMenu", {.effect = engine::Effect::CrossFade});
}

void App::registerScenes() {
    auto& scenes = game_.runtime.scenes();
    scenes.add("loadingMenu", [this] { return std::make_unique<LoadingMenu>(game_); });
    scenes.add("loading", [this] { return std::make_unique<LoadingStandIn>(game_); });
    scenes.add("level", [this] { return std::make_unique<LevelStandIn>(game_); });
    registerMenuScenes(scenes, menus_);
    registerEconomyScenes(scenes, economy_);
}

void App::hookScripts() {
    auto& hooks = game_.runtime.scriptHooks();
    hooks.popups = [this] { return game_.popups.names(); };
    addCoreOpeners(openers_);
    addEconomyOpeners(openers_, economy_);
    addMenuOpeners(openers_, menus_);
    for (const char* scene : {"loadingMenu", "loading", "level"})
        openers_.add(scene, [scene](Game& game) -> engine::Refusal {
            game.runtime.scenes().gotoScene(scene);
            return std::nullopt;
        });
    hooks.openNames = [this] { return openers_.names(); };
    hooks.open = [this](std::string_view name, std::optional<int> level) {
        return openers_.open(game_, name, level);
    };
    hooks.startLevel = [this](int level) { return startLevelAsPlay(game_, level); };
    hooks.levelEntered = [this] {
        auto& scenes = game_.runtime.scenes();
        return scenes.sceneName(engine::SceneSlot::Current) == "level" && !scenes.busy();
    };
    hooks.attempt = [] { return std::string("null"); };
}

}  // namespace gw
