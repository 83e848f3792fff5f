/*
 * Holds the number tables for standing zombies and path riders and looks rows up by kind, type
 * name or rider code. Kinds and codes index their tables directly, so row order matters and is
 * checked at compile time.
 */
#include "world/zombie_kinds.h"

#include <array>

namespace gw {
namespace {

constexpr std::array<ZombieKindRow, 10> kZombieKinds{{
    // kind, type, weight, combo, enemy, halves
    {ZombieKind::normal, "normal", 25, true, true, true},
    {ZombieKind::normal1, "normal1", 25, true, true, true},
    {ZombieKind::cool, "cool", 75, true, true, true},
    {ZombieKind::shield, "shield", 75, true, true, true},
    {ZombieKind::exploding, "exploding", 75, true, true, false},
    {ZombieKind::fortune, "fortune", 300, true, true, true},
    {ZombieKind::angel, "angel", 500, false, false, true},
    {ZombieKind::weaponed, "weaponed", 150, true, true, false},
    {ZombieKind::ghost, "ghost", 200, true, true, false},
    {ZombieKind::infected, "infected", 170, true, true, true},
}};

// These weights stand apart from the table above: a normal zombie adds 25 standing but 40 riding.
constexpr std::array<RiderRow, 8> kRiders{{
    {1, ZombieKind::normal, 40, true},
    {2, ZombieKind::normal1, 40, true},
    {3, ZombieKind::cool, 90, false},
    {4, ZombieKind::exploding, 65, false},
    {5, ZombieKind::shield, 90, true},
    {6, ZombieKind::fortune, 190, true},
    {7, ZombieKind::weaponed, 90, false},
    {8, ZombieKind::angel, 265, true},
}};

// zombieKindRow() finds a row by its kind's number, riderRow() by its code.
static_assert([] {
    // A row out of order stops the build. So does a row left out at the end: it is zero-filled,
    // and its kind reads as normal, its code as 0.
    for (std::size_t i = 0; i < kZombieKinds.size(); ++i) {
        if (static_cast<std::size_t>(kZombieKinds[i].kind) != i) return false;
    }
    for (std::size_t i = 0; i < kRiders.size(); ++i) {
        if (kRiders[i].code != static_cast<int>(i) + 1) return false;
    }
    return true;
}());

}  // namespace

const ZombieKindRow& zombieKindRow(ZombieKind kind) {
    return kZombieKinds[static_cast<std::size_t>(kind)];
}

// Matches the whole name, case included; an unknown one gives nothing, which callers must check.
std::optional<ZombieKind> zombieKindNamed(std::string_view type) {
    for (const auto& row : kZombieKinds) {
        if (row.type == type) return row.kind;
    }
    return std::nullopt;
}

const RiderRow* riderRow(int code) {
    // Codes start at 1, so 0 and 9 are both refused before the subtraction and cast.
    if (code < 1 || code > static_cast<int>(kRiders.size())) return nullptr;
    return &kRiders[static_cast<std::size_t>(code - 1)];
}

}  // namespace gw
