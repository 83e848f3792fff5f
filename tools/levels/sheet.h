#pragma once
// A contact sheet: each level as it stands once play can begin, with the flights of its recorded
// solution drawn over it.
#include "pool.h"

#include <filesystem>
#include <vector>

namespace levels {

// 0 when the sheet was written; 1, after saying why, when it was not.
int drawSheet(const std::filesystem::path& file, const std::vector<int>& levels,
              const std::filesystem::path& root, const PoolOptions& pool);

}  // namespace levels
