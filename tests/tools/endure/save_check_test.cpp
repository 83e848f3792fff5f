// The check that the kill rounds rest on must see each kind of damage a stop could leave.
#include "save_check.h"
#include "core/player_db.h"
#include "engine/storage/directories.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Replaces what the file held. The stream closes before the call returns, so a reader finds the
// whole text.
void write(const fs::path& file, std::string_view text) {
    std::ofstream(file) << text;
}

// A data directory as the game leaves it, with level 3 won.
fs::path played(const fs::path& dir) {
    fs::create_directories(dir);
    // The database closes when this function returns, so the damage cases can delete or overwrite
    // its file afterwards.
    gw::PlayerDb db(dir);
    db.seed({});
    db.recordWin(3, 20s, 900, 2);
    // One object and one list: both are forms that the check accepts for a stored file.
    write(dir / "kp-data.txt", R"({"coins": 5})");
    write(dir / "kp-levelData.txt", "[3, 0, 0, 0]");
    return dir;
}

class SaveCheckTest : public ::testing::Test {
protected:
    // Each test gets a fixture of its own, and with it a new directory.
    engine::TemporaryDirectory temp = std::move(*engine::TemporaryDirectory::create("save-check"));
};

TEST_F(SaveCheckTest, ASoundDirectoryPasses) {
    EXPECT_THAT(endure::checkSaves(temp.path(), {}), IsEmpty()) << "an empty directory is a first start";
    const fs::path dir = played(temp.path() / "played");
    write(dir / "kp-data.txt.tmp", "{\"co");  // a write cut short before its rename: the old file stands
    EXPECT_THAT(endure::checkSaves(dir, {3}), IsEmpty());
}

// Each case does one kind of damage to a sound directory, and the check must report one fault, no
// more.
TEST_F(SaveCheckTest, EachDamageIsNamed) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        std::vector<int> won;
        const char* says;
    };
    // The forgotten level needs no damage: the directory records a win of level 3 only, while the
    // check is told that 3 and 4 were won. The case without a database names level 3, because an
    // absent database counts as a fault only after a win.
    const Case cases[] = {
        {"a stored file cut short",
         [](const fs::path& d) { write(d / "goal-data.txt", R"({"kills": 1)"); },
         {},
         "goal-data.txt"},
        {"a stored file that is not a document",
         [](const fs::path& d) { write(d / "kp-data.txt", "7"); },
         {},
         "neither a JSON object nor a list"},
        {"a file the game set aside",
         [](const fs::path& d) { write(d / "kp-data.txt.damaged-1", "x"); },
         {},
         "set aside"},
        {"a won level forgotten", [](const fs::path&) {}, {3, 4}, "level 4 was won"},
        {"no database after a win",
         [](const fs::path& d) { fs::remove(d / gw::PlayerDb::fileName); },
         {3},
         "missing after levels were won"},
        {"a database that is not one",
         [](const fs::path& d) { write(d / gw::PlayerDb::fileName, "not a database"); },
         {},
         "set aside"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A directory for each case keeps one case's damage out of the next.
        const fs::path dir = played(temp.path() / std::to_string(++n));
        c.damage(dir);
        const auto faults = endure::checkSaves(dir, c.won);
        // Must come before faults[0] is read. A failure here leaves the whole test, so the cases
        // after it do not run.
        ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
        EXPECT_THAT(faults[0], HasSubstr(c.says));
    }
}

}  // namespace
