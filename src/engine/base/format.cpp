/*
 * Rounds the magnitude first, lets fmt write the digits, then puts commas into the whole part and
 * the sign in front.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::string formatNumber(double value, int decimals) {
    // Only NaN differs from itself, and it is shown as 0.
    if (!std::isfinite(value)) return value != value ? "0" : (value > 0 ? "inf" : "-inf");
    decimals = std::clamp(decimals, 0, 9);
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(std::abs(value) * scale) / scale;
    // The sign is decided after rounding, so -0.3 with no decimals gives 0.
    const bool negative = value < 0 && rounded != 0;
    std::string digits = fmt::format("{:.{}f}", rounded, decimals);
    const auto point = digits.find('.');
    std::string whole = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : digits.substr(point);
    std::string grouped;
    grouped.reserve(whole.size() + whole.size() / 3 + fraction.size() + 1);
    if (negative) grouped += '-';
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // In 12345 the comma falls before the 3, where three digits remain.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return grouped + fraction;
}

}  // namespace engine
