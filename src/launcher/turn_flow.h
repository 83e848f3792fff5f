#pragma once
// The turn after every shot: the end of the shot, the re-arm step that gives the launcher back,
// the play-area check, and once no shot is left the turn timer and its out-of-shots checkers,
// which wait until the level rests and then decide how the attempt goes on, once. Also the tap
// that drops a tap-down saw.
#include "engine/base/lifetime.h"
#include "engine/display/display_object.h"
#include "engine/time/scheduler.h"

#include <memory>
#include <vector>

namespace gw {

class ArrowContext;
class Launcher;
class Saw;
class ShotCamera;

class TurnFlow {
public:
    TurnFlow(ArrowContext& context, ShotCamera& camera) : context_(context), camera_(camera) {}

    // The re-arm step, 500 ms after a saw left play: the checker may start, and the launcher's
    // saw picture shows again.
    void rearm();
    // The first frame in which the fired saw is gone.
    void shotEnded(engine::Ref<Launcher> fired);
    // Each frame of a flight: a saw that left the world is counted out and removed.
    struct Flight {
        engine::Ref<Launcher> fired;
        bool left = false;  // seen outside the play area
    };
    void playAreaCheck(Saw& saw, Flight& flight);
    // A tap-down saw drops straight down at the first tap anywhere.
    void listenForDrop(Saw& saw);

    void pauseTurnTimer() { turnTimer_.pause(); }
    void resumeTurnTimer() { turnTimer_.resume(); }
    bool turnTimerRunning() const { return turnTimer_.active(); }

private:
    struct WatchedWheel {
        engine::Ref<engine::DisplayObject> wheel;
        float preVel = 0;
        int velCount = 0;
    };
    struct Checker {
        int crowRepeats = 0;
    };

    bool shotsOutRule() const;  // retryAnimStarted by the play-area rule
    bool sweeping() const;
    void clearShouldCallWhenNoPowerLeft();
    void startTurnTimer(int notedAttempts);
    void tick(int notedAttempts, engine::TimerHandle& self);
    void startChecker();
    // One run; true when it has stopped for good.
    bool runChecker(Checker& checker);
    bool wheelsRest();
    void stopCrowSaws(Checker& checker);
    float& crowPreVel(engine::DisplayObject& saw);
    bool fuseBurns();
    void decide();
    void rebuildAfterSawsCameIn(bool show);

    ArrowContext& context_;
    ShotCamera& camera_;
    engine::TimerHandle turnTimer_;         // the latest turn timer
    std::shared_ptr<Checker> checkWeapon_;  // the latest checker made
    engine::TimerHandle checkWeaponTimer_;  // the latest timer running a checker
    std::vector<WatchedWheel> wheels_;      // collected afresh at every tick
    std::vector<WatchedWheel> crowSaws_;    // the saws crows carry, with their last speed
};

}  // namespace gw
