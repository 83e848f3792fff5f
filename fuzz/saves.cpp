// One of the player's stored files as the game finds it in its documents directory at start-up.
// The input is the file's name on its first line ("kp-data.txt"), then its bytes. The game starts
// on it, shows the tunnel map and the level selection, starts the level its progress allows and
// fires one shot, then closes. Whatever the file holds, the game plays on, and a file it cannot read is set
// aside with every byte kept, never written over.
#include "app/app.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/player_db.h"
#include "core/stored_files.h"
#include "support/headless.h"
#include "support/input_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct StoredFile {
    std::string_view name;
    enum class Holds { object, list, database } holds;
};
constexpr std::array<StoredFile, 7> kFiles{{
    {gw::KpData::fileName, StoredFile::Holds::object},
    {gw::GameData::fileName, StoredFile::Holds::object},
    {gw::LevelData::fileName, StoredFile::Holds::list},
    {gw::GoalData::fileName, StoredFile::Holds::object},
    {gw::InAppData::fileName, StoredFile::Holds::object},
    {gw::AnalyticsData::fileName, StoredFile::Holds::object},
    {gw::PlayerDb::fileName, StoredFile::Holds::database},
}};

// The game reads the file as it stands: a JSON document of the file's shape.
bool readable(const StoredFile& file, std::string_view bytes) {
    if (file.holds == StoredFile::Holds::database) return false;
    const auto value = nlohmann::json::parse(bytes, nullptr, false);
    return file.holds == StoredFile::Holds::object ? value.is_object() : value.is_array();
}

// Where a file the game could not read went, if it was set aside.
std::optional<std::string> setAsideContent(const fs::path& documents, std::string_view name) {
    const fs::path first = documents / (std::string(name) + ".damaged-1");
    if (!fs::exists(first)) return std::nullopt;
    return fuzz::contentOf(first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    if (newline == std::string_view::npos) return 0;
    const auto known = std::find_if(kFiles.begin(), kFiles.end(),
                                    [&](const StoredFile& f) { return f.name == input.substr(0, newline); });
    if (known == kFiles.end()) return 0;
    const std::string_view bytes = input.substr(newline + 1);

    const fs::path documents = fuzz::scratch().path() / "documents";
    fs::remove_all(documents);
    fuzz::writeInput(documents / known->name, bytes);
    {
        auto session = fuzz::startGame(documents);
        gw::Game& game = session->app().game();
        session->run(drive::Open{"selectLevel", std::nullopt});
        session->runFor(1s);
        const int level = std::clamp(game.saves.gameData->userCurrLevel, 1, gw::totalLevel);
        session->run(drive::Level{level});
        // Level 1's recorded win: its hint closed, the shot once the camera has come to the
        // launcher. A win pays, counts goals and stores the level's record.
        session->runFor(2100ms);
        session->run(drive::TapAt{240, 300});
        session->run(drive::Shoot{-95, 48});
        session->runFor(5s);
    }

    // Nothing lost: what the game did not read as it stands is kept whole under another name.
    const std::string now = fuzz::contentOf(documents / known->name);
    const auto aside = setAsideContent(documents, known->name);
    if (aside && *aside != bytes) fuzz::fail(std::string(known->name) + " was set aside, but not as it was");
    const bool database = known->holds == StoredFile::Holds::database;
    if (!aside && !database && now != bytes && !readable(*known, bytes))
        fuzz::fail(std::string(known->name) + " could not be read and was written over");
    return 0;
}
