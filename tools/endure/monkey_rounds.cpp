/*
 * Plays the game at random inside this process, stage after stage, and stops at the first fault.
 * monkeyRounds splits the game time evenly among the stages, and playStage gives each one a fresh
 * data directory and session, brings the save up to the stage, then alternates stretches of random
 * play with checks. After each stretch the balances must not be negative and wayHome must get back
 * to the map, which is also where the next stretch begins. The saved files are checked once, at
 * the end of a stage without faults.
 */
#include "monkey_rounds.h"

#include "app/app.h"
#include "core/game.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/directories.h"
#include "progress.h"
#include "save_check.h"
#include "session.h"
#include "way_home.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace endure {

using namespace std::chrono;

namespace {

// The longest stretch; the last one of a stage may be shorter.
constexpr milliseconds kStretch = 10min;      // random play between checks
constexpr milliseconds kStartPatience = 20s;  // for the tunnel map to open

void checkBalances(gw::Game& game, std::vector<std::string>& faults, const std::string& when) {
    const auto& wallet = game.wallet;
    if (wallet.coins() < 0 || wallet.gems() < 0 || wallet.energy() < 0)
        faults.push_back(fmt::format("{}: a negative balance: {} coins, {} gems, {} energy", when,
                                     wallet.coins(), wallet.gems(), wallet.energy()));
}

// One stage: a save reached `stage`, then random play for `length` of game time.
void playStage(int stage, milliseconds length, std::uint64_t seed, MonkeyReport& report) {
    auto data = engine::TemporaryDirectory::create("gravewick-monkey");
    if (!data) {
        report.faults.push_back(data.error());
        return;
    }
    drive::Options options;
    options.dataDir = data->path();
    options.seed = seed;
    // A fixed starting clock keeps the play independent of the day on which the tool runs.
    options.clock = *engine::parseLocalTime("2030-01-01 12:00:00");
    auto session = drive::Session::start(options);
    if (!session) {
        report.faults.push_back(session.error());
        return;
    }
    drive::Session& s = **session;
    gw::Game& game = s.app().game();
    // Measured on the session's scheduler, not in real time, so a slow machine does not use up the
    // patience.
    const auto opened = s.runtime().scheduler().now() + kStartPatience;
    while (game.app.gameLoad != gw::GameLoad::entered) {
        if (s.runtime().scheduler().now() >= opened) {
            report.faults.push_back(fmt::format("stage {}: the tunnel map never opened", stage));
            return;
        }
        s.tick();
    }
    drive::winLevelsBefore(game, stage);
    s.tick();
    // A length of 25 minutes gives stretches of 10, 10 and 5 minutes.
    for (milliseconds played{0}; played < length; played += kStretch) {
        const auto stretch = std::min(kStretch, length - played);
        const auto failure = s.run(drive::Monkey{static_cast<int>(stretch.count())});
        ++report.stretches;
        report.hours += duration<double, std::ratio<3600>>(stretch).count();
        const std::string when =
            fmt::format("stage {}, after {} min", stage, duration_cast<minutes>(played + stretch).count());
        // A failed run does not skip the checks below, so one stretch can add several faults.
        if (failure) report.faults.push_back(fmt::format("{}: {}", when, *failure));
        checkBalances(game, report.faults, when);
        // Taken before wayHome, which moves the game on, so that a dead end can name the place
        // where play stopped.
        const std::string stoppedAt = whereItIs(s);
        if (const auto steps = wayHome(s))
            report.wayHomeSteps = std::max(report.wayHomeSteps, *steps);
        else
            report.faults.push_back(fmt::format("{}: a dead end: {} back keys from {} leave it at {}", when,
                                                kMostWayHomeSteps, stoppedAt, whereItIs(s)));
        if (!report.faults.empty()) return;
    }
    s.tick();  // the last changes are written at the tick's end
    for (const std::string& fault : checkSaves(data->path(), {}))
        report.faults.push_back(fmt::format("stage {}: {}", stage, fault));
}

}  // namespace

MonkeyReport monkeyRounds(const MonkeyOptions& options) {
    MonkeyReport report;
    const auto length = duration_cast<milliseconds>(duration<double, std::ratio<3600>>(options.hours) /
                                                    static_cast<double>(options.stages.size()));
    // Adding the index gives each stage its own seed, and the same options repeat the same seeds:
    // seed 1 with six stages uses 1 to 6.
    for (std::size_t i = 0; i < options.stages.size() && report.faults.empty(); ++i)
        playStage(options.stages[i], length, options.seed + i, report);
    return report;
}

}  // namespace endure
