#pragma once
// The first screen of a run: one of the loading tips, then the tunnel map 700 ms after it has
// appeared. The shared bitmap fonts are loaded with it, once per run.
#include "engine/display/group.h"
#include "engine/scenes/scene.h"

#include <array>
#include <string_view>
#include <vector>

namespace gw {

class Game;

// The tips, drawn with equal chances; the repeated ones weigh more.
using Tip = std::vector<std::string_view>;
const std::array<Tip, 16>& loadingTips();

// The loading screen's card: the pictures, one tip drawn at random, and "Loading...". The level's
// loading scene shows the same card.
void drawTipCard(Game& game, engine::Group& view);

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
