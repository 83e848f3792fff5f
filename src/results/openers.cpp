/*
 * Fills the game's opener table so that the level's popups can be opened by name, with made-up
 * figures in place of a played level. Most entries go through one wrapper that builds a popup and
 * fades it in. The energy timer is registered on its own because it draws into the current scene
 * and refuses when there is none.
 */
#include "results/openers.h"

#include "core/game.h"
#include "core/popup_kit.h"
#include "economy/video_offer.h"
#include "engine/scenes/scene_manager.h"
#include "results/daily_offers.h"
#include "results/pause_screen.h"
#include "results/power_gifts.h"
#include "results/rescue.h"
#include "results/result_popups.h"

#include <memory>

namespace gw {

using namespace engine;

namespace {

// Long figures, so that a picture shows whether they fit.
constexpr WinFigures kSampleWin{.score = 9999999,
                                .previousBest = 9876543,
                                .stars = 2,
                                .energyBack = 1,
                                .coinsWon = 150,  // the most a win pays
                                .gemsWon = 1,
                                .previousBestTime = 37};

// Powers in stock for the use-your-powers rescue's question.
LevelHooks sampleLevel() {
    LevelHooks hooks;
    // One spike is enough for nothingInStock to be false whatever the saved counts are, so
    // rescueScreen1 asks whether to use powers, not whether to purchase them.
    hooks.powers = [] { return PowerStock{.spike = 1}; };
    return hooks;
}

}  // namespace

void addResultOpeners(Game& game) {
    // The popup is built anew at each opening. The builder is moved into the stored opener, and
    // the empty result means no refusal.
    auto shown = [&game](std::string name, std::function<Group&()> build) {
        game.openers.add(std::move(name), [build = std::move(build)]() -> Refusal {
            popIn(build());
            return std::nullopt;
        });
    };
    // With energyFlag true, Replay and Level select open the quit question instead of leaving at
    // once.
    shown("pauseScreen", [&game]() -> Group& { return pauseScreen(game, true); });
    shown("onQuitGame",
          [&game]() -> Group& { return onQuitGame(game, {.target = "boost", .replay = true}); });
    shown("levelCompScreen", [&game]() -> Group& { return levelCompScreen(game, kSampleWin); });
    shown("gameCompScreen", [&game]() -> Group& { return gameCompScreen(game, kSampleWin); });
    shown("levelFailScreen",
          [&game]() -> Group& { return levelFailScreen(game, {.score = 9999999, .previousBest = 9876543}); });
    shown("rescueScreen1", [&game]() -> Group& { return rescueScreen1(game, 2, sampleLevel()); });
    shown("rescueScreen", [&game]() -> Group& { return rescueScreen(game); });
    shown("extraPower", [&game]() -> Group& { return extraPower(game); });
    shown("extraPowerBoost", [&game]() -> Group& { return extraPowerBoost(game, GiftPower::bigSaw); });
    shown("BonusPower", [&game]() -> Group& { return growIn(BonusPower(game), 1.1f, 0.2f); });
    // The opener's closure shares ownership of the timers, so they outlast this function and serve
    // each later opening.
    auto timers = std::make_shared<OfferTimers>(game);
    game.openers.add("energyRemainingTime", [&game, timers]() -> Refusal {
        Scene* scene = game.runtime.scenes().current();
        if (!scene) return Refusal("no scene is on screen");
        timers->energyRemainingTime(scene->view());
        return std::nullopt;
    });
}

}  // namespace gw
