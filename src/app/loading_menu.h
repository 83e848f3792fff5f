#pragma once
// The first screen of a run: a tip while the fonts load, then the tunnel map after 700 ms.
#include "engine/scenes/scene.h"

namespace gw {

class Game;

class LoadingMenu final : public engine::Scene {
public:
    explicit LoadingMenu(Game& game) : game_(game) {}

protected:
    void create(const engine::SceneEvent& e) override;
    void show(engine::Phase phase, const engine::SceneEvent& e) override;

private:
    Game& game_;
};

}  // namespace gw
