#pragma once
// A fresh private directory for one test, removed with everything in it when the test ends.
#include "engine/storage/directories.h"

#include <stdexcept>
#include <string_view>

namespace engine::testing {

inline TemporaryDirectory scratchDirectory(std::string_view prefix = "gravewick-test") {
    auto dir = TemporaryDirectory::create(prefix);
    if (!dir) throw std::runtime_error(dir.error());
    return std::move(*dir);
}

}  // namespace engine::testing
