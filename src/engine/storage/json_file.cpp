#include "engine/storage/json_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

Expected<nlohmann::json, FileError> readJsonFile(const std::filesystem::path& path) {
    auto bytes = readFile(path);
    if (!bytes) return unexpected(std::move(bytes).error());
    auto value = nlohmann::json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        return unexpected(FileError{FileFault::undecodable, path,
                                    fmt::format("{} does not hold valid JSON", path.string())});
    }
    return value;
}

Expected<void, FileError> writeJsonFile(const std::filesystem::path& path, const nlohmann::json& value) {
    // Replace rather than throw on text that is not UTF-8: a name typed in the editor must not
    // cost the whole file.
    return writeFileAtomically(path, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine
