#pragma once
// What a scripted run (the headless driver, the level checker) may ask of the game beyond touches
// and keys. The game fills in what it can; an empty hook means "not in this build yet", and the
// script command that needs it fails saying so.
#include "engine/base/geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the launcher can be grabbed now, and how far a world point is on the stage.
struct LauncherGrip {
    Vec2 holder;                     // stage points
    float stagePointsPerWorldPoint;  // the world group's zoom
};

// A request the game refused: why, in one line.
using Refusal = std::optional<std::string>;

struct ScriptHooks {
    // The names `open` takes, one per scene, overlay or popup builder.
    std::function<std::vector<std::string>()> openNames;
    // Opens one with sample arguments, `level` as the current level.
    std::function<Refusal(std::string_view name, std::optional<int> level)> open;
    // Starts level N as the boost screen's Play does; `levelEntered` turns true once its scene is in.
    std::function<Refusal(int level)> startLevel;
    std::function<bool()> levelEntered;
    // The launcher's holder while it takes a touch, else nothing.
    std::function<std::optional<LauncherGrip>()> launcherGrip;
    // The popup stack's names, bottom first.
    std::function<std::vector<std::string>()> popups;
    // The running attempt as a JSON object, or "null" outside a level.
    std::function<std::string()> attempt;
};

}  // namespace engine
