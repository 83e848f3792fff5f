/*
 * Builds the popup for a won level and the way on to the next one. Showing it already raises the
 * player's stored level, so leaving by Home, Replay or Next makes no difference to what was
 * gained. Home and Replay go through the shared state's leave, while Next tears the level down
 * itself, lets a prompt come first and changes the scene in a continuation. The level number moves
 * on only in that continuation.
 */
#include "core/game.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/physics/physics_world.h"
#include "engine/scenes/scene_manager.h"
#include "results/result_popups.h"
#include "social/result_prompts.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr float kCoinX = 218;
constexpr float kRewardY = 216;
// From the coin figure's place beside its coin, once it reads " x 2", to the gem icon.
constexpr float kCoinsRoom = 70 - 13 - 21.f / 2 - 3;

// Next's continuation, once any prompt has closed: the next level, through the tunnel map when a
// tunnel must be opened first.
void nextLevel(Game& game, const Ref<Group>& popup) {
    // The route is asked for the level just finished, so both are read before the number goes up.
    // After level 12, the route is worked out for 12, and the scene opened below finds 13.
    const int finished = game.app.currLevel;
    const NextRoute route =
        nextLevelRoute(finished, game.app.currEpisode, game.app.UnlockEpisode, *game.saves.levelData);
    ++game.app.currLevel;
    // The prompt may have stayed open for a while, so the popup is closed only if it still exists.
    if (popup) game.popups.close(*popup);
    game.runtime.scenes().gotoScene(route == NextRoute::menu ? "menu" : "boost",
                                    {.effect = Effect::CrossFade});
}

void next(const std::shared_ptr<ResultState>& state) {
    Game& game = state->game;
    // The level is torn down before the prompt, with physics started ahead of the destroy hook.
    // The popup itself stays up under the prompt until nextLevel closes it.
    LevelHooks::call(state->hooks.clearParticles);
    game.runtime.physics().start();
    LevelHooks::call(state->hooks.destroy);
    state->stopAnimations();
    // The hook may be unset and is checked before the call. Next passes false where Replay passes
    // true.
    if (state->hooks.setRetryTouch) state->hooks.setRetryTouch(false);
    // The prompt gets the number of the finished level, since nextLevel has not raised it yet.
    promptBeforeNextLevel(game, game.app.currLevel,
                          [&game, popup = state->group] { nextLevel(game, popup); });
}

}  // namespace

Group& levelCompScreen(Game& game, const WinFigures& f, const LevelHooks& hooks) {
    ResultScreen result(game, "levelCompScreen", hooks);
    result.open(Sound::levelCompleteSound, true);
    Popup& popup = result.kit();
    popup.backdrop(1);
    result.interstitialTurn();
    const int level = game.app.currLevel;
    // Finishing level 7 with 7 stored makes it 8; replaying level 3 afterwards gives 4 > 8, which
    // is false, and leaves the 8 alone.
    if (level + 1 > game.saves.gameData->userCurrLevel) game.saves.gameData.edit().userCurrLevel = level + 1;

    popup.panel("image/boosts/bg.png", {240, 168}, {341, 282});
    popup.titlePlate({240, 42});
    popup.title(fmt::format("Level {} Completed", level), 0.4f);
    popup.text("You Killed All Zombies!", 12, kResultInk, {240, 137});
    if (f.stars < 3) {
        popup.picture("image/levelcomp/back_massage.png", {240, 244}, Vec2{303, 21});
        popup.text("Use Minimum Saws To Get 3 Stars!", 11, kResultAqua, {240, 244});
    }

    const auto state = result.state();
    result.leaveButton({"", "image/boosts/home.png", homeAt, {41, 40}}, [state] {
        state->leave({"menu", [&app = state->game.app] { app.selectLevelFlag = SelectLevelFlag::current; }});
        // Called after the leave has been asked for, and only from this button; the back action
        // does not promote anything.
        promoteAtHome(state->game);
    });
    result.leaveButton({"Replay", "image/quit/yes.png", {190, 284}, {83, 41}, 0.95f, 0.6f}, [state] {
        if (state->hooks.setRetryTouch) state->hooks.setRetryTouch(true);
        state->leave({"boost", {}});
    });
    result.leaveButton({"Next", "image/quit/no.png", {290, 284}, {83, 41}, 0.95f, 0.6f},
                       [state] { next(state); });

    result.stars(f.stars, {{{190, 97}, {240, 97}, {290, 97}}, {44, 45}, {45, 43}});
    result.rowLabel("HIGHSCORE", {122, 162});
    result.rowLabel("SCORE", {122, 189});
    result.rowLabel("REWARD", {122, kRewardY});
    popup.picture("image/boosts/add_up_back.png", {320, 162}, Vec2{83, 18});
    popup.picture("image/boosts/add_up_back.png", {320, 189}, Vec2{83, 18});
    auto& high = result.figure("", {320, 162});
    auto& score = result.figure("", {320, 189});
    // The offsets are from the coin's x of 218: the coin figure starts at 243, the gem icon at 283
    // and the energy icon at 323.
    const RewardRow reward = result.rewardRow({.coin = {kCoinX, kRewardY},
                                               .coinsDx = 25,
                                               .gemDx = 65,
                                               .gemsDx = 90,
                                               .energyDx = 105,
                                               .energyTextDx = 128},
                                              "", std::to_string(f.gemsWon), energyText(f.energyBack));

    if (isNewHighScore(f)) result.newBestBadge({352, 96});
    result.count(score, {.target = f.score, .divisor = 20, .soundFrom = 16});
    result.count(high, {.target = highScoreTarget(f), .divisor = 20});
    // The coins of a won level are paid twice, and the figure says so: once it does, the figure
    // moves nearer its coin and the gem and energy icons step aside for it.
    const auto shift = [coin = Ref<Image>(*reward.coin), gem = Ref<Image>(*reward.gem),
                        energy = Ref<Image>(*reward.energy)](Text& label, int value) {
        // A value of 40 reads "40 x 2"; the number itself is not doubled here. A value of 0 reads
        // "0" and leaves the row as laid out.
        label.setText(value > 0 ? grouped(value) + " x 2" : "0");
        if (value <= 0 || !coin || !gem || !energy) return;
        // These places are worked out from the coin, which does not move, so running this at each
        // counted value gives the same result: 231 for the figure, 288 for the gem and 325 for the
        // energy icon.
        label.setX(coin->x() + 13);
        gem->setX(coin->x() + 70);
        energy->setX(coin->x() + 107);
    };
    // The room of 70 - 13 - 10.5 - 3 = 43.5 points fits the moved layout, not the first one,
    // because the long text appears only together with the move.
    result.count(*reward.coins, {.target = f.coinsWon, .divisor = 10, .room = kCoinsRoom, .show = shift});
    // Brought forward after everything else is added, so no later picture or label covers it.
    result.shopButton().toFront();
    return result.push([state] { state->backToLevelSelection(); });
}

}  // namespace gw
