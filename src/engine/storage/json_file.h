#pragma once
// JSON documents on disk. Reading tells a missing file from one that cannot be read or does not
// decode; writing is atomic (see files.h), so a failed write leaves the previous document.
#include "engine/base/expected.h"
#include "engine/storage/files.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace engine {

Expected<nlohmann::json, FileError> readJsonFile(const std::filesystem::path& path);

// Writes the compact encoding; integers stay integers.
Expected<void, FileError> writeJsonFile(const std::filesystem::path& path, const nlohmann::json& value);

}  // namespace engine
