#pragma once
// Small helpers on texts and files that several screens share.
#include "engine/base/geometry.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// The fields of `text` between occurrences of `separator` (plain text, not empty), in order. Only
// the empty field before a separator that opens the text is dropped, and a separator that ends
// the text adds no empty last field.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// Whether `fileName` opens for reading in the run's temporary directory (and only there).
// An empty name is a programming error: std::invalid_argument "fileName is missing".
bool fileExists(const std::filesystem::path& temporaryDirectory, std::string_view fileName);

// "#RRGGBB" (the "#" optional, digits in either case) as a colour, opaque. Missing or bad
// digits read as 0.
engine::Color getRGB(std::string_view hex);

}  // namespace gw
