#pragma once
// The objects of a level, built into its world group list by list in the order a level builds
// them, each list in its own order. The flip switch comes last: at its creation it takes over the
// zombies that then lie in its source rectangle.
namespace engine {
struct DisplayContext;
}

namespace gw {

class Attempt;
struct LevelFile;

void buildObjects(engine::DisplayContext& context, Attempt& attempt, const LevelFile& level);

}  // namespace gw
