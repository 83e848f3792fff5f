#include "app/app.h"

#include "app/loading_menu.h"
#include "app/menu.h"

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
}

void App::hookScripts() {
    auto& hooks = game_.runtime.scriptHooks();
    hooks.popups = [] { return std::vector<std::string>{}; };
    hooks.attempt = [] { return std::string("null"); };
}

}  // namespace gw
