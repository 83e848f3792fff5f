#pragma once
// A level file becomes a world: the standing zombies in their order, each followed by its dead
// halves where its kind has them, then the objects list by list. What it returns is what the kill
// count and the end of the level start from.
namespace engine {
struct DisplayContext;
}

namespace gw {

class Attempt;
struct LevelFile;

struct BuiltWorld {
    // Enemies that were built and must die for a win. A record that builds nothing (an unknown
    // type, a kind not in the game) is no enemy, so it can never keep a level from being won.
    int enemies = 0;
    // Every weight of the zombies (with their combo values), the objects and the riders.
    int maxPossibleScore = 0;
};

// Builds into the attempt's world group, on top of whatever it already holds.
BuiltWorld buildWorld(engine::DisplayContext& context, Attempt& attempt, const LevelFile& level);

}  // namespace gw
