#include "monkey_rounds.h"

#include "app/app.h"
#include "core/game.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/directories.h"
#include "progress.h"
#include "save_check.h"
#include "session.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace endure {

using namespace std::chrono;

namespace {

constexpr milliseconds kStretch = 10min;      // random play between checks
constexpr milliseconds kStartPatience = 20s;  // for the tunnel map to open
constexpr milliseconds kStepPause = 1500ms;   // after each step on the way home
constexpr int kMostSteps = 25;                // a way home longer than this is a dead end

bool atTheMap(drive::Session& s) {
    auto& scenes = s.runtime().scenes();
    return scenes.sceneName(engine::SceneSlot::Current) == "menu" &&
           scenes.sceneName(engine::SceneSlot::Overlay).empty() && !scenes.busy() &&
           s.app().game().popups.empty();
}

// The way a player takes out of a popup whose back key keeps them where they are: the pause
// screen's back key resumes play (and in play it pauses again), so the way out of a level is its
// level-selection button, and the quit confirmation's Yes.
std::optional<std::string> buttonOutOf(std::string_view popup) {
    if (popup == "pauseScreen") return "image/pause/levelselect.png";
    if (popup == "onQuitGame") return "Yes";
    return std::nullopt;
}

// Back keys, and the buttons above, until the tunnel map shows with nothing over it; how many
// steps it took, or nothing.
std::optional<int> wayHome(drive::Session& s) {
    for (int steps = 0; steps <= kMostSteps; ++steps) {
        if (atTheMap(s)) return steps;
        const auto popups = s.app().game().popups.names();
        const auto button = popups.empty() ? std::nullopt : buttonOutOf(popups.back());
        if (!button || s.run(drive::TapNamed{*button})) s.backKey();
        s.runFor(kStepPause);
        s.runtime().cancelExitRequest();  // the quit alert's yes is a way out, not a dead end
    }
    return std::nullopt;
}

std::string whereItIs(drive::Session& s) {
    auto& scenes = s.runtime().scenes();
    std::string popups;
    for (const std::string& name : s.app().game().popups.names()) popups += " " + name;
    return fmt::format("scene {}, overlay {}, popups:{}", scenes.sceneName(engine::SceneSlot::Current),
                       scenes.sceneName(engine::SceneSlot::Overlay), popups.empty() ? " none" : popups);
}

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
    options.clock = *engine::parseLocalTime("2030-01-01 12:00:00");
    auto session = drive::Session::start(options);
    if (!session) {
        report.faults.push_back(session.error());
        return;
    }
    drive::Session& s = **session;
    gw::Game& game = s.app().game();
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
    for (milliseconds played{0}; played < length; played += kStretch) {
        const auto stretch = std::min(kStretch, length - played);
        const auto failure = s.run(drive::Monkey{static_cast<int>(stretch.count())});
        ++report.stretches;
        report.hours += duration<double, std::ratio<3600>>(stretch).count();
        const std::string when =
            fmt::format("stage {}, after {} min", stage, duration_cast<minutes>(played + stretch).count());
        if (failure) report.faults.push_back(fmt::format("{}: {}", when, *failure));
        checkBalances(game, report.faults, when);
        const std::string stoppedAt = whereItIs(s);
        if (const auto steps = wayHome(s))
            report.wayHomeSteps = std::max(report.wayHomeSteps, *steps);
        else
            report.faults.push_back(fmt::format("{}: a dead end: {} back keys from {} leave it at {}", when,
                                                kMostSteps, stoppedAt, whereItIs(s)));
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
    for (std::size_t i = 0; i < options.stages.size() && report.faults.empty(); ++i)
        playStage(options.stages[i], length, options.seed + i, report);
    return report;
}

}  // namespace endure
