// gravewick-endure: proves that the game keeps the player's progress whatever happens to it. `kill`
// stops the real game with SIGKILL at random moments of play and checks the saves after each stop;
// `diskfull` fills the disk under it at each file operation in turn; `monkey` plays at random for
// hours from saves at several stages and looks for negative balances and dead ends.
#include "disk_full.h"
#include "engine/storage/directories.h"
#include "kill_rounds.h"
#include "monkey_rounds.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <regex>

namespace {

// The levels that have a recorded solution, in order.
std::vector<int> solvedLevels(const std::filesystem::path& solutions) {
    std::vector<int> levels;
    const std::regex name(R"(level-(\d+)\.txt)");
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(solutions, ec)) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, match, name)) levels.push_back(std::stoi(match[1].str()));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Proves that Gravewick keeps the player's progress", "gravewick-endure"};
    cli.require_subcommand(1);
    // The tool runs from the build tree, two folders below the source tree.
    std::string root = engine::currentExecutable().parent_path().parent_path().parent_path().string();
    cli.add_option("--root", root, "The source tree holding tests/solutions")->type_name("DIR");
    endure::KillOptions kill;
    auto* killCmd = cli.add_subcommand("kill", "Kill the game at random moments of play and check its saves");
    killCmd->add_option("--rounds", kill.rounds, "How many kills (default 500)")->check(CLI::PositiveNumber);
    killCmd->add_option("--seed", kill.seed, "Seeds the moments and the play (default 1)");
    endure::DiskFullOptions full;
    auto* fullCmd =
        cli.add_subcommand("diskfull", "Fill the disk at each file operation in turn and check the saves");
    fullCmd->add_option("-j,--jobs", full.jobs, "Rounds at once (default 1)")->check(CLI::PositiveNumber);
    endure::MonkeyOptions monkey;
    auto* monkeyCmd = cli.add_subcommand("monkey", "Play at random for hours from saves at several stages");
    monkeyCmd->add_option("--hours", monkey.hours, "Game time in all (default 100)")
        ->check(CLI::PositiveNumber);
    monkeyCmd->add_option("--seed", monkey.seed, "Seeds the play (default 1)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "gravewick-endure: %s (try --help)\n", e.what());
        return 2;
    }
    if (*monkeyCmd) {
        // The game's console lines would drown the report.
        if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) ::dup2(null, STDERR_FILENO);
        const endure::MonkeyReport report = endure::monkeyRounds(monkey);
        std::printf(
            "%.1f hours of random play in %d stretches from %zu stages; the longest way home took %d "
            "steps; %zu faults\n",
            report.hours, report.stretches, monkey.stages.size(), report.wayHomeSteps, report.faults.size());
        for (const std::string& fault : report.faults) std::printf("%s\n", fault.c_str());
        return report.faults.empty() ? 0 : 1;
    }
    kill.solutions = std::filesystem::path(root) / "tests" / "solutions";
    kill.levels = solvedLevels(kill.solutions);
    if (kill.levels.empty()) {
        std::fprintf(stderr, "gravewick-endure: no level solutions in %s\n", kill.solutions.string().c_str());
        return 2;
    }
    if (*fullCmd) {
        const auto here = engine::currentExecutable().parent_path();
        full.drive = here / "gravewick-drive";
        full.failIo = here / "libgravewick_fail_io.so";
        full.solutions = kill.solutions;
        // The first three levels leave a save of every kind: wins, coins, goals, progress.
        full.levels.assign(kill.levels.begin(),
                           kill.levels.begin() + std::min<std::size_t>(3, kill.levels.size()));
        const endure::DiskFullReport report = endure::diskFullRounds(full);
        std::printf(
            "%ld file operations on the saves; the disk filled at each in turn (%ld rounds); %zu faults\n",
            report.operations, report.rounds, report.faults.size());
        for (const std::string& fault : report.faults) std::printf("%s\n", fault.c_str());
        return report.faults.empty() ? 0 : 1;
    }
    const endure::KillReport report = endure::killRounds(kill);
    std::printf("%d kills: %d during start-up, %d in play; %d wins shown before a kill; %zu faults\n",
                report.rounds, report.killedWhileStarting, report.killedInPlay, report.levelsWon,
                report.faults.size());
    for (const std::string& fault : report.faults) std::printf("%s\n", fault.c_str());
    return report.faults.empty() ? 0 : 1;
}
