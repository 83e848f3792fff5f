#pragma once
// Where the game's read-only files are found: folders searched in order (a folder given on the
// command line first, then the resources shipped beside the executable). Never the working
// directory: the game must run the same from wherever it is started.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ResourceFiles {
public:
    explicit ResourceFiles(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}
    // The file for a resource path such as "image/loading/back.png"; nothing when no folder has it,
    // or when the path is absolute or climbs out of the folders.
    std::optional<std::filesystem::path> find(std::string_view resourcePath) const;
    std::optional<std::string> read(std::string_view resourcePath) const;
    const std::vector<std::filesystem::path>& folders() const { return folders_; }

private:
    std::vector<std::filesystem::path> folders_;
};

// The resources installed with the executable: "assets" beside it, or share/gravewick/assets
// above its bin folder. Nothing when neither exists.
std::optional<std::filesystem::path> shippedResourceFolder();

}  // namespace engine
