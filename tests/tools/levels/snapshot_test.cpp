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
const Move kWin{.pull = {-95, 48}, .wait = 0, .tap = {}};       // the guide dots' pull: it clears level 1
const Move kMiss{.pull = {-25, 65}, .wait = 0, .tap = {}};      // steeply up, and down behind the launcher
const Move kDropped{.pull = {-20, -20}, .wait = 0, .tap = {}};  // downwards: outside the firing window

TEST(SnapshotTest, ATrialSeesNothingThatAnEarlierTrialSavedAndCountsOnlyFiredShots) {
    Snapshot start(kLevel);
    const Trial win = start.play({kWin});
    ASSERT_FALSE(win.failure) << *win.failure;
    EXPECT_TRUE(win.outcome.won);
    EXPECT_EQ(win.outcome.stars, 3);
    EXPECT_EQ(win.shots, 1);
    // The win was stored by its copy of the game; the next trial must not read it back.
    const Trial miss = start.play({kMiss, kDropped, kMiss, kMiss});
    ASSERT_FALSE(miss.failure) << *miss.failure;
    EXPECT_FALSE(miss.outcome.won);
    EXPECT_TRUE(miss.outcome.decided) << "three misses spend the tray";
    EXPECT_EQ(miss.outcome.stars, 0);
    EXPECT_GT(miss.outcome.standing.enemiesLeft, 0);
    EXPECT_EQ(miss.shots, 3) << "the game dropped the forward pull: no saw left the tray for it";
}

TEST(SnapshotTest, ATrialsPlayedLinesPlayItAgainFromAFreshStart) {
    Snapshot start(kLevel);
    const Trial forked = start.play({Move{.pull = kWin.pull, .wait = 1000, .tap = 400}});
    ASSERT_FALSE(forked.failure) << *forked.failure;
    EXPECT_EQ(forked.covers, (std::vector<std::string>{"wait 2100", "tap 240 300"}));
    // The wait is written from the line before, so it holds the launcher's return too; level 1's
    // normal saw takes no tap, so none is written.
    ASSERT_EQ(forked.played.size(), 2u);
    ASSERT_TRUE(forked.played[0].starts_with("wait ")) << forked.played[0];
    EXPECT_GE(std::stoi(forked.played[0].substr(5)), 1000);
    EXPECT_EQ(forked.played[1], "shoot -95.00 48.00");
    std::string script;
    for (const auto& line : forked.covers) script += line + "\n";
    for (const auto& line : forked.played) script += line + "\n";
    const auto parsed = drive::parseScript(script);
    ASSERT_TRUE(parsed.script) << parsed.error;
    const Trial fresh = playScript(kLevel, parsed.script->lines);
    ASSERT_FALSE(fresh.failure) << *fresh.failure;
    EXPECT_EQ(forked.outcome.won, fresh.outcome.won);
    EXPECT_EQ(forked.outcome.stars, fresh.outcome.stars);
    EXPECT_EQ(forked.outcome.standing.score, fresh.outcome.standing.score);
    EXPECT_EQ(fresh.shots, 1);
    engine::Random random(3);
    EXPECT_EQ(tolerance(kLevel, parsed.script->lines, random, 4), 1.0) << "replayed from the covers on";
}

TEST(SolutionTest, TheCoversEndWhereTheWaitsThatTimeTheFirstShotBegin) {
    struct Case {
        std::string script;
        std::size_t covers;
    };
    for (const Case& c : {Case{"shoot -90 40\n", 0}, Case{"wait 2100\ntap 240 300\nshoot -90 40\n", 2},
                          Case{"wait 2100\ntap 240 300\nwait 3000\nshoot -90 40\nwait 500\ntap 1 2\n", 2},
                          Case{"wait 1500\nshoot -90 40\n", 0}, Case{"wait 1500\ntap 1 2\n", 2}}) {
        const auto parsed = drive::parseScript(c.script);
        ASSERT_TRUE(parsed.script) << parsed.error;
        const SolutionParts parts = splitSolution(parsed.script->lines);
        EXPECT_EQ(parts.covers.size(), c.covers) << c.script;
        EXPECT_EQ(parts.covers.size() + parts.play.size(), parsed.script->lines.size()) << c.script;
    }
}

// Level 5 opens with the normal saw's unlock and its hint, as it does for a player who played the
// levels before it: the start must close that hint first.
TEST(LevelRunTest, AStartSeesTheEarlierLevelsUnlocksAsAPlayerLeftThem) {
    auto run = LevelRun::start(5);
    ASSERT_TRUE(run) << run.error();
    const auto covers = (*run)->closeCovers();
    ASSERT_TRUE(covers) << covers.error();
    EXPECT_EQ(*covers, (std::vector<std::string>{"wait 2100", "tap 240 300"}));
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
