#pragma once
// The kinds of saw a launcher can hold. The four weapon saws are also the kinds of a level's own
// saws (codes 1 to 4 in a level file); the spike, the big saw and Skip are powers.
#include <array>
#include <optional>
#include <string_view>

namespace gw {

enum class SawKind { normal, fire, hammer, tapDown, spike, bigSaw, skip };

inline constexpr std::array kWeaponSaws{SawKind::normal, SawKind::fire, SawKind::hammer, SawKind::tapDown};
inline constexpr std::array kStockedSaws{SawKind::normal, SawKind::fire,   SawKind::hammer, SawKind::tapDown,
                                         SawKind::spike,  SawKind::bigSaw, SawKind::skip};

// "normal", "fire", "hammer", "tapDown", "spike", "bigSaw", "Skip": also the picture folders.
std::string_view sawKindName(SawKind kind);

// Level-file codes: 1 normal, 2 fire, 3 hammer, 4 tapDown. Other codes name no saw.
std::optional<SawKind> sawKindOfCode(int code);
int sawCodeOf(SawKind weapon);  // 0 for a power

constexpr bool isWeaponSaw(SawKind kind) {
    return kind == SawKind::normal || kind == SawKind::fire || kind == SawKind::hammer ||
           kind == SawKind::tapDown;
}

}  // namespace gw
