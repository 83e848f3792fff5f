#include "economy/layout.h"

#include "engine/display/display_object.h"

namespace gw {

void layRow(const std::vector<engine::DisplayObject*>& pieces, engine::Vec2 centre, float gap) {
    float total = 0;
    for (const auto* piece : pieces) total += piece->width() * piece->xScale();
    total += gap * static_cast<float>(pieces.empty() ? 0 : pieces.size() - 1);
    float x = centre.x - total / 2;
    for (auto* piece : pieces) {
        const float width = piece->width() * piece->xScale();
        // Centred pieces stand on their middle; a group stands on its origin, which for these
        // rows is the middle of what it holds.
        piece->setPosition({x + width / 2, centre.y});
        x += width + gap;
    }
}

}  // namespace gw
