#pragma once
// The colours the economy's popups letter their parchment in.
#include "engine/base/geometry.h"

namespace gw::ink {

inline constexpr engine::Color brown = engine::Color::rgb255(112, 62, 30);
inline constexpr engine::Color darkBrown = engine::Color::rgb255(78, 42, 18);
inline constexpr engine::Color grey = engine::Color::rgb255(96, 96, 96);
inline constexpr engine::Color darkRed = engine::Color::rgb255(150, 20, 20);

}  // namespace gw::ink
