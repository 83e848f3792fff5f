// The game's headless figures, each from the real game on a virtual clock, timed in real time:
//
//   play_bench levels ROOT [N...]   plays each shipped level's recorded solution (ROOT holds
//                                   tests/solutions) and times every tick: the cost of a tick
//                                   against the game time it stands for (the median level's, and
//                                   the busiest's, with the most on its stage), the tick that builds
//                                   the level and the frame that first shows it, and the worst tick
//                                   of the level with the most kills in one second, a blast's, with
//                                   the win's saving that follows it
//   play_bench save DIR [LEVEL]     leaves in DIR the save of a player who answered the consent
//                                   screens and won every level before LEVEL (91: the four tunnels
//                                   open), written by the game's own storage
//   play_bench grip ROOT LEVEL      the stage point where the launcher is first grabbed in LEVEL's
//                                   solution
//   play_bench attempts LEVEL       starts LEVEL, then retries it 200 times as a player does, drawing
//                                   each attempt, and gives the memory after 20 and after 200
//
// Each figure is one line "figure NAME VALUE" for scripts/bench, with a line for the reader.
// Saves are written where the system keeps temporary files, as a player's are on their disk.
#include "app/app.h"
#include "core/constants.h"
#include "core/game.h"
#include "progress.h"
#include "script.h"
#include "session.h"

#include "engine/runtime/runtime.h"
#include "engine/display/group.h"
#include "engine/scenes/scene_manager.h"
#include "engine/scenes/stage.h"
#include "engine/runtime/script_hooks.h"
#include "engine/time/scheduler.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace std::chrono;
using Clock = steady_clock;
namespace fs = std::filesystem;

constexpr double kTickSeconds = 1.0 / 60;
constexpr int kTicksPerSecond = 60;

drive::Options sessionOptions(std::optional<fs::path> dataDir) {
    drive::Options options;
    options.dataDir = std::move(dataDir);
    // Built into bench/ beside the game, whose resources lie one folder up.
    options.assets = fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    options.noAds = true;
    options.offline = true;
    options.clock = *engine::parseLocalTime("2030-01-01 12:00:00");
    return options;
}

// The game started and past its loading screen, on the tunnel map's first entry.
std::unique_ptr<drive::Session> startGame(std::optional<fs::path> dataDir) {
    auto session = drive::Session::start(sessionOptions(std::move(dataDir)));
    if (!session) {
        std::fprintf(stderr, "play_bench: %s\n", session.error().c_str());
        std::exit(1);
    }
    drive::Session& s = **session;
    for (int i = 0; s.app().game().app.gameLoad != gw::GameLoad::entered; ++i) {
        if (i > 20 * kTicksPerSecond) {
            std::fprintf(stderr, "play_bench: the tunnel map never opened\n");
            std::exit(1);
        }
        s.tick();
    }
    return std::move(*session);
}

// A save a player leaves who has won every level before `level`, as the level checker makes it.
void reach(drive::Session& s, int level) {
    gw::Game& game = s.app().game();
    game.consent.decline(game);
    drive::winLevelsBefore(game, level);
    s.tick();  // the save is written at the tick's end
}

void fail(const std::string& why) {
    std::fprintf(stderr, "play_bench: %s\n", why.c_str());
    std::exit(1);
}

void figure(const char* name, double value) {
    std::printf("figure %s %.6g\n", name, value);
}

// ---- levels ----

struct LevelTimes {
    int level = 0;
    double buildMs = 0;       // the longest tick while the level was entered
    double firstFrameMs = 0;  // and the longest frame, which decodes the pictures it is the first to draw
    double playSeconds = 0, gameSeconds = 0;  // the ticks of the solution, in real and game time
    double worstTickMs = 0;
    int killsInOneSecond = 0;
    int objects = 0;  // on the stage once the level is in
    bool aimed = false;  // its solution fires the sling
};

int objectsIn(const engine::DisplayObject& object) {
    int n = 1;
    if (const auto* group = dynamic_cast<const engine::Group*>(&object))
        for (int i = 0; i < group->numChildren(); ++i) n += objectsIn(group->child(i));
    return n;
}

// The recorded solution of a level, which follows `level N`; nothing when it has none.
std::optional<drive::Script> solution(const fs::path& root, int level) {
    std::ifstream file(root / "tests" / "solutions" / fmt::format("level-{}.txt", level));
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = drive::parseScript(text.str());
    if (!parsed.script) fail(fmt::format("level {}: {}", level, parsed.error));
    return std::move(parsed.script);
}

int enemiesLeft(drive::Session& s) {
    const auto& hooks = s.runtime().scriptHooks();
    if (!hooks.attempt) return 0;
    const auto json = nlohmann::json::parse(hooks.attempt(), nullptr, false);
    return json.is_object() ? json.value("remainingBalloons", 0) : 0;
}

std::optional<LevelTimes> timeLevel(const fs::path& root, int level) {
    const auto script = solution(root, level);
    if (!script) return std::nullopt;

    auto session = startGame(std::nullopt);
    drive::Session& s = *session;
    reach(s, level);

    LevelTimes times{.level = level};
    bool playing = false;
    std::vector<int> left;
    Clock::time_point from = Clock::now();
    s.watchTick = [&] {
        // While the level is entered, each tick's frame is drawn as the window would draw it,
        // and timed apart: the first to show a picture decodes it.
        const double tickMs = duration<double, std::milli>(Clock::now() - from).count();
        if (!playing) s.draw();
        const double ms = duration<double, std::milli>(Clock::now() - from).count();
        if (playing) {
            times.playSeconds += ms / 1000;
            times.gameSeconds += kTickSeconds;
            times.worstTickMs = std::max(times.worstTickMs, ms);
            left.push_back(enemiesLeft(s));  // outside the timed part
        } else {
            times.buildMs = std::max(times.buildMs, tickMs);
            times.firstFrameMs = std::max(times.firstFrameMs, ms - tickMs);
        }
        from = Clock::now();
    };
    from = Clock::now();
    if (auto failure = s.run(drive::Level{level})) fail(fmt::format("level {}: {}", level, *failure));
    playing = true;
    times.objects = objectsIn(s.runtime().stage().root());
    times.aimed = std::any_of(script->lines.begin(), script->lines.end(),
                              [](const drive::Line& line) { return std::holds_alternative<drive::Shoot>(line.command); });
    for (const drive::Line& line : script->lines)
        if (auto failure = s.run(line.command))
            fail(fmt::format("level {}, line {}: {}", level, line.number, *failure));
    s.runFor(3s);  // the result popup, which the win's saving comes before
    s.watchTick = nullptr;
    for (std::size_t i = kTicksPerSecond; i < left.size(); ++i)
        times.killsInOneSecond = std::max(times.killsInOneSecond, left[i - kTicksPerSecond] - left[i]);
    return times;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int levels(const fs::path& root, std::vector<int> chosen) {
    if (chosen.empty())
        for (int n = 1; n <= gw::totalEpisode * gw::totalLevelPerEdpi; ++n) chosen.push_back(n);
    std::vector<LevelTimes> all;
    for (int n : chosen)
        if (auto times = timeLevel(root, n)) {
            all.push_back(*times);
            std::printf("level %3d: %d objects, a tick costs 1/%.0f of its time, worst %.2f ms, built in %.2f ms, "
                        "first frame %.2f ms, %d kills in one second\n",
                        n, times->objects, times->gameSeconds / times->playSeconds, times->worstTickMs,
                        times->buildMs, times->firstFrameMs, times->killsInOneSecond);
            std::fflush(stdout);
        }
    if (all.empty()) fail("no level has a recorded solution");
    std::vector<double> speeds;
    for (const LevelTimes& t : all) speeds.push_back(t.gameSeconds / t.playSeconds);
    // The busiest level is the one with the most on its stage, of those won with the sling (the
    // window's figure aims in it).
    const auto busiest = std::max_element(all.begin(), all.end(), [](const LevelTimes& a, const LevelTimes& b) {
        return std::pair(a.aimed, a.objects) < std::pair(b.aimed, b.objects);
    });
    const auto blast = std::max_element(all.begin(), all.end(), [](const LevelTimes& a, const LevelTimes& b) {
        return a.killsInOneSecond < b.killsInOneSecond;
    });
    const auto build = std::max_element(all.begin(), all.end(),
                                        [](const LevelTimes& a, const LevelTimes& b) { return a.buildMs < b.buildMs; });
    const auto frame = std::max_element(all.begin(), all.end(), [](const LevelTimes& a, const LevelTimes& b) {
        return a.firstFrameMs < b.firstFrameMs;
    });
    std::printf("%zu levels: the median level's tick costs 1/%.0f of its time; the busiest, level %d with %d "
                "objects, 1/%.0f\n",
                all.size(), median(speeds), busiest->level, busiest->objects,
                busiest->gameSeconds / busiest->playSeconds);
    std::printf("level %d's blast kills %d in one second; its worst tick, the saving included: %.2f ms\n",
                blast->level, blast->killsInOneSecond, blast->worstTickMs);
    std::printf("the longest build, level %d: %.2f ms; the longest frame, level %d's: %.2f ms\n", build->level,
                build->buildMs, frame->level, frame->firstFrameMs);
    figure("tick_median", 1 / median(speeds));
    figure("tick_busiest", busiest->playSeconds / busiest->gameSeconds);
    figure("busiest_level", busiest->level);
    figure("blast_level", blast->level);
    figure("blast_tick_ms", blast->worstTickMs);
    figure("blast_kills", blast->killsInOneSecond);
    figure("build_ms", build->buildMs);
    figure("build_level", build->level);
    figure("frame_ms", frame->firstFrameMs);
    figure("frame_level", frame->level);
    return 0;
}

// ---- the save and the attempts ----

int save(const fs::path& dir, int level) {
    fs::create_directories(dir);
    auto session = startGame(dir);
    reach(*session, level);
    std::printf("a save with every level before %d won in %s\n", level, dir.c_str());
    return 0;
}

// The resident memory of this process, in bytes.
double residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double kib = 0;
        if (key == "VmRSS:" && status >> kib) return kib * 1024;
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

int grip(const fs::path& root, int level) {
    const auto script = solution(root, level);
    if (!script) fail(fmt::format("level {} has no recorded solution", level));
    auto session = startGame(std::nullopt);
    drive::Session& s = *session;
    reach(s, level);
    if (auto failure = s.run(drive::Level{level})) fail(fmt::format("level {}: {}", level, *failure));
    // The solution's first lines close what covers the level's start; its first shot is where
    // the launcher is grabbed.
    for (const drive::Line& line : script->lines) {
        if (std::holds_alternative<drive::Shoot>(line.command)) break;
        if (auto failure = s.run(line.command)) fail(fmt::format("level {}, line {}: {}", level, line.number, *failure));
    }
    for (int i = 0; i < 20 * kTicksPerSecond && !s.grip(); ++i) s.tick();
    const auto grip = s.grip();
    if (!grip) fail(fmt::format("level {}: the launcher takes no touch", level));
    std::printf("%.0f %.0f\n", grip->holder.x, grip->holder.y);
    return 0;
}

int attempts(int level) {
    auto session = startGame(std::nullopt);
    drive::Session& s = *session;
    reach(s, level);
    auto enter = [&] {
        if (auto failure = s.run(drive::Level{level})) fail(fmt::format("level {}: {}", level, *failure));
        s.runFor(1500ms);  // the camera's look across the level
        s.draw();
    };
    enter();
    double after20 = 0, after200 = 0;
    for (int attempt = 2; attempt <= 200; ++attempt) {
        // The retry button: with no shot fired, straight back to the boost screen, whose Play
        // starts the level again.
        if (auto failure = s.run(drive::TapAt{25, 20})) fail(*failure);
        if (auto failure = s.run(drive::Until{"boost", 5000})) fail(fmt::format("attempt {}: {}", attempt, *failure));
        s.draw();
        enter();
        if (attempt == 20) after20 = residentBytes();
        if (attempt % 20 == 0)
            std::fprintf(stderr, "after %d attempts: %.1f MiB\n", attempt, residentBytes() / (1 << 20));
    }
    after200 = residentBytes();
    std::printf("level %d: %.1f MiB after 20 attempts, %.1f MiB after 200\n", level, after20 / (1 << 20),
                after200 / (1 << 20));
    figure("attempts_growth_mib", (after200 - after20) / (1 << 20));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string usage = "usage: play_bench levels ROOT [N...] | save DIR [LEVEL] | grip ROOT LEVEL | attempts LEVEL";
    if (args.empty()) fail(usage);
    try {
        if (args[0] == "levels" && args.size() >= 2) {
            std::vector<int> chosen;
            for (std::size_t i = 2; i < args.size(); ++i) chosen.push_back(std::stoi(args[i]));
            return levels(args[1], chosen);
        }
        if (args[0] == "save" && args.size() >= 2) return save(args[1], args.size() > 2 ? std::stoi(args[2]) : 91);
        if (args[0] == "grip" && args.size() == 3) return grip(args[1], std::stoi(args[2]));
        if (args[0] == "attempts" && args.size() == 2) return attempts(std::stoi(args[1]));
    } catch (const std::exception& e) {
        fail(e.what());
    }
    fail(usage);
}
