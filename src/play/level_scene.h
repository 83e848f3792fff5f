#pragma once
// The two scenes between the boost screen and the result popup. "loading" shows a tip card and
// 1500 ms later opens "level". "level" reads the current level's file, starts one attempt on it
// and owns the back key: the top popup's own back action first, else the pause screen. It keeps
// the popup stack in step with the overlays over it, and play goes on when one closes. Leaving
// it tears the attempt down; every attempt starts from a new scene. With a `LevelTrial` as its
// parameter, "level" plays that file as a trial instead.
#include "engine/display/group.h"
#include "engine/runtime/script_hooks.h"
#include "engine/scenes/scene.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class SceneManager;
}

namespace gw {

class Economy;
class Game;
class Level;
struct LevelTrial;

inline constexpr std::chrono::milliseconds levelLoadingTime{1500};

// The level scenes of a run, and the attempt being played for scripted runs.
class LevelPlay {
public:
    // `tipCard` draws the loading screen's tip card into a group.
    LevelPlay(Game& game, Economy& economy, std::function<void(engine::Group&)> tipCard);
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    void registerScenes(engine::SceneManager& scenes);
    // The launcher's grip and the attempt's figures.
    void hookScripts(engine::ScriptHooks& hooks);

    // The attempt in the level scene, while it has one.
    Level* level() const { return level_; }

    // The path of a level's file among the resources.
    static std::string levelFileName(int level);

private:
    friend class LevelScene;
    Game& game_;
    Economy& economy_;
    std::function<void(engine::Group&)> tipCard_;
    Level* level_ = nullptr;
};

class LoadingScene final : public engine::Scene {
public:
    explicit LoadingScene(std::function<void(engine::Group&)> tipCard) : tipCard_(std::move(tipCard)) {}

protected:
    void create(const engine::SceneEvent& e) override;
    void show(engine::Phase phase, const engine::SceneEvent& e) override;

private:
    std::function<void(engine::Group&)> tipCard_;
};

class LevelScene final : public engine::Scene {
public:
    LevelScene(LevelPlay& play, Game& game, Economy& economy);
    ~LevelScene() override;

protected:
    void create(const engine::SceneEvent& e) override;
    void show(engine::Phase phase, const engine::SceneEvent& e) override;
    void hide(engine::Phase phase) override;
    void destroy() override;
    void overlayBegan(const engine::OverlayEvent& e) override;
    void overlayEnded(const engine::OverlayEvent& e) override;

private:
    void back();
    // A level file that cannot be played: the player hears why and goes back to level selection,
    // with nothing charged.
    void refuse(const std::string& why);
    // A level file tried out from the editor.
    void createTrial(const LevelTrial& trial);
    void endAttempt();

    LevelPlay& play_;
    Game& game_;
    Economy& economy_;
    std::unique_ptr<Level> level_;
    std::string openOverlayName_;
};

}  // namespace gw
