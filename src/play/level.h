#pragma once
// One attempt at a level, from its start to its teardown. It builds the game group (the world
// with the launcher, the zombies and the objects; the HUD above it), counts the kills, ends the
// level, and accounts the pauses. Each HUD piece, the launcher and the hints are parts of their
// own that it builds in order; they reach the attempt and each other through it.
#include "launcher/energy_point.h"
#include "world/level_file.h"

#include <chrono>
#include <memory>
#include <optional>

namespace engine {
class Group;
}

namespace gw {

class Arrow;
class Attempt;
class Camera;
class Economy;
class Game;
class Hints;
class Hud;
class LevelButtons;
class PowerButtons;
class RescueTray;
class WeaponButtons;
class WorldCamera;

class Level {
public:
    // Starts the attempt: everything is built and listening when it returns. `view` is the
    // level scene's group; the game group goes into it.
    Level(Game& game, Economy& economy, engine::Group& view, LevelFile file);
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    Game& game;
    Economy& economy;
    const LevelPlace place;  // the level and the highest unlocked level when it began
    LevelFile levelData;     // as this start changed it (the extra saw)

    Attempt& attempt() { return *attempt_; }
    engine::Group& gameGroup() { return *gameGroup_; }
    engine::Group& world() { return *world_; }
    engine::Group& hud() { return *hud_; }
    Camera& camera() { return *camera_; }
    Arrow& arrow() { return *arrow_; }
    Hud& hudView() { return *hudView_; }
    WeaponButtons& weapons() { return *weapons_; }
    PowerButtons& powers() { return *powers_; }
    RescueTray& rescue() { return *rescue_; }
    LevelButtons& buttons() { return *buttons_; }
    WorldCamera& worldCamera() { return *worldCamera_; }
    Hints& hints() { return *hints_; }

    // Teardown, once: the wallet is written, listeners and timers end.
    void destroy();
    bool destroyed() const { return destroyed_; }
    // Play goes on after a pause or a popup.
    void resume();
    // A pause began now (the pause button, suspension, the back key's pause screen).
    void notePauseStart();

private:
    std::unique_ptr<Attempt> attempt_;
    engine::Group* gameGroup_ = nullptr;
    engine::Group* world_ = nullptr;
    engine::Group* hud_ = nullptr;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<Arrow> arrow_;
    std::unique_ptr<Hud> hudView_;
    std::unique_ptr<WeaponButtons> weapons_;
    std::unique_ptr<PowerButtons> powers_;
    std::unique_ptr<RescueTray> rescue_;
    std::unique_ptr<LevelButtons> buttons_;
    std::unique_ptr<WorldCamera> worldCamera_;
    std::unique_ptr<Hints> hints_;
    std::chrono::seconds attemptStartTime_{0};
    std::optional<std::chrono::seconds> pauseStartTime_;
    std::optional<std::chrono::seconds> pausedSeconds_;
    bool destroyed_ = false;
};

}  // namespace gw
