/*
 * Runs one play of a level from its set-up to the change of scene. The constructor builds the
 * groups, the attempt, the launcher, the HUD and the world in a fixed order and starts listening
 * last. From then on LevelDecided leads to decide(), which applies the outcome and opens the
 * result popup, while pause() and resume() stop and restart play and keep the paused time out of
 * playTime(). destroy() ends the attempt once, whichever of decide(), leave() or unload() gets
 * there first.
 */
#include "play/level.h"

#include "core/device_time.h"
#include "core/events.h"
#include "core/game.h"
#include "economy/economy.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/physics/physics_world.h"
#include "engine/scenes/scene_manager.h"
#include "launcher/arrow.h"
#include "launcher/camera.h"
#include "play/hints.h"
#include "play/hud.h"
#include "play/kill_counting.h"
#include "play/level_buttons.h"
#include "play/level_end.h"
#include "play/level_results.h"
#include "play/level_skip.h"
#include "play/power_buttons.h"
#include "play/rescue_tray.h"
#include "play/weapon_buttons.h"
#include "play/world_building.h"
#include "play/world_camera.h"
#include "world/attempt.h"
#include "world/level_outcome.h"

#include <fmt/format.h>

#include <array>

namespace gw {

using namespace std::chrono_literals;

namespace {

constexpr engine::Vec2 kWorldCentre{240, 160};
constexpr float kZoom = 0.55f, kWideZoom = 0.5f;  // levels 12 and 17 show the whole world
// Both delays count from resume(), so the launcher is freed two seconds before the out-of-shots
// flags are cleared.
constexpr auto kResumeRearm = 500ms;              // the launcher takes touches again
constexpr auto kResumeClear = 2500ms;             // an out-of-shots check in progress is let go

// Weapon saws unlock at the start of any level from these on.
struct WeaponUnlock {
    // Despite the names, true means unlocked and false locked; empty means the save has no entry
    // yet.
    std::optional<bool> GameData::*flag;
    int from;
};
constexpr std::array<WeaponUnlock, 4> kWeaponUnlocks{{
    {&GameData::normalLocked, 5},
    {&GameData::fireLocked, 13},
    {&GameData::hammerLocked, 17},
    {&GameData::tapdownLocked, 25},
}};

LevelPlace placeNow(const Game& game, const std::optional<LevelTrial>& trial) {
    return {.level = trial ? trial->level : game.app.currLevel,
            .highestUnlockedLevel = highestUnlockedLevel(game.saves.levelData->level),
            .trial = trial.has_value()};
}

// The level goes in from bit 40 and the start count from bit 20, so they stay apart while the
// count is below 2^20. The same run seed, level and count give the same attempt seed again.
std::uint64_t attemptSeed(std::uint64_t runSeed, int level, int starts) {
    return runSeed ^ (static_cast<std::uint64_t>(level) << 40) ^ (static_cast<std::uint64_t>(starts) << 20);
}

}  // namespace

// place has to be initialised before trial_, which moves from the parameter that placeNow() reads.
// The order of the members in the class decides this, not the order of the list below.
Level::Level(Game& g, Economy& e, engine::Group& view, LevelFile file, LevelPopups popups,
             std::optional<LevelTrial> trial)
    : game(g),
      economy(e),
      place(placeNow(g, trial)),
      levelData(std::move(file)),
      popups_(std::move(popups)),
      trial_(std::move(trial)) {
    attemptStartTime_ = deviceSeconds(game.runtime.clock());
    if (!place.trial) ++game.app.levelAttempts;
    game.refunds.BackCoins = 0;
    game.refunds.BackGems = 0;
    // A trial counts no start, so it logs no retry and its seed uses 0.
    const int starts = place.trial ? 0 : game.db.countStart(place.level);
    if (starts > 1)
        game.services.analytics.logEvent(fmt::format("Episode {}", tunnelOf(place.level)),
                                         {{"N3_Level_Retry", fmt::format("Level - {}", place.level)}});

    // The gameplay music, at the stored music volume.
    game.audio.setVolume(gameplayMusicChannel, static_cast<float>(game.saves.gameData->Volume));
    game.playSound(Sound::gameplayBGSound, {.loops = -1, .channel = gameplayMusicChannel});

    // The world is added before the HUD, and the background first within the world, so that the
    // HUD lies over the world and the world's objects over the background.
    gameGroup_ = &view.add<engine::Group>();
    world_ = &gameGroup_->add<engine::Group>();
    hud_ = &gameGroup_->add<engine::Group>();
    background_ = &world_->add<engine::Image>(fmt::format("image/themes/bg_{}.png", tunnelOf(place.level)),
                                              engine::Vec2{960, 640});
    auto& physics = game.runtime.physics();
    physics.setRoot(*world_);
    physics.start();

    // The enemies are not known before the world is built, so the attempt starts with 0 and takes
    // its real KillCount after buildWorld().
    attempt_ = std::make_unique<Attempt>(
        game, AttemptSetup{.world = *world_,
                           .tray = levelData.tray(),
                           .enemies = 0,
                           .seed = attemptSeed(game.runtime.seed(), place.level, starts)});
    attempt_->zoomLevel = place.level == 12 || place.level == 17 ? kWideZoom : kZoom;
    camera_ = std::make_unique<Camera>(*attempt_, *world_, *background_);
    arrow_ = std::make_unique<Arrow>(ArrowSetup{.game = game,
                                                .economy = economy,
                                                .attempt = *attempt_,
                                                .camera = *camera_,
                                                .level = levelData,
                                                .place = place,
                                                .hooks = launcherHooks()});

    // The start, in the order its parts depend on each other.
    hudView_ = std::make_unique<Hud>(*this);
    arrow_->rebuild(attempt_->saws.levelSawList());
    // This comes before the weapon buttons are made, so that the flags already stand as this start
    // leaves them.
    unlockWeaponSaws();
    weapons_ = std::make_unique<WeaponButtons>(*this);
    rescue_ = std::make_unique<RescueTray>(*this);
    powers_ = std::make_unique<PowerButtons>(*this);

    const BuiltWorld built = buildWorld(game.runtime.display(), *attempt_, levelData);
    attempt_->kills = KillCount(built.enemies);
    attempt_->maxPossibleScore += built.maxPossibleScore;
    attempt_->pauseFlag = false;

    buttons_ = std::make_unique<LevelButtons>(*this);
    worldCamera_ = std::make_unique<WorldCamera>(*this);
    hints_ = std::make_unique<Hints>(*this);

    world_->setPosition(kWorldCentre);
    world_->setScale(attempt_->zoomLevel);
    // Created after the kill count has been set, so a balloon removed earlier would not be counted
    // against it.
    kills_ = std::make_unique<KillCounting>(*this);
    // Last, so that no decision or resume reaches a level that is still being put together.
    listen();
}

Level::~Level() {
    unload();
}

// destroy() ends the attempt's timers and listeners; ending lifetime_ as well drops a result popup
// that is still waiting. After destroy() alone that popup still opens.
void Level::unload() {
    destroy();
    lifetime_.end();
}

// The launcher gets these hooks before the buttons and the world camera exist, which is why those
// hooks test their pointers at the time of the call.
ArrowHooks Level::launcherHooks() {
    return {.outOfShots = [this](OutOfShots how) { openOutOfShots(*this, how); },
            .setLevelButtonsActive =
                [this](bool active) {
                    if (buttons_) buttons_->setActive(active);
                },
            .pulsePauseButton =
                [this] {
                    if (buttons_) buttons_->pulsePause();
                },
            .startSkip = [this] { startSkip(*this); },
            .setSwipes =
                [this](bool on) {
                    if (!worldCamera_) return;
                    if (on)
                        worldCamera_->listen();
                    else
                        worldCamera_->stopListening();
                }};
}

// Returns true just for the start that raises the normal saw's flag. On a save with no entries, a
// first start at level 13 creates all four as false and returns false; a second one there raises
// normal and fire and returns true; a third changes nothing.
bool unlockWeaponSaws(Stored<GameData>& data, int level) {
    bool normalRaised = false;
    for (const WeaponUnlock& unlock : kWeaponUnlocks) {
        const std::optional<bool>& flag = (*data).*unlock.flag;
        if (!flag) {
            data.edit().*unlock.flag = false;  // created locked; the next start may raise it
        } else if (!*flag && level >= unlock.from) {
            data.edit().*unlock.flag = true;
            if (unlock.flag == &GameData::normalLocked) normalRaised = true;
        }
    }
    return normalRaised;
}

void Level::unlockWeaponSaws() {
    // The gw:: is needed, as the member function hides the free one of the same name.
    if (!place.trial) unlockedNormalSaw_ = gw::unlockWeaponSaws(game.saves.gameData, place.level);
}

void Level::listen() {
    Attempt& attempt = *attempt_;
    attempt.events().listen([this](const LevelDecided& e) { decide(e.won); }, attempt.lifetime());
    game.runtime.events().listen([this](const Resume&) { resume(); }, attempt.lifetime());
}

void Level::decide(bool won) {
    // The first decision stands: a win announced after a loss, or the reverse, is dropped here.
    if (decided_ || destroyed_) return;
    decided_ = true;
    const LevelOutcome outcome = applyLevelEnd(*this, won);
    // The teardown comes before the popup, so the delayed popup below is tied to lifetime_ and not
    // to the attempt, whose end would cancel it.
    if (outcome.tearDownNow) destroy();
    if (!popups_.result) return;
    if (outcome.popup == ResultPopup::levelComplete) {
        // The popup waits a moment; the attempt may be torn down by then, the scene not.
        game.runtime.scheduler().after(
            1000ms, [this, outcome] { popups_.result(outcome); }, lifetime_);
    } else {
        popups_.result(outcome);
    }
}

void Level::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    Attempt& attempt = *attempt_;
    game.stopSound(gameplayMusicChannel);
    // Set before anything is stopped, and the attempt itself ends last, so the buttons and the
    // launcher are stopped while it is still running.
    attempt.doNotCall = true;
    if (buttons_) buttons_->stopPulse();
    if (arrow_) arrow_->stop();
    attempt.end();
}

std::chrono::seconds Level::playTime() const {
    const auto now = deviceSeconds(game.runtime.clock());
    // Started at 100, now 190 and paused for 30 gives 60 seconds. A pause still going on is not
    // taken off until resume() adds it.
    const auto played = now - attemptStartTime_ - pausedSeconds_.value_or(0s);
    // The device's clock can be set back during play, which would otherwise give a negative time.
    return std::max(played, std::chrono::seconds{0});
}

void Level::notePauseStart() {
    pauseStartTime_ = deviceSeconds(game.runtime.clock());
}

// Returns false and changes nothing when play is already paused, over or torn down, so a second
// call cannot move the noted start of the pause. Without a pause popup play still stops and the
// result is true.
bool Level::pause() {
    Attempt& attempt = *attempt_;
    if (destroyed_ || attempt.pauseFlag || attempt.gameOverFlag || attempt.levelCompleteFlag) return false;
    attempt.pauseFlag = true;
    game.audio.pause(gameplayMusicChannel);
    arrow_->pauseTurnTimer();
    game.runtime.physics().pause();
    notePauseStart();
    if (popups_.pause) popups_.pause();
    return true;
}

void Level::resume() {
    if (destroyed_) return;
    const auto now = deviceSeconds(game.runtime.clock());
    // A pause noted at 50 and resumed at 62 adds 12 seconds; with no pause noted the difference is
    // 0.
    const auto paused = now - pauseStartTime_.value_or(now);
    pauseStartTime_.reset();  // a later resume with no new pause counts nothing
    pausedSeconds_ = pausedSeconds_.value_or(std::chrono::seconds{0}) + paused;

    Attempt& attempt = *attempt_;
    game.audio.resume(gameplayMusicChannel);
    attempt.pauseFlag = false;
    attempt.retryAnimStarted = false;
    attempt.rescueScreen = false;
    attempt.after(kResumeClear, [&attempt] {
        attempt.gameOverFlag = false;
        attempt.callrescueScreen = false;
    });
    // After the free power gift a power is chosen for the player in a moment: from now on, and
    // until it has been fired, the out-of-shots check waits for it.
    if (attempt.extraScreen) attempt.giftPowerToCome = true;
    arrow_->resumeTurnTimer();
    attempt.events().send(Resumed{});
    attempt.after(kResumeRearm, [this] { afterResume(); });
}

SawStock Level::sawStock() const {
    return stockedSaws(game, *attempt_);
}

void Level::afterResume() {
    Attempt& attempt = *attempt_;
    // false is what lets the launcher take touches; the win countdown sets the flag to true.
    attempt.arrowActive = false;
    // resume() cleared rescueScreen 500 ms ago, so it counts here just when it has been raised
    // again since; otherwise extraScreen decides.
    if (!attempt.rescueScreen && !attempt.extraScreen) return;
    // Read before the flag is cleared on the next line, since the choice below still needs it.
    const bool gift = attempt.extraScreen;
    attempt.extraScreen = false;
    // After the free power gift, the first source in stock is chosen for the player.
    const std::optional<SawKind> kind = attempt.saws.selectAfterGift(sawStock());
    // resume() raised this flag before the choice was known. It stays up for a spike or a big saw;
    // for another source, or none, it is lowered before the return below, so the out-of-shots
    // check does not wait for a power that is not coming.
    if (gift) attempt.giftPowerToCome = kind == SawKind::spike || kind == SawKind::bigSaw;
    if (!kind) return;
    attempt.events().send(TrayChanged{});
    if (*kind == SawKind::skip) {
        startSkip(*this);
        return;
    }
    if (*kind == SawKind::spike || *kind == SawKind::bigSaw) attempt.goalUnlockFlag = true;
    if (attempt.sawLoaded) arrow_->rebuild(LauncherList::selection);
}

void Level::leave(LevelExit exit) {
    // The price goes back when a real level is left undecided with energyFlag still down; a trial
    // returns nothing.
    if (!place.trial && !decided_ && !attempt_->energyFlag) game.refunds.returnPrice(game.powers);
    // The physics world belongs to the runtime and outlasts this level, so a pause left on it
    // would carry over into the next scene.
    game.runtime.physics().start();
    destroy();
    auto& scenes = game.runtime.scenes();
    // A trial leaves selectLevelFlag alone: a retry opens the level again with the same trial, and
    // both other exits lead to its return scene.
    if (trial_) {
        if (exit == LevelExit::retry)
            scenes.gotoScene("level", {.params = *trial_});
        else
            scenes.gotoScene(trial_->returnScene, {.effect = engine::Effect::CrossFade});
        return;
    }
    switch (exit) {
        // A retry goes through the boost scene and not straight back into the level.
        case LevelExit::retry: scenes.gotoScene("boost", {.effect = engine::Effect::CrossFade}); break;
        case LevelExit::selectLevel:
            game.app.selectLevelFlag = SelectLevelFlag::current;
            scenes.gotoScene("selectLevel", {.effect = engine::Effect::CrossFade});
            break;
        case LevelExit::menu:
            game.app.selectLevelFlag = SelectLevelFlag::none;
            scenes.gotoScene("menu", {.effect = engine::Effect::CrossFade});
            break;
    }
}

}  // namespace gw
