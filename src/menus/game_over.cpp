/*
 * Lays out a title and one button and keeps no handle to either; control leaves through the
 * button's callback, which plays the tap sound and then fades to the scene "menu" in 400 ms.
 */
#include "menus/game_over.h"

#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/display/text.h"
#include "engine/scenes/scene_manager.h"
#include "menus/menus.h"
#include "menus/pieces.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

GameOverScene::GameOverScene(Menus& menus) : game_(menus.game) {}

void GameOverScene::create(const SceneEvent&) {
    Group& v = view();
    picture(v, "bg.png", {240, 160}, Vec2{480, 320});
    auto& title = v.add<Text>("Game Over", TextStyle{std::string(fontName), 36, TextAlign::Center});
    title.setPosition({240, 130});
    v.add<GuardedButton>(ButtonLook{.label = "Menu", .picture = "image/quit/no.png", .centre = {240, 210}},
                         Guard::make(game_.runtime.scheduler(), std::nullopt), [this] {
                             // The callback reaches the game and the scene manager through this,
                             // so the button must not outlive the scene.
                             game_.playSound(Sound::tapSound);
                             scenes().gotoScene("menu", {.effect = Effect::Fade, .time = 400ms});
                         });
}

}  // namespace gw
