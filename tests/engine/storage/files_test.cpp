/*
 * Tests whole-file reading and writing, JSON on top of it, and the setting aside of damaged files.
 * A write goes first to a neighbour named after the target with ".tmp" added, and some tests block
 * that place to see that the old content survives. Errors carry a FileFault, which separates a
 * missing file from an unreadable or damaged one.
 */
#include "engine/storage/files.h"
#include "engine/storage/json_file.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // Returns a read error in angle brackets as if it were content, so a failed comparison prints
    // the reason.
    std::string contentOf(const fs::path& path) {
        auto bytes = readFile(path);
        return bytes ? *bytes : "<" + bytes.error().message + ">";
    }
    TemporaryDirectory scratch_ = testing::scratchDirectory("gravewick-files");
    // Initialised from scratch_, which therefore has to be declared first.
    fs::path dir_ = scratch_.path();
};

TEST_F(FilesTest, JsonRoundTripKeepsIntegersAndUnknownKeys) {
    fs::path file = dir_ / "kp-data.txt";
    nlohmann::json saved = {{"coins", 1250}, {"Volume", 0.5}, {"futureKey", {{"nested", true}}}};
    ASSERT_TRUE(writeJsonFile(file, saved));
    auto read = readJsonFile(file);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(*read, saved);
    // Equality is not enough: the JSON library treats 1250 and 1250.0 as equal, so a number turned
    // into floating point would slip through.
    EXPECT_TRUE((*read)["coins"].is_number_integer());
    EXPECT_FALSE(fs::exists(dir_ / "kp-data.txt.tmp"));
}

TEST_F(FilesTest, ReadTellsMissingFromUnreadableFromUndecodable) {
    put(dir_ / "broken.txt", "{\"coins\": 12");
    put(dir_ / "empty.txt", "");
    fs::create_directory(dir_ / "folder.txt");
    struct Case {
        const char* name;
        FileFault fault;
    };
    // An empty file counts as undecodable, not missing: it can be read but holds no JSON.
    for (auto [name, fault] :
         {Case{"absent.txt", FileFault::missing}, Case{"folder.txt", FileFault::unreadable},
          Case{"broken.txt", FileFault::undecodable}, Case{"empty.txt", FileFault::undecodable}}) {
        auto read = readJsonFile(dir_ / name);
        ASSERT_FALSE(read) << name;
        EXPECT_EQ(read.error().fault, fault) << name;
        EXPECT_NE(read.error().message.find(name), std::string::npos) << read.error().message;
    }
    EXPECT_FALSE(fs::exists(dir_ / "absent.txt")) << "reading must create nothing";
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFile) {
    fs::path file = dir_ / "kp-gameData.txt";
    ASSERT_TRUE(writeFileAtomically(file, "old"));

    // Something that is not a file stands where the temporary file goes.
    fs::create_directory(dir_ / "kp-gameData.txt.tmp");
    auto blocked = writeFileAtomically(file, "new");
    ASSERT_FALSE(blocked);
    EXPECT_EQ(blocked.error().fault, FileFault::unwritable);
    EXPECT_EQ(contentOf(file), "old");
    EXPECT_TRUE(fs::is_directory(dir_ / "kp-gameData.txt.tmp"))
        << "the failure must not delete what it found";
    fs::remove(dir_ / "kp-gameData.txt.tmp");

    // The next change is written normally once the obstacle has gone.
    ASSERT_TRUE(writeFileAtomically(file, "newer"));
    EXPECT_EQ(contentOf(file), "newer");
}

TEST_F(FilesTest, WriteIntoReadOnlyDirectoryFailsAndKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    fs::path file = dir_ / "goal-data.txt";
    ASSERT_TRUE(writeFileAtomically(file, "old"));
    // The file itself stays writable, so writing in place would succeed. The write fails because
    // no temporary file can be created in the directory.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    auto denied = writeFileAtomically(file, "new");
    // Restored before the first ASSERT, which may leave the test early; otherwise the scratch
    // directory could not be emptied.
    fs::permissions(dir_, fs::perms::owner_all);
    ASSERT_FALSE(denied);
    EXPECT_EQ(contentOf(file), "old");
    EXPECT_FALSE(fs::exists(dir_ / "goal-data.txt.tmp"));
}

TEST_F(FilesTest, WriteDoesNotFollowALinkInTheTemporaryPlace) {
    fs::path file = dir_ / "inAppdata.txt";
    fs::path elsewhere = dir_ / "elsewhere.txt";
    put(elsewhere, "untouched");
    // An ordinary open for writing would follow the link and overwrite elsewhere.txt, so the write
    // has to fail instead.
    fs::create_symlink(elsewhere, dir_ / "inAppdata.txt.tmp");
    EXPECT_FALSE(writeFileAtomically(file, "new"));
    EXPECT_EQ(contentOf(elsewhere), "untouched");
}

TEST_F(FilesTest, SetAsideKeepsEachDamagedCopyUnderItsOwnName) {
    fs::path file = dir_ / "kp-levelData.txt";
    put(file, "first damage");
    auto first = setAside(file);
    ASSERT_TRUE(first) << first.error().message;
    // setAside has moved the first file away, so this creates a new one at the same path. A fixed
    // name for the copy would let the second damage replace the first.
    put(file, "second damage");
    auto second = setAside(file);
    ASSERT_TRUE(second) << second.error().message;

    EXPECT_NE(*first, *second);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(contentOf(*first), "first damage");
    EXPECT_EQ(contentOf(*second), "second damage");

    auto nothing = setAside(dir_ / "absent.txt");
    ASSERT_FALSE(nothing);
    EXPECT_EQ(nothing.error().fault, FileFault::missing);
}

}  // namespace
}  // namespace engine
