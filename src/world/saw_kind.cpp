/*
 * Maps saw kinds to names and level-file codes by position, so the enum, both name and kind arrays
 * and the codes must keep one order.
 */
#include "world/saw_kind.h"

namespace gw {
namespace {

constexpr std::array<std::string_view, kStockedSaws.size()> kNames{"normal", "fire",   "hammer", "tapDown",
                                                                   "spike",  "bigSaw", "Skip"};

}  // namespace

std::string_view sawKindName(SawKind kind) {
    return kNames[static_cast<std::size_t>(kind)];
}

std::optional<SawKind> sawKindOfCode(int code) {
    if (code < 1 || code > static_cast<int>(kWeaponSaws.size())) return std::nullopt;
    return kWeaponSaws[static_cast<std::size_t>(code - 1)];
}

// The weapon saws come first in the enum: tapDown, at 3, gives 4.
int sawCodeOf(SawKind weapon) {
    return isWeaponSaw(weapon) ? static_cast<int>(weapon) + 1 : 0;
}

}  // namespace gw
