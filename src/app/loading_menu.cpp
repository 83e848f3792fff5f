#include "app/loading_menu.h"

#include "core/constants.h"
#include "core/game.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace gw {

using namespace engine;

void LoadingMenu::create(const SceneEvent&) {
    auto& back = view().add<Rectangle>(480.f, 320.f);
    back.setPosition({240, 160});
    back.setFillColor(Color::rgb255(0x17, 0x42, 0x58));
    auto& loading = view().add<Text>("Loading...", TextStyle{std::string(fontName), 17, TextAlign::Center});
    loading.setPosition({240, 150});
    loading.setFillColor(Color::rgb255(91, 55, 8));
}

void LoadingMenu::show(Phase phase, const SceneEvent&) {
    if (phase != Phase::Did) return;
    game_.runtime.scheduler().after(
        700ms, [this] { scenes().gotoScene("menu", {.effect = Effect::CrossFade}); }, lifetime());
}

}  // namespace gw
