/*
 * Checks where documents are kept, how shipped resources are found and how temporary directories
 * live and end. Environment values are passed in as a DataHome, not set in the process, so one
 * case cannot disturb the next. Resources come from a list of roots, and the first root that holds
 * the file wins.
 */
#include "engine/storage/directories.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

namespace engine {
namespace {
namespace fs = std::filesystem;

class DirectoriesTest : public ::testing::Test {
protected:
    fs::path root() const { return scratch_.path(); }
    TemporaryDirectory scratch_ = testing::scratchDirectory("gravewick-dirs");
};

TEST_F(DirectoriesTest, DocumentsFollowDataDirThenXdgThenHome) {
    const std::string xdg = (root() / "xdg").string();
    const std::string home = (root() / "home").string();
    struct Case {
        std::optional<fs::path> dataDir;
        DataHome env;
        fs::path expected;
    };
    // An explicit directory is used as it stands, while the XDG directory gets "gravewick"
    // appended and the home directory ".local/share/gravewick".
    const Case cases[] = {
        {root() / "chosen", {xdg, home}, root() / "chosen"},
        {std::nullopt, {xdg, home}, root() / "xdg" / "gravewick"},
        {std::nullopt, {std::nullopt, home}, root() / "home" / ".local/share/gravewick"},
        // A relative XDG_DATA_HOME is not to be used.
        {std::nullopt, {std::string("relative/data"), home}, root() / "home" / ".local/share/gravewick"},
    };
    for (const auto& c : cases) {
        auto dir = documentsDirectory(c.dataDir, c.env);
        ASSERT_TRUE(dir) << dir.error();
        EXPECT_EQ(*dir, c.expected);
        EXPECT_TRUE(fs::is_directory(*dir)) << "created when missing";
    }
    // With no source at all there is no fallback; the error names the option that would help.
    auto nowhere = documentsDirectory(std::nullopt, {});
    ASSERT_FALSE(nowhere);
    EXPECT_NE(nowhere.error().find("--data-dir"), std::string::npos);
}

TEST_F(DirectoriesTest, DocumentsRefuseAFileInTheWay) {
    std::ofstream(root() / "taken");
    EXPECT_FALSE(documentsDirectory(root() / "taken", {}));
}

TEST_F(DirectoriesTest, ResourcesAreFoundBesideTheExecutableAndSearchedInOrder) {
    fs::create_directories(root() / "build/assets/levels");
    fs::create_directories(root() / "designer/levels");
    std::ofstream(root() / "build/assets/levels/level-1.txt") << "shipped";
    std::ofstream(root() / "build/assets/levels/level-2.txt") << "shipped";
    std::ofstream(root() / "designer/levels/level-2.txt") << "designer";

    // The executable need not exist: its path just tells where to look for "assets".
    auto shipped = shippedResources(root() / "build/gravewick");
    ASSERT_TRUE(shipped) << shipped.error();
    EXPECT_EQ(*shipped, fs::canonical(root() / "build/assets"));
    EXPECT_FALSE(shippedResources(root() / "designer/gravewick"));

    Directories dirs{.documents = root(), .temporary = root(), .resources = {root() / "designer", *shipped}};
    EXPECT_EQ(dirs.findResource("levels/level-2.txt"), root() / "designer/levels/level-2.txt");
    EXPECT_EQ(dirs.findResource("levels/level-1.txt"), *shipped / "levels/level-1.txt");
    EXPECT_EQ(dirs.findResource("levels/level-3.txt"), std::nullopt);
    EXPECT_EQ(dirs.findResource("levels"), std::nullopt) << "a directory is not a resource";
    // This file does exist when reached from designer, so it is the path that is refused, not a
    // missing file.
    EXPECT_EQ(dirs.findResource("../build/assets/levels/level-1.txt"), std::nullopt);
    // Joining a root with an absolute path drops the root, so without a check of its own this
    // would be found.
    EXPECT_EQ(dirs.findResource((*shipped / "levels/level-1.txt").string()), std::nullopt);
}

TEST(TemporaryDirectory, IsPrivateAndRemovedWithItsContents) {
    fs::path kept;
    {
        auto temporary = TemporaryDirectory::create();
        ASSERT_TRUE(temporary) << temporary.error();
        kept = temporary->path();
        // The mask removes special bits such as sticky, leaving the permissions to compare with
        // 0700.
        EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all, fs::perms::owner_all);
        std::ofstream(kept / "friend.png") << "picture";
        // Ownership moves along: the directory must outlast the move and disappear once the block
        // ends.
        TemporaryDirectory moved = std::move(*temporary);
        EXPECT_TRUE(fs::exists(kept / "friend.png"));
    }
    EXPECT_FALSE(fs::exists(kept));
}

}  // namespace
}  // namespace engine
