#pragma once
// One attempt at a level, from its start to its teardown. It builds the game group (the world
// with the launcher, the zombies and the objects; the HUD above it), counts the kills, ends the
// level, and accounts the pauses. Each HUD piece, the launcher and the hints are parts of their
// own that it builds in order; they reach the attempt and each other through it.
#include "engine/base/lifetime.h"
#include "launcher/arrow.h"
#include "launcher/energy_point.h"
#include "world/level_file.h"
#include "world/saw_queue.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine

namespace gw {

class Arrow;
class Attempt;
class Camera;
class Economy;
class Game;
class Hints;
class Hud;
class KillCounting;
class LevelButtons;
class PowerButtons;
class RescueTray;
class WeaponButtons;
class WorldCamera;
struct LevelOutcome;
struct GameData;
template <class T>
class Stored;

// The weapon saws' lock flags as a start of `level` leaves them: a missing flag is created locked,
// a locked one is raised from its saw's level on. True when this start raised the normal saw's.
bool unlockWeaponSaws(Stored<GameData>& flags, int level);

// Where a player leaves a level for.
enum class LevelExit { retry, selectLevel, menu };

// What the level asks of the popups that are shown over it. The level scene fills them in.
struct LevelPopups {
    // The pause screen, on the popup stack; the level has paused play before.
    std::function<void()> pause;
    // The result popup of a decided attempt.
    std::function<void(const LevelOutcome&)> result;
};

// A level file tried out from the editor, the level scene's parameter: it takes no powers and no
// energy, offers no rescue, shows no hint and stores nothing at its end, and every way out of it
// but a retry goes back to `returnScene`.
struct LevelTrial {
    std::filesystem::path file;
    int level = 1;  // stands in for the level's number: its tunnel's background, its zoom
    std::string returnScene;
    LevelPopups popups;  // in place of the game's pause and result popups
};

class Level {
public:
    // Starts the attempt: everything is built and listening when it returns. `view` is the
    // level scene's group; the game group goes into it.
    Level(Game& game, Economy& economy, engine::Group& view, LevelFile file, LevelPopups popups = {},
          std::optional<LevelTrial> trial = {});
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    Game& game;
    Economy& economy;
    const LevelPlace place;     // the level and the highest unlocked level when it began
    const LevelFile levelData;  // as the file says; the attempt's saw queue holds the extra saw

    Attempt& attempt() { return *attempt_; }
    engine::Group& gameGroup() { return *gameGroup_; }
    engine::Group& world() { return *world_; }
    engine::Group& hud() { return *hud_; }
    engine::DisplayObject& background() { return *background_; }
    Camera& camera() { return *camera_; }
    Arrow& arrow() { return *arrow_; }
    Hud& hudView() { return *hudView_; }
    WeaponButtons& weapons() { return *weapons_; }
    PowerButtons& powers() { return *powers_; }
    RescueTray& rescue() { return *rescue_; }
    LevelButtons& buttons() { return *buttons_; }
    WorldCamera& worldCamera() { return *worldCamera_; }
    Hints& hints() { return *hints_; }
    // True when this start raised the normal weapon saw's unlock flag.
    bool unlockedNormalSaw() const { return unlockedNormalSaw_; }

    // Teardown, once: the music stops, the wallet is saved, listeners and timers end.
    void destroy();
    bool destroyed() const { return destroyed_; }
    // The level scene lets the level go: teardown, and whatever the level itself still had
    // pending (the result popup's delay) ends too. The level stays readable until it is freed,
    // after the world it built, which still refers to its attempt.
    void unload();
    // The attempt has been won or lost; later decisions change nothing.
    bool decided() const { return decided_; }

    // Play goes on after a pause or a popup.
    void resume();
    // A pause began now (the pause button, suspension, the back key's pause screen).
    void notePauseStart();
    // The pause screen: play stops, the music and the turn timer pause, and the pause is timed.
    // Nothing happens while the attempt is paused or decided. True when it opened.
    bool pause();
    // Leaves the level for another scene, the attempt torn down first. The powers are paid back
    // when the attempt is undecided and has not taken its energy point.
    void leave(LevelExit exit);

    // The seven stocked kinds as the wallet, this attempt's powers and the unlock flags hold them.
    SawStock sawStock() const;
    // Play time so far, pauses left out.
    std::chrono::seconds playTime() const;
    // Lives as long as the level scene holds the level: what must outlast the attempt's teardown
    // (the result popup's delay) is owned by it.
    const engine::Lifetime& lifetime() const { return lifetime_; }

private:
    void unlockWeaponSaws();
    void listen();
    void decide(bool won);
    ArrowHooks launcherHooks();
    void afterResume();

    LevelPopups popups_;
    std::optional<LevelTrial> trial_;
    std::unique_ptr<Attempt> attempt_;
    engine::Group* gameGroup_ = nullptr;
    engine::Group* world_ = nullptr;
    engine::Group* hud_ = nullptr;
    engine::DisplayObject* background_ = nullptr;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<Arrow> arrow_;
    std::unique_ptr<Hud> hudView_;
    std::unique_ptr<WeaponButtons> weapons_;
    std::unique_ptr<PowerButtons> powers_;
    std::unique_ptr<RescueTray> rescue_;
    std::unique_ptr<LevelButtons> buttons_;
    std::unique_ptr<WorldCamera> worldCamera_;
    std::unique_ptr<Hints> hints_;
    std::unique_ptr<KillCounting> kills_;
    std::chrono::seconds attemptStartTime_{0};
    std::optional<std::chrono::seconds> pauseStartTime_;
    std::optional<std::chrono::seconds> pausedSeconds_;
    bool unlockedNormalSaw_ = false;
    bool destroyed_ = false;
    bool decided_ = false;
    engine::Lifetime lifetime_;
};

}  // namespace gw
