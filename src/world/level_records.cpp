/*
 * Derives counts and score weights from loaded records; rider codes without a row in the rider
 * table count for nothing.
 */
#include "world/level_records.h"

#include <algorithm>
#include <cmath>

namespace gw {

const std::string* ExtraKeys::find(std::string_view key) const {
    for (const auto& [name, value] : entries) {
        if (name == key) return &value;
    }
    return nullptr;
}

// The modulo closes the route from the last corner back to the first. Each side is rounded down
// alone, so sides of 70 and 50 points hold one rider each, not three together.
int PathRecord::slots() const {
    int slots = 0;
    std::size_t n = std::min(corners.size(), kRouteCorners);
    for (std::size_t i = 0; i < n; ++i) {
        float side = (corners[(i + 1) % n] - corners[i]).length();
        slots += static_cast<int>(std::floor(side / kRiderSpacing));
    }
    return slots;
}

int PathRecord::riderCount() const {
    return static_cast<int>(
        std::count_if(riders.begin(), riders.end(), [](int code) { return riderRow(code); }));
}

int PathRecord::enemyCount() const {
    return static_cast<int>(std::count_if(riders.begin(), riders.end(), [](int code) {
        const RiderRow* row = riderRow(code);
        return row && isEnemy(*row);
    }));
}

int PathRecord::weight() const {
    int weight = 0;
    for (int code : riders) {
        if (const RiderRow* row = riderRow(code)) weight += row->weight;
    }
    return weight;
}

// Only the vertical gap counts: 100 points give 18 bones.
int PendulumRecord::boneCount() const {
    return static_cast<int>(std::floor(std::fabs(face.position.y - base.position.y) / kBoneStep));
}

}  // namespace gw
