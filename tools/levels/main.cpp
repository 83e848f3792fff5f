// gravewick-levels: validates the shipped levels and replays their recorded solutions, searches for
// solutions, reports how each level plays, and draws contact sheets, all through the real game
// headless, one process per level on every core.
#include "engine/storage/directories.h"
#include "pool.h"
#include "sheet.h"
#include "solver.h"
#include "world/level_file.h"
#include "world/level_records.h"
#include "world/zombie_kinds.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace levels;
using namespace std::chrono_literals;

constexpr int kLevelCount = 120;
constexpr double kForgiving = 0.7;  // the tolerance that every level's solution reaches
constexpr int kSkipLevel = 22;      // won by its tutorial's Skip: par 0, no tolerance or blind checks

struct Where {
    std::filesystem::path assets;  // the shipped resources
    std::filesystem::path root;    // the source tree, for tests/solutions
};

std::optional<std::string> readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

engine::Expected<gw::LevelFile, std::string> levelFile(const Where& where, int level) {
    const std::string name = fmt::format("levels/level-{}.txt", level);
    return gw::LevelFile::read(where.assets / name, name);
}

std::vector<int> levelsOrAll(const std::vector<int>& asked) {
    if (!asked.empty()) return asked;
    std::vector<int> all;
    for (int n = 1; n <= kLevelCount; ++n) all.push_back(n);
    return all;
}

// One line of faults for a level, empty when it holds.
std::string checkOne(const Where& where, int level) {
    const auto file = levelFile(where, level);
    if (!file) return file.error();
    const auto text = readText(solutionPath(where.root, level));
    if (!text)
        return fmt::format("level {}: no solution at {}", level, solutionPath(where.root, level).string());
    const auto script = drive::parseScript(*text);
    if (!script.script) return fmt::format("level {}: solution: {}", level, script.error);
    const Trial trial = playScript(level, script.script->lines);
    if (trial.failure) return fmt::format("level {}: {}", level, *trial.failure);
    // Shots as the game counts them: a pull that it dropped is no shot.
    if (!trial.outcome.won) return fmt::format("level {}: the solution does not win", level);
    if (trial.outcome.stars != 3)
        return fmt::format("level {}: the solution wins with {} stars", level, trial.outcome.stars);
    if (level != kSkipLevel && trial.shots != file->minimumSaw)
        return fmt::format("level {}: the solution takes {} shots, par is {}", level, trial.shots,
                           file->minimumSaw);
    // Nothing may decide a level that nobody plays. The Skip level's hint closes only by taking
    // the Skip, which wins it: left alone, that hint stays up.
    auto idle = LevelRun::start(level);
    if (!idle) return idle.error();
    if (level != kSkipLevel)
        if (auto covers = (*idle)->closeCovers(); !covers)
            return fmt::format("level {}: {}", level, covers.error());
    if ((*idle)->settle(60s).decided) return fmt::format("level {}: left alone, it decides itself", level);
    return {};
}

std::set<std::string> kindsOf(const gw::LevelFile& file) {
    std::set<std::string> kinds;
    for (const auto& z : file.zombie) kinds.insert(z.type);
    // A rider is a zombie of its kind too: a path of shield riders shows the shield zombie.
    for (const auto& path : file.movingZombiePath)
        for (const int code : path.riders)
            if (const auto* rider = gw::riderRow(code))
                kinds.insert(std::string(gw::zombieKindRow(rider->kind).type));
    file.forEachList([&](const gw::ObjectListRow& row, const auto& records) {
        if (!records.empty()) kinds.insert(std::string(row.key));
    });
    return kinds;
}

std::string reportOne(const Where& where, int level) {
    nlohmann::json line{{"level", level}};
    const auto file = levelFile(where, level);
    if (!file) {
        line["error"] = file.error();
        return line.dump();
    }
    line["kinds"] = kindsOf(*file);
    engine::Random random(static_cast<std::uint64_t>(level));
    const auto text = readText(solutionPath(where.root, level));
    const auto script = text ? drive::parseScript(*text) : drive::ParseResult{};
    if (script.script) {
        const Trial trial = playScript(level, script.script->lines);
        line["stars"] = trial.outcome.won ? trial.outcome.stars : 0;
        line["shots"] = trial.shots;
        line["tolerance"] = tolerance(level, script.script->lines, random);
    } else {
        line["stars"] = 0;
        line["shots"] = nullptr;
        line["tolerance"] = 0;
    }
    const bool taps = firesTapSaws(*file);
    line["blindWins"] = blindWins(level, taps, random);
    // Par is honest when the search finds no forgiving win in fewer shots.
    bool honest = true;
    if (file->minimumSaw > 1)
        if (const auto shorter = solve(level, {.maxShots = file->minimumSaw - 1, .taps = taps}, random))
            honest = shorter->tolerance < kForgiving;
    line["parHonest"] = honest;
    return line.dump();
}

std::string solveOne(const Where& where, int level) {
    const auto file = levelFile(where, level);
    if (!file) return file.error();
    engine::Random random(static_cast<std::uint64_t>(level) * 7919u);
    // The search goes on for as long as the tray holds saws, a fortune's bonus saws among them.
    const auto solution = solve(level, {.maxShots = std::nullopt, .taps = firesTapSaws(*file)}, random);
    if (!solution) return fmt::format("level {}: no three-star win found", level);
    const auto path = solutionPath(where.root, level);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << solutionText(level, *solution);
    return fmt::format("level {}: {} shots (tolerance about {:.2f}) written to {}", level, solution->shots,
                       solution->tolerance, path.string());
}

Where locate() {
    Where where;
    if (auto shipped = engine::shippedResources(engine::currentExecutable())) where.assets = *shipped;
    // The checker runs from the build tree, two folders below the source tree.
    where.root = engine::currentExecutable().parent_path().parent_path().parent_path();
    return where;
}

int printAll(const std::vector<std::string>& lines, bool faultsOnly) {
    int faults = 0;
    for (const std::string& line : lines) {
        if (faultsOnly && line.empty()) continue;
        ++faults;
        std::printf("%s\n", line.c_str());
    }
    return faultsOnly && faults > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Validates, replays, solves and reports Gravewick's levels", "gravewick-levels"};
    cli.require_subcommand(1);
    Where where = locate();
    std::string root;
    int jobs = 0;
    bool verbose = false;
    cli.add_option("--root", root, "The source tree holding tests/solutions")->type_name("DIR");
    cli.add_option("-j,--jobs", jobs, "Processes at once (default: one per core)");
    cli.add_flag("--verbose", verbose, "Keep the games' console lines");
    std::vector<int> asked;
    auto* check = cli.add_subcommand("check", "Validate the level files and replay their solutions");
    check->add_option("levels", asked, "Levels (default: all)")->check(CLI::Range(1, kLevelCount));
    auto* solveCmd = cli.add_subcommand("solve", "Search for a tolerant three-star solution and write it");
    solveCmd->add_option("levels", asked, "Levels")->required()->check(CLI::Range(1, kLevelCount));
    auto* report = cli.add_subcommand("report", "One line of JSON per level");
    report->add_option("levels", asked, "Levels (default: all)")->check(CLI::Range(1, kLevelCount));
    std::string sheetFile;
    auto* sheet = cli.add_subcommand("sheet", "A contact sheet of the levels with their solutions' flights");
    sheet->add_option("file", sheetFile, "The PNG to write")->required();
    sheet->add_option("levels", asked, "Levels (default: all)")->check(CLI::Range(1, kLevelCount));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "gravewick-levels: %s (try --help)\n", e.what());
        return 2;
    }
    if (!root.empty()) where.root = root;
    // Every attempt plays on a fresh save; in memory, saving costs no disk writes.
    if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm"))
        setenv("TMPDIR", "/dev/shm", 0);
    if (where.assets.empty()) {
        std::fprintf(stderr, "gravewick-levels: the shipped resources are not beside this program\n");
        return 2;
    }
    const PoolOptions pool{.jobs = jobs, .quiet = !verbose};
    const auto levels = levelsOrAll(asked);
    if (*check)
        return printAll(forEachLevel(
                            levels, [&](int n) { return checkOne(where, n); }, pool),
                        true);
    if (*solveCmd) {
        const auto lines = forEachLevel(
            levels, [&](int n) { return solveOne(where, n); }, pool);
        printAll(lines, false);
        for (const auto& line : lines)
            if (line.find("no three-star") != std::string::npos || line.find("error") != std::string::npos)
                return 1;
        return 0;
    }
    if (*report)
        return printAll(forEachLevel(
                            levels, [&](int n) { return reportOne(where, n); }, pool),
                        false);
    return drawSheet(sheetFile, levels, where.root, pool);
}
