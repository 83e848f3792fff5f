#pragma once
// The solid shapes of the two snake pipes, as data: each outline is a list of small convex
// polygons that together fill the snake drawn in its picture (points from the picture's centre,
// x right, y down). Every piece has density 2 and neither friction nor bounce.
#include "engine/physics/body_def.h"

#include <vector>

namespace gw {

enum class PipeOutline { fourWay, threeWay };

// The pieces of one body for that outline, every coordinate times `scale`.
std::vector<engine::Element> pipeOutline(PipeOutline outline, float scale = 1);

}  // namespace gw
