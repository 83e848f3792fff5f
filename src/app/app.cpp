#include "app/app.h"

#include "app/loading_menu.h"
#include "app/menu.h"
#include "economy/screens.h"
#include "engine/scenes/scene_manager.h"

namespace gw {

App::App(engine::Runtime& runtime, Services services) : game_(runtime, services) {
    registerScenes();
    hookScripts();
    runtime.scenes().gotoScene("loadingMenu", {.effect = engine::Effect::CrossFade});
}

void App::registerScenes() {
    auto& scenes = game_.runtime.scenes();
    scenes.add("loadingMenu", [this] { return std::make_unique<LoadingMenu>(game_); });
    scenes.add("menu", [this] { return std::make_unique<Menu>(game_); });
    registerEconomyScenes(scenes, economy_);
}

void App::hookScripts() {
    auto& hooks = game_.runtime.scriptHooks();
    hooks.popups = [this] { return game_.popups.names(); };
    addCoreOpeners(openers_);
    addEconomyOpeners(openers_, economy_);
    for (const char* scene : {"loadingMenu", "menu"})
        openers_.add(scene, [scene](Game& game) -> engine::Refusal {
            game.runtime.scenes().gotoScene(scene);
            return std::nullopt;
        });
    hooks.openNames = [this] { return openers_.names(); };
    hooks.open = [this](std::string_view name, std::optional<int> level) {
        return openers_.open(game_, name, level);
    };
    hooks.attempt = [] { return std::string("null"); };
}

}  // namespace gw
