/*
 * Indexes the font files under the given folders once, at construction, by bare file name; later
 * look-ups only read that map. A game name picks a row, whose candidate files are tried in order,
 * followed by those of the default row.
 */
#include "engine/desktop/font_table.h"

#include <array>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

struct Row {
    std::string_view gameName;
    std::array<std::string_view, 2> files;  // the first installed one is used
    float sizeFactor;
};

// Roboto Slab Bold at 0.915 of the size matches the widths of the game's title face within about 1 %.
constexpr std::array kRows{
    Row{"PatuaOne-Regular", {"RobotoSlab-Bold.otf", "RobotoSlab-Bold.ttf"}, 0.915f},
    Row{"fonts/Roboto-Regular", {"Roboto-Regular.ttf", "Roboto-Regular.otf"}, 1},
    Row{"fonts/Roboto-Medium", {"Roboto-Medium.ttf", "Roboto-Medium.otf"}, 1},
    Row{"fonts/POETSENONE-REGULAR.OTF", {"CherryBomb-Regular.otf", "Dosis-Bold.otf"}, 1},
    Row{"fonts/TCCEB.TTF", {"CherryBomb-Regular.otf", "Dosis-ExtraBold.otf"}, 1},
    Row{"Aller Display", {"CherryBomb-Regular.otf", "Dosis-ExtraBold.otf"}, 1},
};
constexpr Row kDefault{"", {"Roboto-Regular.ttf", "DejaVuSans.ttf"}, 1};

}  // namespace

// Order matters, as the first path found for a file name is kept: a face in the user's own folder
// wins over a system copy.
std::vector<std::filesystem::path> FontTable::systemFolders() {
    std::vector<std::filesystem::path> folders;
    if (const char* home = std::getenv("HOME"))
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    folders.emplace_back("/usr/local/share/fonts");
    folders.emplace_back("/usr/share/fonts");
    return folders;
}

FontTable::FontTable(std::vector<std::filesystem::path> folders) {
    if (folders.empty()) folders = systemFolders();
    std::error_code ec;
    for (const auto& folder : folders) {
        if (!std::filesystem::is_directory(folder, ec)) continue;
        // An error while walking ends the search of this folder only; what it has already added
        // stays, and the next folder is still searched.
        for (auto it = std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec)) installed_.try_emplace(it->path().filename().string(), it->path());
        }
    }
}

std::optional<std::filesystem::path> FontTable::find(std::string_view fileName) const {
    const auto it = installed_.find(std::string(fileName));
    if (it == installed_.end()) return std::nullopt;
    return it->second;
}

std::optional<FontFace> FontTable::face(std::string_view gameName, bool* known) const {
    const Row* row = &kDefault;
    for (const Row& r : kRows)
        if (r.gameName == gameName) row = &r;
    // The default row is not part of kRows, so still pointing at it means that no name matched. An
    // empty name asks for the default and counts as known.
    if (known) *known = row != &kDefault || gameName.empty();
    for (std::string_view file : row->files)
        if (auto path = find(file)) return FontFace{*path, row->sizeFactor};
    // A row's size factor belongs to its own files: PatuaOne-Regular drawn with DejaVuSans.ttf
    // gets 1, not 0.915.
    if (row != &kDefault) {
        for (std::string_view file : kDefault.files)
            if (auto path = find(file)) return FontFace{*path, 1};
    }
    return std::nullopt;
}

}  // namespace engine
