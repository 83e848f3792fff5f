#include "app/app.h"

#include "app/loading_menu.h"
#include "app/menu.h"
#include "core/constants.h"
#include "core/popup_openers.h"
#include "economy/screens.h"
#include "engine/scenes/scene_manager.h"

namespace gw {

App::App(engine::Runtime& runtime) : game_(runtime) {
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
    auto& scenes = game_.runtime.scenes();
    for (const char* name : {"loadingMenu", "menu"}) {
        game_.openers.add(name, [&scenes, name]() -> engine::Refusal {
            scenes.gotoScene(name);
            return std::nullopt;
        });
    }
    addPopupOpeners(game_);
    addEconomyOpeners(game_.openers, economy_);
    auto& hooks = game_.runtime.scriptHooks();
    hooks.openNames = [this] { return game_.openers.names(); };
    hooks.open = [this](std::string_view name, std::optional<int> level) {
        if (level) {
            if (*level < 1 || *level > totalLevel)
                return engine::Refusal("there is no level " + std::to_string(*level));
            game_.app.currLevel = *level;
            game_.app.currEpisode = tunnelOf(*level);
        }
        game_.consent.decline(game_);  // whatever is opened, the privacy screens would cover it
        return game_.openers.open(name);
    };
    hooks.popups = [this] { return game_.popups.names(); };
    hooks.attempt = [] { return std::string("null"); };
}

}  // namespace gw
