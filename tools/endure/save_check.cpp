/*
 * Checks a data directory after the game has run on it and returns the faults as text, an empty
 * list meaning none were found. checkSaves looks first at the JSON files and at names showing that
 * something was set aside, then opens the database, runs its full check and looks up the stars of
 * the levels the caller knows were won. Most failures are added to the list and the checking goes
 * on, so one call can report several.
 */
#include "save_check.h"

#include "core/player_db.h"
#include "core/stored_files.h"
#include "engine/storage/database.h"
#include "engine/storage/json_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <sstream>
#include <string_view>

namespace endure {

namespace fs = std::filesystem;

namespace {

// The JSON files to parse; the database is checked separately. A stored file not listed here is
// not parsed.
constexpr std::array<std::string_view, 6> kStoredFiles = {
    gw::KpData::fileName,   gw::GameData::fileName,  gw::LevelData::fileName,
    gw::GoalData::fileName, gw::InAppData::fileName, gw::AnalyticsData::fileName,
};

void checkStoredFiles(const fs::path& documents, std::vector<std::string>& faults) {
    for (std::string_view name : kStoredFiles) {
        const fs::path path = documents / name;
        if (!fs::exists(path)) continue;  // not written yet: the game starts it from its defaults
        auto json = engine::readJsonFile(path);
        if (!json)
            faults.push_back(json.error().message);
        else if (!json->is_object() && !json->is_array())
            faults.push_back(fmt::format("{}: neither a JSON object nor a list", path.string()));
    }
    // The game sets a file aside only when it found it damaged.
    for (const auto& entry : fs::directory_iterator(documents))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            faults.push_back(fmt::format("{}: a damaged file was set aside", entry.path().string()));
}

void checkDatabase(const fs::path& documents, const std::vector<int>& levelsWon,
                   std::vector<std::string>& faults) {
    const fs::path path = documents / gw::PlayerDb::fileName;
    if (!fs::exists(path)) {
        // Without a known win a missing database is accepted, since the game may have stopped
        // before creating it.
        if (!levelsWon.empty())
            faults.push_back(fmt::format("{}: missing after levels were won", path.string()));
        return;
    }
    auto db = engine::Database::open(path);
    if (!db) {
        faults.push_back(db.error().message);
        return;
    }
    // Opening can itself move a damaged file away. The rows asked for below would no longer be the
    // saved ones, so the check ends with this single fault.
    if (db->setAsideAs()) {
        faults.push_back(
            fmt::format("{}: damaged, set aside as {}", path.string(), db->setAsideAs()->string()));
        return;
    }
    if (auto problems = db->check(engine::Database::Check::full); !problems)
        faults.push_back(problems.error().message);
    else
        for (const std::string& problem : *problems)
            faults.push_back(fmt::format("{}: {}", path.string(), problem));
    for (int level : levelsWon) {
        auto row = db->query("SELECT totalStar FROM levelInfo WHERE levelNo = ? AND GameMode = 1", level);
        if (!row) {
            faults.push_back(row.error().message);
            continue;
        }
        // Stays 0 when the query returns no row, so a missing record and one with no stars give
        // the same fault.
        int stars = 0;
        for (engine::Row r : row->rows()) stars = r.get<int>(0);
        if (stars <= 0)
            faults.push_back(fmt::format("level {} was won but is recorded with no stars", level));
    }
}

}  // namespace

// An empty file gives an empty string; nullopt means that the file could not be opened.
std::optional<std::string> readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> checkSaves(const fs::path& documents, const std::vector<int>& levelsWon) {
    std::vector<std::string> faults;
    // A game stopped very early may not have made the directory yet. Returning here also keeps
    // directory_iterator from throwing on a missing path.
    if (!fs::is_directory(documents)) return faults;
    // Goes before checkDatabase, so its scan sees the directory before the database is opened.
    checkStoredFiles(documents, faults);
    checkDatabase(documents, levelsWon, faults);
    return faults;
}

}  // namespace endure
