#include "app/app.h"

#include "app/loading_menu.h"
#include "engine/scenes/scene_manager.h"

namespace app {

App::App(engine::Runtime& runtime) : runtime_(runtime) {
    auto& scenes = runtime.scenes();
    scenes.add("loadingMenu", [] { return std::make_unique<LoadingMenu>(); });
    engine::SceneOptions options;
    options.effect = engine::Effect::CrossFade;
    scenes.gotoScene("loadingMenu", options);
}

}  // namespace app
