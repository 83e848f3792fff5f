/*
 * Connects scene names to the objects that the menus build. The first function gives the scene
 * manager a factory for each name, so a scene is constructed when its factory is called. The
 * second gives the openers a function for each name, which goes to a scene, shows an overlay or
 * builds a popup over what is there. An opener answers with nullopt when it has worked and with a
 * reason when it could not.
 */
#include "menus/screens.h"

#include "core/game.h"
#include "core/openers.h"
#include "core/popup_kit.h"
#include "engine/scenes/scene_manager.h"
#include "menus/boost.h"
#include "menus/game_over.h"
#include "menus/goals_overlay.h"
#include "menus/instructions.h"
#include "menus/menus.h"
#include "menus/reset_popup.h"
#include "menus/select_level.h"
#include "menus/settings.h"
#include "menus/tunnel_map.h"
#include "menus/unlock_popup.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

void registerMenuScenes(SceneManager& scenes, Menus& menus) {
    scenes.add("menu", [&menus] { return std::make_unique<TunnelMap>(menus); });
    scenes.add("selectLevel", [&menus] { return std::make_unique<SelectLevel>(menus); });
    scenes.add("boost", [&menus] { return std::make_unique<Boost>(menus); });
    scenes.add("setting", [&menus] { return std::make_unique<Setting>(menus); });
    scenes.add("goal", [&menus] { return std::make_unique<GoalsOverlay>(menus); });
    scenes.add("goal-old", [&menus] { return std::make_unique<GoalsOverlay>(menus, true); });
    scenes.add("gameOver", [&menus] { return std::make_unique<GameOverScene>(menus); });
}

void addMenuOpeners(Openers& openers, Menus& menus) {
    // The lambda keeps the bare pointer, which stays valid because string literals live as long as
    // the program.
    for (const char* scene : {"menu", "selectLevel", "boost", "gameOver"})
        openers.add(scene, [scene, &game = menus.game]() -> Refusal {
            game.runtime.scenes().gotoScene(scene);
            return std::nullopt;
        });
    openers.add("setting", [&game = menus.game]() -> Refusal {
        game.runtime.scenes().showOverlay("setting", {.isModal = true});
        return std::nullopt;
    });
    for (const char* goals : {"goal", "goal-old"})
        openers.add(goals, [goals, &game = menus.game]() -> Refusal {
            game.runtime.scenes().showOverlay(goals,
                                              {.isModal = true, .effect = Effect::CrossFade, .time = 1000ms});
            return std::nullopt;
        });
    openers.add("UnlockEpisodeScreen", [&menus, &game = menus.game]() -> Refusal {
        // The tunnel after the current one, or the third, which also sells itself for gems.
        const int tunnel = std::clamp(game.app.currEpisode + 1, 2, 4);
        // The clamp above keeps the tunnel within 2 to 4: current tunnel 1 gives 2, and current
        // tunnel 4 would give 5 but stays at 4.
        UnlockEpisodeScreen(menus, tunnel, 0, {}).setAlpha(1);
        return std::nullopt;
    });
    openers.add("ResetGameAlert", [&menus, &game = menus.game]() -> Refusal {
        // The popup is built transparent, so without this it would be open but unseen.
        ResetGameAlert(menus).setAlpha(1);
        return std::nullopt;
    });
    openers.add("boostInstructions", [&game = menus.game]() -> Refusal {
        auto* scene = game.runtime.scenes().current();
        // The instructions are built into the view of the current scene, so both the scene and its
        // view must exist first.
        if (!scene || !scene->hasView()) return "there is no scene to build it into";
        Group* overlay = getLevelInstruction(game, scene->view(), game.app.currLevel);
        if (!overlay) return "levels 6, 8, 12 and 22 have instructions";
        overlay->setAlpha(1);
        return std::nullopt;
    });
}

}  // namespace gw
