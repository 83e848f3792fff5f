#pragma once
// The tunnel map's place in the run: its first entry seeds the stored data and starts the music.
// The map itself is drawn by the menus; until then this scene holds its place.
#include "engine/scenes/scene.h"

namespace gw {

class Game;

class Menu final : public engine::Scene {
public:
    explicit Menu(Game& game) : game_(game) {}

protected:
    void create(const engine::SceneEvent& e) override;
    void show(engine::Phase phase, const engine::SceneEvent& e) override;
    void hide(engine::Phase phase) override;
    void overlayBegan(const engine::OverlayEvent& e) override;

private:
    Game& game_;
};

// What the tunnel map does at every build, and first of all at the first one of a run.
void enterTunnelMap(Game& game);
// The ad network starts the first time the tunnel map is left or covered in a run.
void startAdsOnce(Game& game);

}  // namespace gw
