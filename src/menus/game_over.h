#pragma once
// The scene "gameOver": "Game Over" over the background, and a button back to the tunnel map.
// Nothing in the game goes to it.
#include "engine/scenes/scene.h"

namespace gw {

struct Menus;
class Game;

class GameOverScene final : public engine::Scene {
public:
    explicit GameOverScene(Menus& menus);

protected:
    void create(const engine::SceneEvent& e) override;

private:
    Game& game_;
};

}  // namespace gw
