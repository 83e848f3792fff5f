#pragma once
// The settings overlay, scene "setting": the music volume, the sound switch, four statistics of
// play, the ad-personalization and legal links, and a close button back to the screen below.
// Opening it lets go of every scene but the one under it.
#include "core/player_db.h"
#include "engine/scenes/scene.h"

#include <chrono>
#include <string>
#include <vector>

namespace gw {

struct Menus;
class Game;

struct PlayStats {
    int levelsPlayed = 0;  // started and won
    std::chrono::seconds timePlayed{0};
    int starsCollected = 0;
    int totalRetry = 0;
};
// Over the levels that have been started.
PlayStats playStats(const std::vector<LevelRecord>& levels);
// "hh:mm:ss", the hours running past two digits when they must.
std::string playTimeText(std::chrono::seconds t);

class Setting final : public engine::Scene {
public:
    explicit Setting(Menus& menus);

protected:
    void create(const engine::SceneEvent& e) override;

private:
    void layStats();
    void layLinks();
    void layHiddenControls();
    void close();

    Menus& menus_;
    Game& game_;
};

}  // namespace gw
