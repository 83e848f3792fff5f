#pragma once
// The launcher component of one attempt: it builds a launcher for each saw to fire, from the
// level's launcher record and a list of saw kinds, lets the player aim and fire it, runs the turn
// after every shot and, once no shot is left and everything rests, decides how the attempt goes on.
#include "engine/runtime/script_hooks.h"
#include "launcher/energy_point.h"
#include "world/saw_queue.h"

#include <functional>
#include <memory>
#include <optional>

namespace gw {

class Attempt;
class Camera;
class Economy;
class Game;
class Launcher;
struct LevelFile;

// How an attempt with no shot left goes on, once everything rests.
enum class OutOfShots { lose, freeGift, usePowers, buySaws };

struct ArrowHooks {
    std::function<void(OutOfShots)> outOfShots;  // the level opens the popup, or loses
    // The world group's retry and pause buttons take presses, or not (the last shot is out).
    std::function<void(bool active)> setLevelButtonsActive;
    std::function<void()> pulsePauseButton;  // nothing is left to fire: the pause button pulses
    std::function<void()> startSkip;         // the level's saws ran out onto a stocked Skip
    std::function<void(bool on)> setSwipes;  // the world camera hears swipes, or not
};

struct ArrowSetup {
    Game& game;
    Economy& economy;
    Attempt& attempt;
    Camera& camera;
    const LevelFile& level;  // its launcher record and saw count
    LevelPlace place;
    ArrowHooks hooks;
};

class Arrow {
public:
    explicit Arrow(ArrowSetup setup);
    ~Arrow();
    Arrow(const Arrow&) = delete;
    Arrow& operator=(const Arrow&) = delete;

    // The current launcher goes and one holding the next saw of `list` takes its place; none
    // for LauncherList::none.
    void rebuild(LauncherList list);
    void hideCurrent();
    bool hasLauncher() const;
    // The current launcher's saw display shows again, and the launcher takes a touch.
    void showSawDisplay();

    // The turn timer: paused by the pause button, by suspension and by the back key's pause.
    void pauseTurnTimer();
    void resumeTurnTimer();

    // The slide-out hint banner, when it shows, goes for good.
    void removeHint();

    // Where a script's `shoot` grabs the holder, while the launcher takes a touch.
    std::optional<engine::LauncherGrip> grip() const;

    // Teardown: the timers end and the touch focus is released.
    void stop();

    // The launcher that holds the next saw, if any.
    Launcher* current() const;
    bool aiming() const;
    bool turnTimerRunning() const;
    // What a shot set going is still in play: a saw, a rolling wheel, a burning fuse.
    bool somethingMoves() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The seven stocked kinds as the wallet and the attempt's power buttons hold them now.
SawStock stockedSaws(const Game& game, const Attempt& attempt);

}  // namespace gw
