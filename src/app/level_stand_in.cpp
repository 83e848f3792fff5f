/*
 * Two plain scenes that lead from "loading" to "level" and back out to "selectLevel". The first
 * moves on by a timer; the second leaves through back(), shared by its button and the back key.
 * BackKeyFlag is false from the moment the second is fully shown until it starts to hide.
 */
#include "app/level_stand_in.h"

#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/scenes/scene_manager.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {
Text& line(Group& view, std::string text, float size, Vec2 centre) {
    auto& t = view.add<Text>(std::move(text), TextStyle{std::string(fontName), size, TextAlign::Center});
    t.setPosition(centre);
    return t;
}
}  // namespace

void LoadingStandIn::create(const SceneEvent&) {
    auto& back = view().add<Image>("image/loading/back.png", Vec2{480, 320});
    back.setPosition({240, 160});
    line(view(), "Loading...", 17, {240, 150});
}

void LoadingStandIn::show(Phase phase, const SceneEvent&) {
    // Waiting for Did starts the 1500 ms once the scene has arrived, so the transition takes
    // nothing from it.
    if (phase != Phase::Did) return;
    game_.runtime.scheduler().after(
        1500ms, [this] { scenes().gotoScene("level"); }, lifetime());
}

void LevelStandIn::create(const SceneEvent&) {
    // The backdrop follows the tunnel, not the level: where tunnelOf gives 2, bg_2.png is loaded.
    auto& scenery = view().add<Image>(fmt::format("image/themes/bg_{}.png", tunnelOf(game_.app.currLevel)),
                                      Vec2{480, 320});
    scenery.setPosition({240, 160});
    line(view(), fmt::format("Level {}", game_.app.currLevel), 28, {240, 130});
    ButtonLook look;
    look.label = "Back";
    look.picture = "image/quit/no.png";
    look.centre = {240, 200};
    view().add<GuardedButton>(look, Guard::make(game_.runtime.scheduler(), std::nullopt), [this] { back(); });
}

void LevelStandIn::show(Phase phase, const SceneEvent&) {
    if (phase != Phase::Did) return;
    game_.app.BackKeyFlag = false;
    game_.runtime.input().onKey(
        [this](const KeyEvent& e) {
            // Acting on the release alone makes one press and release call back() once; other keys
            // are reported as not handled.
            if (e.key != Key::Back || e.phase != KeyPhase::Up) return false;
            back();
            return true;
        },
        lifetime());
}

void LevelStandIn::hide(Phase phase) {
    if (phase == Phase::Will) game_.app.BackKeyFlag = true;
}

void LevelStandIn::back() {
    game_.playSound(Sound::tapSound);
    // Set before the scene change, so that the flag is in place when the selection is entered.
    game_.app.selectLevelFlag = SelectLevelFlag::current;
    scenes().gotoScene("selectLevel", {.effect = Effect::CrossFade});
}

}  // namespace gw
