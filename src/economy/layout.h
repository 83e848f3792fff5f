#pragma once
// Lays a line made of texts, pictures and numbers of different fonts out as one line of text would
// stand: left to right, `gap` points apart, the whole centred on a point.
#include "engine/base/geometry.h"

#include <vector>

namespace engine {
class DisplayObject;
}

namespace gw {

void layRow(const std::vector<engine::DisplayObject*>& pieces, engine::Vec2 centre, float gap = 3);

}  // namespace gw
