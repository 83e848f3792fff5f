/*
 * Connects the two HUD buttons and the app's suspend event to the level. A tap first passes guards
 * on the button and on the attempt's flags, then goes on to the level or to the quit question.
 * Pausing by tap and by suspension share one method, so the attempt's state is tested the same way
 * for both. A Resumed event turns the two buttons back on together.
 */
#include "play/level_buttons.h"

#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "launcher/arrow.h"
#include "play/hud.h"
#include "play/level.h"
#include "play/level_results.h"
#include "world/attempt.h"

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis buttonRest = 1000ms;
}  // namespace

LevelButtons::LevelButtons(Level& level) : level_(level), pulse_(level.attempt()) {
    Attempt& attempt = level.attempt();
    attempt.pauseFlag = false;
    // The callbacks capture `this`, so this object must keep its address while the buttons live.
    retry_ = std::make_unique<HudButton>(
        attempt, level.hud(),
        HudButtonLook{
            .picture = "image/reset.png", .centre = {25, 20}, .size = {41, 40}, .pressedScale = 0.95f},
        [this] { onRetryTouch(); });
    pause_ = std::make_unique<HudButton>(
        attempt, level.hud(),
        HudButtonLook{
            .picture = "image/paused.png", .centre = {65, 20}, .size = {40, 41}, .pressedScale = 0.95f},
        [this] { onPause(PauseCause::button); });
    level.hudView().tray().toFront();  // the saw icons lie over the tray's tap area
    listenForSuspend();
    // Play goes on: both buttons take taps again.
    attempt.events().listen([this](const Resumed&) { setActive(true); }, attempt.lifetime());
}

void LevelButtons::setActive(bool active) {
    retry_->setActive(active);
    pause_->setActive(active);
}

void LevelButtons::onRetryTouch() {
    Attempt& attempt = level_.attempt();
    Game& game = level_.game;
    // A decided attempt, or a retry already under way, ignores the tap before any sound is played.
    if (!retry_->isActive() || attempt.gameOverFlag || attempt.levelCompleteFlag || attempt.retryAnimStarted)
        return;
    attempt.playSound(Sound::tapSound);
    retry_->rest(buttonRest);
    if (attempt.energyFlag) {
        // Leaving now costs the energy point already taken: the player is asked over a still world.
        game.runtime.physics().pause();
        // This is not level_.pause(): no pause screen opens. The raised flag also makes onPause()
        // return early, so a suspension under the question puts nothing on top of it.
        attempt.pauseFlag = true;
        openQuitConfirmation(level_);
        return;
    }
    level_.leave(LevelExit::retry);  // the powers are paid back on the way
}

void LevelButtons::onPause(PauseCause cause) {
    Attempt& attempt = level_.attempt();
    if (attempt.ended() || attempt.pauseFlag || attempt.gameOverFlag || attempt.levelCompleteFlag ||
        attempt.retryAnimStarted)
        return;
    // Suspension skips the active test and the sound: play has to stop even while the launcher has
    // blocked the buttons.
    if (cause == PauseCause::button) {
        if (!pause_->isActive()) return;
        attempt.playSound(Sound::tapSound);
    }
    level_.pause();
}

void LevelButtons::listenForSuspend() {
    suspend_ = level_.game.runtime.events().listen([this](const engine::SystemEvent& e) {
        if (e.type == engine::SystemEventType::Suspend) onPause(PauseCause::suspend);
    });
}

void LevelButtons::pulsePause() {
    // With no button object to animate, no pulse is started.
    if (auto* button = pause_->button()) pulse_.start(*button);
}

}  // namespace gw
