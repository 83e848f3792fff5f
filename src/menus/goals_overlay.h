#pragma once
// The goals overlay, scene "goal": the open goals with what they are worth, then the completed
// ones, newest first, two tiles a row in a list that scrolls up and down. It only shows the
// goals; counting and completing them happens in play. Nothing in the game opens it.
#include "core/player_db.h"
#include "engine/scenes/scene.h"

#include <vector>

namespace engine {
class Group;
}

namespace gw {

struct Menus;
class Game;

// The goals as the overlay lists them: open ones by number, then completed ones newest first,
// leaving out those whose priority hides them.
struct GoalList {
    std::vector<GoalRecord> open, completed;
};
GoalList listedGoals(PlayerDb& db);

class GoalsOverlay final : public engine::Scene {
public:
    // `earlierLayout`: the overlay's earlier copy, "goal-old", with its title and ticks a little lower.
    explicit GoalsOverlay(Menus& menus, bool earlierLayout = false);

protected:
    void create(const engine::SceneEvent& e) override;

private:
    // Lays `goals` two a row from `top` on; returns the y below the last row.
    float layTiles(engine::Group& list, const std::vector<GoalRecord>& goals, float top, bool completed);
    void close();

    Game& game_;
    bool earlier_;
};

}  // namespace gw
