#pragma once
// The game names its typefaces as it always has; this table says which installed face draws each
// name, and at what share of the asked size so that widths agree with the face it stands in for.
// Faces are looked up in the system's font folders: none is shipped with the game.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct FontFace {
    std::filesystem::path file;
    float sizeFactor = 1;  // drawn size = asked size * sizeFactor
};

class FontTable {
public:
    // Searches `folders` (the usual system folders when empty) for the faces the table names.
    explicit FontTable(std::vector<std::filesystem::path> folders = {});
    // The face for a game font name; the default face for an unknown or empty name (`known` tells
    // which). Nothing when no candidate face is installed.
    std::optional<FontFace> face(std::string_view gameName, bool* known = nullptr) const;
    static std::vector<std::filesystem::path> systemFolders();

private:
    std::optional<std::filesystem::path> find(std::string_view fileName) const;
    std::unordered_map<std::string, std::filesystem::path> installed_;  // file name -> first path found
};

}  // namespace engine
