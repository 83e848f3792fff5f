#pragma once
// The social tasks for coins: the popup "GET MORE COINS" beside the hourly bonus, and the overlay
// that pays for following the maker and for posting on the short-message service.
#include "engine/display/group.h"
#include "engine/scenes/scene.h"

namespace gw {

class Economy;
class Game;
class Social;

inline constexpr std::string_view twitterScene = "twitter";
// What a follow or a post pays. The rows promise 200; the players have always been paid 400.
inline constexpr int socialTaskCoins = 400;

// At a fifth of its size about the stage's centre, on the popup stack, for the caller to grow.
// Its close takes `arrow` away once every social task is done.
engine::Group& socialShare(Economy& economy, engine::Ref<engine::DisplayObject> arrow = {});

// Pays a social task: the coins, the goal at 5000 coins, and the counter strip's label follows.
void paySocialTask(Game& game);

class TwitterOverlay final : public engine::Scene {
public:
    explicit TwitterOverlay(Game& game) : game_(game) {}

protected:
    void create(const engine::SceneEvent& e) override;

private:
    Game& game_;
};

}  // namespace gw
