/*
 * Builds the popup for a lost level, with Home, Replay and, where failOffersNext allows it, Next.
 * Opening the result comes first, then the loss is counted, then the popup is drawn. The buttons
 * leave through the shared state, and Next alone changes the level number. Nothing is won here, so
 * the coins and gems are fixed zeros and only the score may count up.
 */
#include "core/game.h"
#include "engine/display/text.h"
#include "engine/physics/physics_world.h"
#include "results/result_popups.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;

Group& levelFailScreen(Game& game, const LossFigures& f, const LevelHooks& hooks) {
    ResultScreen result(game, "levelFailScreen", hooks);
    result.open(Sound::levelFailSound, false);
    // Counted once the attempt is torn down, so that nothing of the level writes over it.
    countLostAttempt(game);
    Popup& popup = result.kit();
    popup.backdrop(1);
    popup.panel("image/boosts/bg.png", {240, 168}, {341, 282});
    popup.titlePlate({240, 42});
    const int level = game.app.currLevel;
    popup.title(fmt::format("Level {} Failed", level), 0.4f);
    result.stars(0, {{{190, 97}, {240, 97}, {290, 97}}, {45, 43}, {45, 43}});
    popup.text("You Failed To Kill All Zombies!", 12, kResultInk, {240, 137});
    popup.picture("image/levelcomp/back_massage.png", {240, 244}, Vec2{303, 21});
    popup.text("Complete Level With Minimum Saws To Get 3 Stars!", 11, kResultAqua, {240, 244});

    const auto state = result.state();
    result.leaveButton({"", "image/boosts/home.png", homeAt, {41, 40}}, [state] {
        state->leave({"menu", [&app = state->game.app] { app.selectLevelFlag = SelectLevelFlag::current; }});
    });
    // Decided once, because it also sets Replay's place: at x = 190 beside Next, or at 240 in the
    // middle when it stands alone.
    const bool withNext = failOffersNext(level, *game.saves.levelData);
    result.leaveButton(
        {"Replay", "image/quit/yes.png", {withNext ? 190.f : 240.f, 284}, {83, 41}, 0.95f, 0.6f}, [state] {
            if (state->hooks.setRetryTouch) state->hooks.setRetryTouch(true);
            state->leave({"boost", {}});
        });
    if (withNext) {
        result.leaveButton({"Next", "image/quit/no.png", {290, 284}, {83, 41}, 0.95f, 0.6f}, [state] {
            AppState& app = state->game.app;
            // Only Next clears this count; Replay and Home leave it as it is.
            app.retrylevelCnt = 0;
            // Next leaves the particles to go with the level; the popup fades out in the cross-fade.
            state->leave({.scene = app.UnlockEpisode ? "menu" : "boost",
                          .before =
                              [state, &app] {
                                  if (state->hooks.setRetryTouch) state->hooks.setRetryTouch(false);
                                  // Raised in the step handed to leave, not directly at the tap.
                                  // The captured state keeps the hooks alive until that step has
                                  // run.
                                  ++app.currLevel;
                              },
                          .keepGroup = true,
                          .clearParticles = false});
        });
    }
    auto& shop = result.shopButton();

    result.rowLabel("SCORE", {122, 172});
    popup.picture("image/boosts/add_up_back.png", {320, 172}, Vec2{83, 18});
    auto& score = result.figure("0", {320, 172});
    // A score of zero needs no counter, since the figure already reads "0".
    if (f.score > 0) result.count(score, {.target = f.score});
    result.rowLabel("REWARD", {122, 206});
    // The energy figure is the plain number with its own sign, so a change of -1 reads "-1".
    result.rewardRow(
        {.coin = {240, 206}, .coinsDx = 15, .gemDx = 55, .gemsDx = 72, .energyDx = 97, .energyTextDx = 117},
        "0", "0", std::to_string(f.energyChange));
    // The button was made before the score and reward rows, so it is raised above them here.
    shop.toFront();
    result.interstitialTurn();
    return result.push([state] { state->backToLevelSelection(); });
}

}  // namespace gw
