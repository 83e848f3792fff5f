/*
 * Ties the economy's overlays and popups to names. One function gives the scene manager a factory
 * for each overlay, the other gives the openers a callback for each name. An overlay's opener only
 * asks the scene manager to show that scene, so the factories have to be registered before it
 * runs. The callbacks keep references to the economy and its game, so both must live as long as
 * the callbacks can be called.
 */
#include "economy/screens.h"

#include "core/game.h"
#include "core/openers.h"
#include "economy/counter_strip.h"
#include "economy/economy.h"
#include "economy/energy_overlays.h"
#include "economy/hourly_bonus_button.h"
#include "economy/shop_screen.h"
#include "engine/scenes/scene_manager.h"

namespace gw {

using engine::Refusal;

void registerEconomyScenes(engine::SceneManager& scenes, Economy& economy) {
    scenes.add(std::string(getEnergyScene), [&economy] { return std::make_unique<GetEnergy>(economy); });
    scenes.add(std::string(noEnergyLeftScene),
               [&economy] { return std::make_unique<NoEnergyLeft>(economy); });
    scenes.add(std::string(shopScreen), [&economy] { return std::make_unique<ShopScreen>(economy); });
}

namespace {

// What a builder that lays its group into a screen lays it into: the scene now on.
engine::Group* currentView(Game& game) {
    auto* scene = game.runtime.scenes().current();
    return scene && scene->hasView() ? &scene->view() : nullptr;
}

// A Refusal that holds text says why nothing was opened; std::nullopt means it was.
Refusal noScene() {
    return "there is no scene to build it into";
}

}  // namespace

void addEconomyOpeners(Openers& openers, Economy& economy) {
    Game& game = economy.game;
    for (std::string_view overlay : {getEnergyScene, noEnergyLeftScene}) {
        // The overlay name is copied because the loop variable is gone by the time the opener
        // runs.
        openers.add(std::string(overlay), [&game, overlay]() -> Refusal {
            game.runtime.scenes().showOverlay(overlay, {.isModal = true});
            return std::nullopt;
        });
    }
    openers.add(std::string(shopScreen), [&game]() -> Refusal {
        game.runtime.scenes().showOverlay(shopScreen, {.isModal = true, .params = ShopParams{}});
        return std::nullopt;
    });
    openers.add("energyDisplay", [&economy, &game]() -> Refusal {
        auto* view = currentView(game);
        // Checked on each call, since the scene that is on may differ each time the name is
        // opened.
        if (!view) return noScene();
        energyDisplay(economy, *view, true);
        return std::nullopt;
    });
    openers.add("getFreeEnergy", [&economy]() -> Refusal {
        // Full opacity is set directly, as no fade-in is started here.
        freeRefillPopup(economy).setAlpha(1);
        return std::nullopt;
    });
    openers.add("freeCoinsButton", [&economy, &game]() -> Refusal {
        auto* view = currentView(game);
        if (!view) return noScene();
        freeCoinsButton(economy, *view);
        return std::nullopt;
    });
    openers.add("timeStampView", [&economy]() -> Refusal {
        timeStampView(economy, [&economy] { claimHourlyBonus(economy, BonusContext::menu, {}); }).setAlpha(1);
        return std::nullopt;
    });
    openers.add("timeStampView1", [&economy]() -> Refusal {
        timeStampView1(economy, {}).setAlpha(1);
        return std::nullopt;
    });
}

}  // namespace gw
