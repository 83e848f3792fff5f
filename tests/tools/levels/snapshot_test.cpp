// Trials played from a level paused at its start: each must see the level as a fresh start
// would, whatever the trials before it saved.
#include "snapshot.h"
#include "solver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace levels {
namespace {

namespace fs = std::filesystem;

constexpr int kLevel = 1;
const Shot kWin{-95, 48};    // the guide dots' pull: it clears level 1
const Shot kMiss{-20, -20};  // into the floor

TEST(SnapshotTest, ATrialSeesNothingThatAnEarlierTrialSaved) {
    Snapshot start(kLevel);
    const Trial win = start.play({kWin});
    ASSERT_FALSE(win.failure) << *win.failure;
    EXPECT_TRUE(win.outcome.won);
    EXPECT_EQ(win.outcome.stars, 3);
    // The win was stored by its copy of the game; the next trial must not read it back.
    const Trial miss = start.play({kMiss, kMiss, kMiss});
    ASSERT_FALSE(miss.failure) << *miss.failure;
    EXPECT_FALSE(miss.outcome.won);
    EXPECT_EQ(miss.outcome.stars, 0);
    EXPECT_EQ(miss.outcome.standing.enemiesLeft, 2);
}

TEST(SnapshotTest, PlaysAsAFreshStartDoes) {
    Snapshot start(kLevel);
    const Trial forked = start.play({kWin});
    auto fresh = LevelRun::start(kLevel);
    ASSERT_TRUE(fresh) << fresh.error();
    ASSERT_TRUE((*fresh)->closeCovers());
    auto script = drive::parseScript("shoot -95 48\n");
    ASSERT_FALSE((*fresh)->play(script.script->lines));
    const Outcome played = (*fresh)->settle();
    EXPECT_EQ(forked.outcome.won, played.won);
    EXPECT_EQ(forked.outcome.stars, played.stars);
    EXPECT_EQ(forked.outcome.standing.score, played.standing.score);
    EXPECT_EQ(forked.covers, (std::vector<std::string>{"wait 2100", "tap 240 300"}));
}

TEST(SavedFilesTest, PutsBackChangedFilesAndRemovesNewOnes) {
    const fs::path dir = fs::temp_directory_path() / "gravewick-saved-files-test";
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    std::ofstream(dir / "a.txt") << "first";
    std::ofstream(dir / "sub" / "b.txt") << "second";
    const SavedFiles saved(dir);
    std::ofstream(dir / "a.txt") << "changed and longer";
    fs::remove(dir / "sub" / "b.txt");
    std::ofstream(dir / "new.txt") << "new";
    saved.restore();
    auto read = [](const fs::path& f) {
        std::ifstream in(f);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(dir / "a.txt"), "first");
    EXPECT_EQ(read(dir / "sub" / "b.txt"), "second");
    EXPECT_FALSE(fs::exists(dir / "new.txt"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace levels
