/*
 * Builds the pause popup and the quit question and carries out what their buttons choose. Leaving
 * from the pause popup takes one of two ways: before the energy point is taken, leaveNow refunds
 * the powers and ends the attempt; afterwards the quit question opens on top, and its Yes counts
 * the attempt as lost. Both ways start physics and run the destroy hook before they ask for the
 * next scene. Handlers keep their own copies of the hooks and test their popup references, since
 * they run long after the builder has returned.
 */
#include "results/pause_screen.h"

#include "core/events.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "economy/layout.h"
#include "engine/physics/physics_world.h"
#include "engine/scenes/scene_manager.h"
#include "results/result_pieces.h"
#include "results/result_rules.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color kInk = Color::rgb255(69, 70, 69);
constexpr Color kRed = Color::rgb255(229, 51, 63);

// The pause flag is cleared before Resume is sent, so that whoever listens to the event finds play
// already marked as running.
void resumePlay(Game& game, const LevelHooks& hooks) {
    game.runtime.physics().start();
    hooks.flags({.pauseFlag = false});
    game.runtime.events().send(Resume{});
}

// Replay or Level select before the energy point was taken: the powers are paid back and the
// attempt ends at once.
void leaveNow(Game& game, const Ref<Group>& popup, const LevelHooks& hooks, std::string_view scene,
              bool replay) {
    game.refunds.returnPrice(game.powers);
    if (popup) game.popups.close(*popup);
    // The physics world belongs to the runtime and not to the attempt, so it is started here
    // rather than left paused for the next scene.
    game.runtime.physics().start();
    // Set before the teardown, so that no further saw is readied while the attempt ends. Level
    // select leaves it untouched.
    if (replay && hooks.setRetryTouch) hooks.setRetryTouch(true);
    LevelHooks::call(hooks.destroy);
    game.runtime.scenes().gotoScene(scene, {.effect = Effect::CrossFade});
}

}  // namespace

Group& pauseScreen(Game& game, bool energyFlag, const LevelHooks& hooks) {
    LevelHooks::call(hooks.removeHint);
    Popup popup(game, "pauseScreen");
    popup.backdrop(1);
    popup.panel("image/pause/back_bg.png", {240, 160}, {398, 173});
    popup.titlePlate({240, 82}, "image/pause/title.png", {161, 53});
    popup.title("Paused", 0.5f);
    // The handlers below run later, when the popup may already be gone, so they hold a reference
    // they can test.
    const Ref<Group> group(popup.group());
    // The row sits a little above the panel's middle, so that Settings below it stays on the
    // parchment, clear of the frame.
    constexpr float rowY = 156;

    // Asking leaves the pause screen open beneath the question, so these two re-arm at once.
    auto leaveOrAsk = [&game, group, hooks, energyFlag](std::string scene, bool replay) {
        if (!energyFlag) return leaveNow(game, group, hooks, scene, replay);
        popIn(onQuitGame(game, {group.get(), std::move(scene), replay}, hooks));
    };
    popup.button({"", "image/pause/levelselect.png", {150, rowY}}, popup.guard(0ms),
                 [leaveOrAsk] { leaveOrAsk("selectLevel", false); });
    popup.button({"", "image/pause/replay.png", {240, rowY}}, popup.guard(0ms),
                 [leaveOrAsk] { leaveOrAsk("boost", true); });
    // No re-arm time is given: the press closes the popup, so the button is not needed again.
    auto& resume = popup.button({"", "image/pause/play.png", {330, rowY}}, popup.guard(std::nullopt),
                                [&game, group, hooks] {
                                    if (group) game.popups.close(*group);
                                    resumePlay(game, hooks);
                                });
    popup.button({"", "image/pause/settings.png", {240, rowY + 52}, {42, 43}}, popup.guard(1000ms), [&game] {
        game.app.settingFlag = true;
        game.runtime.scenes().showOverlay("setting", {.isModal = true});
    });
    stayBeneathOverlays(game, popup.group());
    // The back key presses the Resume button itself, so key and touch share one handler and one
    // guard.
    return popup.push([r = Ref<GuardedButton>(resume)] {
        if (r) r->trigger();
    });
}

Group& onQuitGame(Game& game, const QuitOptions& options, const LevelHooks& hooks) {
    Popup popup(game, "onQuitGame");
    popup.backdrop(0.9f);
    popup.panel("image/pause/back_bg.png", {240, 160}, {398, 173});
    popup.titlePlate({240, 82});
    popup.title("Quit Game?", 0.5f);
    // The sentence is split into three texts so that the number alone can be red.
    layRow({&popup.text("Exiting Game Will Use", 18, kInk, {}), &popup.text("1", 18, kRed, {}),
            &popup.text("Energy", 18, kInk, {})},
           {240, 138}, 5);
    popup.text("Do You Still Want to Quit?", 18, kInk, {240, 162});

    const Ref<Group> group(popup.group());
    // Empty when the question came from the HUD's retry button. Otherwise it lets Yes close the
    // pause screen, and No show it again, only if it still exists.
    const Ref<Group> beneath(options.pauseScreen);
    popup.button({"Yes", "image/quit/yes.png", {195, 205}}, popup.guard(std::nullopt),
                 [&game, group, beneath, options, hooks] {
                     // Yes closes the pause screen first and the question last. In between, the
                     // retry mark and the particle clearing come before destroy, while the attempt
                     // is still there to receive them.
                     if (beneath) game.popups.close(*beneath);
                     if (options.replay && hooks.setRetryTouch) hooks.setRetryTouch(true);
                     LevelHooks::call(hooks.clearParticles);
                     game.runtime.physics().start();
                     LevelHooks::call(hooks.destroy);
                     // Counted once the attempt is torn down, so that nothing of the level writes
                     // over the refill's mark.
                     countLostAttempt(game);
                     game.runtime.scenes().gotoScene(options.target, {.effect = Effect::CrossFade});
                     if (group) game.popups.close(*group);
                 });
    // Whether the question came from the retry button is settled when it opens, from the option
    // itself, so a pause screen that has closed meanwhile is not mistaken for that case.
    auto& no = popup.button({"No", "image/quit/no.png", {285, 205}}, popup.guard(1000ms),
                            [&game, group, beneath, fromRetry = !options.pauseScreen, hooks] {
                                if (beneath) beneath->setVisible(true);
                                // With a pause screen beneath, No leaves play paused, as that
                                // screen's own buttons resume it. From the retry button there is
                                // nothing to return to but the level, so No restarts particles and
                                // physics and lifts the pause flag.
                                if (fromRetry) {
                                    LevelHooks::call(hooks.resumeParticles);
                                    game.runtime.physics().start();
                                    hooks.flags({.pauseFlag = false});
                                }
                                if (group) game.popups.close(*group);
                            });
    return popup.push([n = Ref<GuardedButton>(no)] {
        if (n) n->trigger();
    });
}

}  // namespace gw
