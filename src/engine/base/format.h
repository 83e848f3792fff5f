#pragma once
// Numbers as players read them: thousands grouped with commas (12,345), a fixed count of decimals.
#include <string>

namespace engine {

// Rounded to `decimals` places (half away from zero); "-0" never appears.
std::string formatNumber(double value, int decimals = 0);

}  // namespace engine
