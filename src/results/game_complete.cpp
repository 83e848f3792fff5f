/*
 * Builds the popup shown when the whole game is won, and handles its three ways on: Menu, the back
 * action and Rate Us. The buttons' callbacks share one ResultState, which holds the game, the
 * level's hooks and the latch. Menu and the back action leave for the menu scene, while Rate Us
 * keeps the popup open and only holds the latch for a while. The score, high score and coin
 * figures start empty and are filled by counters.
 */
#include "core/alerts.h"
#include "core/game.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/physics/physics_world.h"
#include "results/result_popups.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr auto kRateUsHold = 1000ms;

// Rate Us leaves the popup open: the counters stop where they stand, the stars go on.
void rateUs(const std::shared_ptr<ResultState>& state) {
    Game& game = state->game;
    // Held first, on both paths below, so the popup cannot be left by the back action for the next
    // second. The release is timed and does not depend on whether the store page opens.
    state->latch->take();
    later(game, kRateUsHold, [latch = state->latch] { latch->release(); });
    // Without a network the popup stays as it was: the counters run on and rateUsCount is not set,
    // so the rating is recorded only when the store page is asked for.
    if (!game.app.internet) {
        popIn(connectionErrorScreen(game), 200ms);
        return;
    }
    LevelHooks::call(state->hooks.clearParticles);
    state->stopCounters();
    game.saves.kpData.edit().rateUsCount = true;
    (void)game.services.links.open(game.services.settings.storePages.main);
}

}  // namespace

Group& gameCompScreen(Game& game, const WinFigures& f, const LevelHooks& hooks) {
    ResultScreen result(game, "gameCompScreen", hooks);
    result.open(Sound::levelCompleteSound, true);
    Popup& popup = result.kit();
    popup.backdrop(0.9f);
    popup.panel("image/fbLogin/bg.png", {240, 160}, {475, 300});
    popup.titlePlate({240, 34}, "image/quit/title.png", {336, 52});
    popup.title("Congratulations! You've beat the game!", 0.4f);
    // The stored level only ever rises, so replaying an earlier level takes nothing away. It
    // becomes the finished level itself, with no next one added.
    if (game.app.currLevel > game.saves.gameData->userCurrLevel)
        game.saves.gameData.edit().userCurrLevel = game.app.currLevel;

    popup.picture("image/levelcomp/back.png", {240, 145}, Vec2{360, 69});
    popup.text("Be sure to review the game and we'll keep the updates coming!", 12, kResultCream, {240, 145},
               {}, 350);
    popup.picture("image/levelcomp/backa.png", {240, 191}, Vec2{360, 22});
    popup.text("Try Replaying Game & See If You Can Get 3 Stars In Every Level!", 11, kResultAqua, {240, 191},
               {}, 350);
    popup.picture("image/levelcomp/line.png", {240, 232}, Vec2{2, 48});
    // The score block left of the divider: SCORE above HIGHSCORE, each with its figure beside it.
    result.rowLabel("SCORE", {26, 220});
    result.rowLabel("HIGHSCORE", {26, 246});
    popup.picture("image/boosts/add_up_back.png", {184, 220}, Vec2{83, 18});
    popup.picture("image/boosts/add_up_back.png", {184, 246}, Vec2{83, 18});
    auto& score = result.figure("", {184, 220});
    auto& high = result.figure("", {184, 246});
    result.columnLabel("REWARD", {340, 218});
    popup.picture("image/levelcomp/coin.png", {278, 242}, Vec2{20, 22});
    auto& coins = result.figure("", {292, 242}, 18);
    // Anchored at its left edge, the figure grows to the right as its digits increase and keeps
    // its distance from the coin.
    coins.setAnchor({0, 0.5f});
    popup.picture("image/boosts/gems.png", {342, 242}, Vec2{21, 20});
    result.figure(std::to_string(f.gemsWon), {362, 242});
    popup.picture("image/levelcomp/energy.png", {392, 240}, Vec2{24, 32});
    result.figure("+1", {414, 242});

    const auto state = result.state();
    result.leaveButton({"Menu", "image/quit/no.png", {190, 284}, {83, 45}, 0.95f, 0.6f}, [state] {
        state->game.app.selectLevelFlag = SelectLevelFlag::none;
        state->leave({"menu", {}, true});
    });
    auto& rate = popup.button({"", "image/levelcomp/See-Whos.png", {190, 284}, {92, 45}},
                              popup.guard(std::nullopt), {});
    rate.setVisible(false);  // the friends' button of a social network that nothing signs in to
    // Rate Us holds Menu's latch for a second; while a tunnel waits to be opened it does nothing.
    auto rateGuard = popup.guard(0ms);
    rateGuard->setGate([state] { return !state->game.app.UnlockEpisode && state->latch->isActive(); });
    popup.button({"Rate Us", "image/quit/no.png", {290, 284}, {83, 45}, 0.95f, 0.6f}, rateGuard,
                 [state] { rateUs(state); });

    if (isNewHighScore(f)) result.newBestBadge({440, 80});
    result.stars(f.stars, {{{210, 82}, {240, 82}, {270, 82}}, {22, 23}, {22, 23}});
    result.count(score, {.target = f.score});
    result.count(high, {.target = highScoreTarget(f)});
    // The room is what lies between the figure's left edge at 292 and the gem icon: 342 - 10.5
    // (half the icon's width) - 292 - 3 of gap = 36.5 points.
    result.count(coins, {.target = f.coinsWon, .room = 342 - 21.f / 2 - 292 - 3});
    result.push([state] {
        // The latch lets one action through: if Menu has already taken it, or Rate Us still holds
        // it, the back action does nothing, not even its tap sound.
        if (!state->latch->take()) return;
        state->game.app.selectLevelFlag = SelectLevelFlag::none;
        state->game.playSound(Sound::tapSound);
        state->leave({"menu", {}, true});
    });
    return popup.show();
}

}  // namespace gw
