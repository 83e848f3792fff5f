#pragma once
// The scenes between the boost screen and play while the level scene is not in the game yet:
// "loading" shows the level's tip screen for a moment, and "level" names the level and offers the
// way back to its level selection.
#include "engine/scenes/scene.h"

namespace gw {

class Game;

class LoadingStandIn final : public engine::Scene {
public:
    explicit LoadingStandIn(Game& game) : game_(game) {}

protected:
    void create(const engine::SceneEvent& e) override;
    void show(engine::Phase phase, const engine::SceneEvent& e) override;

private:
    Game& game_;
};

class LevelStandIn final : public engine::Scene {
public:
    explicit LevelStandIn(Game& game) : game_(game) {}

protected:
    void create(const engine::SceneEvent& e) override;
    void show(engine::Phase phase, const engine::SceneEvent& e) override;
    void hide(engine::Phase phase) override;

private:
    void back();
    Game& game_;
};

}  // namespace gw
