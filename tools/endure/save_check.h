#pragma once
// What a player's data directory must hold after any stop, however abrupt: every stored file
// decodes, the database opens without being set aside and passes its full integrity check, and
// every level the player saw won is still recorded as won.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace endure {

// One line per fault; empty when the directory is sound. Opens the database as the game's next
// start would (rolling back an unfinished transaction), so it may change the journal, never the data.
std::vector<std::string> checkSaves(const std::filesystem::path& documents,
                                    const std::vector<int>& levelsWon);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readText(const std::filesystem::path& file);

}  // namespace endure
