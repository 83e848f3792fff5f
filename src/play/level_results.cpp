/*
 * Joins a level to popups that know it only through a set of hooks. Each popup opened here gets a
 * fresh set, and what the player does there comes back as flags, powers or events of the attempt.
 * The hooks tell two states apart: the level object is gone, or it still exists but its attempt
 * has been torn down. The openers pick the popup from the outcome or from the way the shots ran
 * out, and fade it in.
 */
#include "play/level_results.h"

#include "core/game.h"
#include "core/popup_kit.h"
#include "economy/video_offer.h"
#include "engine/display/particles.h"
#include "play/level.h"
#include "play/level_buttons.h"
#include "play/power_buttons.h"
#include "play/rescue_tray.h"
#include "results/pause_screen.h"
#include "results/power_gifts.h"
#include "results/rescue.h"
#include "results/result_popups.h"
#include "world/attempt.h"
#include "world/level_outcome.h"

namespace gw {

using namespace std::chrono_literals;

namespace {

constexpr auto kFadeIn = 500ms;
constexpr auto kWinFadeIn = 200ms;

// An empty optional means the popup has no say in this flag, so the field keeps its value. False
// is a value like true and is written.
template <class T>
void set(const std::optional<T>& value, T& field) {
    if (value) field = *value;
}

// The turn's flags, written into the attempt before the popup sends anything.
void applyFlags(Level& level, const TurnFlags& f) {
    Attempt& a = level.attempt();
    if (f.rescueAttempts) a.saws.setRescueAttempts(*f.rescueAttempts);
    // Cleared, the rescue saws are spent: the next rescue may give saws again.
    if (f.afterRescueSawAdded == false && a.saws.rescueGiven()) a.saws.endRescue();
    set(f.rescueScreen, a.rescueScreen);
    set(f.gameOverScreen, a.gameOverScreen);
    set(f.gameOverFlag, a.gameOverFlag);
    set(f.doNotCall, a.doNotCall);
    set(f.shouldCall, a.shouldCall);
    set(f.retryAnimStarted, a.retryAnimStarted);
    set(f.pauseFlag, a.pauseFlag);
    set(f.callrescueScreen, a.callrescueScreen);
    set(f.ExtraScreen, a.extraScreen);
    // The flags above are written even after the teardown, because the attempt stays readable; the
    // buttons are touched only before it.
    if (f.hudButtonsActive && !level.destroyed()) level.buttons().setActive(*f.hudButtonsActive);
}

SawKind sawOf(GiftPower kind) {
    return kind == GiftPower::bigSaw ? SawKind::bigSaw : SawKind::spike;
}
Power powerOf(GiftPower kind) {
    return kind == GiftPower::bigSaw ? Power::bigSaw : Power::spike;
}

// Where the use-your-powers rescue points: the big saw, else Skip, else the spike.
int pointedPower(const SawStock& stock) {
    // With the big saw and Skip both usable the answer is 2, with Skip but no big saw 3. With
    // neither it is 1, even if the spike is not usable either.
    if (stock.usable(SawKind::bigSaw)) return 2;
    if (stock.usable(SawKind::skip)) return 3;
    return 1;
}

}  // namespace

LevelHooks levelHooks(Level& level) {
    // Each hook acts only while the scene still holds the level.
    auto on = [ref = engine::Ref<Level>(level)](auto fn) {
        // The wrapper drops what `fn` returns, so it fits only hooks without a result. The level
        // is looked up at each call, not when the hook is made.
        return [ref, fn](auto&&... args) {
            if (Level* l = ref.get()) fn(*l, args...);
        };
    };
    Game& game = level.game;
    LevelHooks hooks;
    hooks.destroy = on([](Level& l) { l.destroy(); });
    // False does nothing: it does not start the launcher again.
    hooks.setRetryTouch = on([](Level& l, bool retry) {
        if (retry) l.arrow().stop();  // no further saw is readied
    });
    hooks.setFlags = on([](Level& l, const TurnFlags& f) { applyFlags(l, f); });
    // Captures the game and not the level, since the emitters belong to the display; it therefore
    // works after the level is gone too.
    hooks.clearParticles = [&game] {
        engine::clearEmitters(game.runtime.display());
        game.runtime.display().emittersRunning = false;
    };
    hooks.resumeParticles = [&game] { game.runtime.display().emittersRunning = true; };
    hooks.removeHint = on([](Level& l) { l.arrow().removeHint(); });
    hooks.gameOver = on([](Level& l) {
        if (!l.destroyed()) l.attempt().events().send(LevelDecided{.won = false});
    });
    hooks.giveSawsOnRescue = on([](Level& l, Rescue why) {
        if (!l.destroyed()) l.rescue().giveSawsOnRescue(why);
    });
    hooks.pulsePauseButton = on([](Level& l) {
        if (!l.destroyed()) l.buttons().pulsePause();
    });
    // This hook returns a value, so it cannot go through on(). Without a level it reports a
    // default stock.
    hooks.powers = [ref = engine::Ref<Level>(level)] {
        if (!ref) return PowerStock{};
        const PowerCounts& p = ref->attempt().powers;
        return PowerStock{.spike = p.spike, .bigSaw = p.bigSaw, .skip = p.skip};
    };
    hooks.addPower = on([](Level& l, GiftPower kind) {
        // A locked power gets no unit, and the tray is not told of a change.
        if (l.destroyed() || l.powers().locked(powerOf(kind))) return;
        ++l.attempt().powers.of(sawOf(kind));
        l.attempt().events().send(TrayChanged{});
    });
    return hooks;
}

LevelPopups resultPopups(Game& game, const std::unique_ptr<Level>& level) {
    // A level left by a popup stopped the particle effects; this one plays with them.
    game.runtime.display().emittersRunning = true;
    // Both callbacks refer to the scene's pointer itself, not to a level. The pointer is still
    // empty at this moment, because these popups are an argument for building the level it will
    // hold. It is read when a popup opens, so by then the scene must have filled it, and it must
    // outlive the callbacks.
    return {.pause = [&level] { openPauseScreen(*level); },
            .result = [&level](const LevelOutcome& outcome) { openResult(*level, outcome); }};
}

void openPauseScreen(Level& level) {
    popIn(pauseScreen(level.game, level.attempt().energyFlag, levelHooks(level)), kFadeIn);
}

void openQuitConfirmation(Level& level) {
    popIn(onQuitGame(level.game, {.target = "boost", .replay = true}, levelHooks(level)), kFadeIn);
}

// Fail and game complete are picked out by name; any other popup value ends as the ordinary win at
// the bottom. A loss passes on fewer figures, without stars, coins or gems.
void openResult(Level& level, const LevelOutcome& outcome) {
    Game& game = level.game;
    if (outcome.popup == ResultPopup::levelFail) {
        const LossFigures figures{.score = outcome.score,
                                  .previousBest = outcome.previousBestScore,
                                  .energyChange = static_cast<int>(outcome.energyFigure)};
        popIn(levelFailScreen(game, figures, levelHooks(level)), kFadeIn);
        return;
    }
    const WinFigures figures{.score = outcome.score,
                             .previousBest = outcome.previousBestScore,
                             .stars = outcome.stars,
                             .energyBack = static_cast<int>(outcome.energyFigure),
                             .coinsWon = outcome.coinsWon,
                             .gemsWon = outcome.gemsWon,
                             .previousBestTime = static_cast<int>(outcome.previousBestTime.count())};
    if (outcome.popup == ResultPopup::gameComplete) {
        popIn(gameCompScreen(game, figures, levelHooks(level)), kWinFadeIn);  // at once, no delay
        return;
    }
    popIn(levelCompScreen(game, figures, levelHooks(level)), kWinFadeIn);
}

void openOutOfShots(Level& level, OutOfShots how) {
    Game& game = level.game;
    if (level.place.trial) how = OutOfShots::lose;  // a trial offers no rescue
    switch (how) {
        case OutOfShots::lose:
            // The event goes first: destroy() ends the attempt's listeners, and a loss sent after
            // it would not reach them.
            level.attempt().events().send(LevelDecided{.won = false});
            level.destroy();
            return;
        case OutOfShots::freeGift: popIn(extraPower(game, levelHooks(level)), kFadeIn); return;
        case OutOfShots::usePowers:
            // The stock is read as the popup opens, so the power pointed at is chosen from what is
            // usable now.
            popIn(rescueScreen1(game, pointedPower(level.sawStock()), levelHooks(level)), kFadeIn);
            return;
        case OutOfShots::buySaws: popIn(rescueScreen(game, levelHooks(level)), kFadeIn); return;
    }
}

void openFreePower(Level& level, Power power) {
    // The gifts call the spike `match`; powerOf() and sawOf() turn it back when the gift is added.
    const GiftPower kind = power == Power::bigSaw ? GiftPower::bigSaw : GiftPower::match;
    popIn(extraPowerBoost(level.game, kind, levelHooks(level)), kFadeIn);
}

}  // namespace gw
