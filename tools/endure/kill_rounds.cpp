#include "kill_rounds.h"

#include "app/app.h"
#include "core/game.h"
#include "engine/base/random.h"
#include "engine/storage/directories.h"
#include "results.h"
#include "save_check.h"
#include "script.h"
#include "session.h"
#include "way_home.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

namespace endure {

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

constexpr milliseconds kStartPatience = 20s;  // game time for the tunnel map to open
constexpr milliseconds kLevelPatience = 40s;  // game time for a solution's attempt to be decided
constexpr int kLongestPlay = 2500;            // real milliseconds of play before the kill, at most
constexpr double kStartingShare = 0.2;        // rounds killed at a random moment of the start-up
constexpr int kStartWindow = 250;             // real milliseconds that a start-up takes, about

void say(int fd, const std::string& line) {
    // One write per line: the pipe keeps lines whole, and the kill may come at any moment after.
    [[maybe_unused]] const auto written = ::write(fd, line.data(), line.size());
}

// The game, playing on `data` for ever: each shipped level not yet won, by its recorded solution,
// then random ones, with some random play between. Says "ready" once the tunnel map has opened and
// "won N" as soon as the game shows level N's win.
[[noreturn]] void play(const fs::path& data, const KillOptions& options, std::uint64_t seed, int out) {
    if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
    }
    drive::Options start;
    start.dataDir = data;
    start.seed = seed;
    start.noAds = true;
    start.offline = true;
    start.clock = *engine::parseLocalTime("2030-01-01 12:00:00");
    auto session = drive::Session::start(start);
    if (!session) ::_exit(3);
    drive::Session& s = **session;
    gw::Game& game = s.app().game();
    const auto deadline = s.runtime().scheduler().now() + kStartPatience;
    while (game.app.gameLoad != gw::GameLoad::entered) {
        if (s.runtime().scheduler().now() >= deadline) ::_exit(4);
        s.tick();
    }
    say(out, "ready\n");
    engine::Random random(seed);
    for (;;) {
        int level = options.levels[static_cast<std::size_t>(
            random.uniformInt(0, static_cast<int>(options.levels.size()) - 1))];
        for (int candidate : options.levels) {
            const auto record = game.db.level(candidate);
            if (!record || record->totalStar == 0) {
                level = candidate;
                break;
            }
        }
        const auto text = readText(options.solutions / fmt::format("level-{}.txt", level));
        const auto script = text ? drive::parseScript(*text) : drive::ParseResult{};
        // From the map, as a player starts a level: no earlier result may still be showing.
        bool played = wayHome(s) && !s.run(drive::Level{level});
        if (played && script.script)
            for (const drive::Line& line : script.script->lines)
                if (s.run(line.command)) {
                    played = false;
                    break;
                }
        if (played) {
            const auto until = s.runtime().scheduler().now() + kLevelPatience;
            while (!drive::showsResult(game) && s.runtime().scheduler().now() < until) s.tick();
            if (drive::showsWin(game)) say(out, fmt::format("won {}\n", level));
        }
        s.run(drive::Monkey{random.uniformInt(500, 6000)});
    }
}

// Reads what the game said before it was killed.
void readAll(int fd, std::string& said) {
    char buffer[256];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) return;
        const auto n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        said.append(buffer, static_cast<std::size_t>(n));
    }
}

// Waits up to `ms` real milliseconds for the word "ready".
bool waitReady(int fd, std::string& said, int ms) {
    const auto until = steady_clock::now() + milliseconds(ms);
    while (said.find("ready\n") == std::string::npos) {
        const auto left = duration_cast<milliseconds>(until - steady_clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) > 0) {
            char buffer[256];
            const auto n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) return false;
            said.append(buffer, static_cast<std::size_t>(n));
        }
    }
    return true;
}

std::vector<int> levelsSaidWon(const std::string& said) {
    std::vector<int> levels;
    std::istringstream lines(said);
    std::string word;
    while (lines >> word)
        if (word == "won") {
            int level = 0;
            if (lines >> level) levels.push_back(level);
        }
    return levels;
}

}  // namespace

KillReport killRounds(const KillOptions& options) {
    KillReport report;
    auto data = engine::TemporaryDirectory::create("gravewick-endure");
    if (!data) {
        report.faults.push_back(data.error());
        return report;
    }
    engine::Random random(options.seed);
    std::vector<int> everWon;
    for (int round = 1; round <= options.rounds; ++round) {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) {
            report.faults.push_back("cannot make a pipe");
            break;
        }
        const pid_t child = ::fork();
        if (child < 0) {
            report.faults.push_back("cannot fork");
            break;
        }
        if (child == 0) {
            ::close(pipe[0]);
            play(data->path(), options, options.seed * 1000003u + static_cast<std::uint64_t>(round), pipe[1]);
        }
        ::close(pipe[1]);
        std::string said;
        const bool duringStart = random.uniform() < kStartingShare;
        if (duringStart) {
            ::usleep(static_cast<useconds_t>(random.uniformInt(0, kStartWindow)) * 1000u);
            readAll(pipe[0], said);
        } else if (waitReady(pipe[0], said, 60000)) {
            ::usleep(static_cast<useconds_t>(random.uniformInt(0, kLongestPlay)) * 1000u);
            readAll(pipe[0], said);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        readAll(pipe[0], said);
        ::close(pipe[0]);
        const bool started = said.find("ready\n") != std::string::npos;
        if (!duringStart && !started)
            report.faults.push_back(fmt::format("round {}: the game never reached the tunnel map", round));
        (started ? report.killedInPlay : report.killedWhileStarting) += 1;
        for (int level : levelsSaidWon(said)) {
            ++report.levelsWon;
            if (std::find(everWon.begin(), everWon.end(), level) == everWon.end()) everWon.push_back(level);
        }
        for (std::string& fault : checkSaves(data->path(), everWon))
            report.faults.push_back(fmt::format("round {}: {}", round, fault));
        report.rounds = round;
        if (!report.faults.empty()) break;  // the directory is no longer one a player could have
    }
    return report;
}

}  // namespace endure
