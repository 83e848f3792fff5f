// How much faster than real time a level plays headless while saws are in flight. The whole game
// runs on a virtual clock from start-up; a level of zombies and walls is entered as the boost
// screen's Play enters it, and its launcher is pulled and released by touches whenever it takes
// one, so that a saw is in the air most of the time. A decided attempt is started again, as a
// player would. The figure is game time over real time, measured in one run.
#include "app/app.h"
#include "core/game.h"
#include "launcher/saw.h"
#include "play/level.h"
#include "play/level_scene.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/wall_clock.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/directories.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using namespace engine;
using namespace std::chrono_literals;

class NoResources final : public Resources {
public:
    const ImageInfo* image(std::string_view) override { return nullptr; }
    TextLayout layoutText(const TextStyle&, std::string_view, float) override { return {}; }
    const BitmapFont* bitmapFont(std::string_view) override { return nullptr; }
};

constexpr int kLevel = 7;
constexpr int kSaws = 9;  // and the extra one: a level of the usual size

// A level of the size the game ships: a row of zombies, walls above and below their line.
std::string benchLevel() {
    std::string zombies, walls;
    for (int i = 0; i < 8; ++i) zombies += fmt::format(R"({}{{"type": "normal", "x": {}, "y": 160}})", i ? ", " : "", -40 + 55 * i);
    for (int i = 0; i < 6; ++i)
        walls += fmt::format(R"({}{{"x": {}, "y": 260, "rotation": 0}})", i ? ", " : "", -100 + 90 * i);
    std::string order;
    for (int i = 0; i < kSaws; ++i) order += i ? ", 1" : "1";
    return fmt::format(R"({{"arrow": {{"x": -374, "y": 60}}, "totalSaw": {}, "sawOrder": [{}], "minimumSaw": 1,
        "zombie": [{}], "unbreakableWall": [{}]}})",
                       kSaws, order, zombies, walls);
}

class LevelRun {
public:
    LevelRun() {
        std::filesystem::create_directories(designs_.path() / "levels");
        std::ofstream(designs_.path() / fmt::format("levels/level-{}.txt", kLevel)) << benchLevel();
        Directories directories{documents_.path(), documents_.path(), {designs_.path()}};
        // The benchmarks live one folder below the game, whose resources they use.
        auto shipped = shippedResources(currentExecutable());
        if (!shipped) shipped = shippedResources(currentExecutable().parent_path());
        if (shipped) directories.resources.push_back(*shipped);
        runtime_ = std::make_unique<Runtime>(Platform{clock_, resources_, directories, 1});
        app_ = std::make_unique<gw::App>(*runtime_);
        runtime_->start();
        auto& scenes = runtime_->scenes();
        for (int i = 0; i < 600 && (scenes.sceneName(SceneSlot::Current) != "menu" || scenes.busy()); ++i) tick();
        app_->game().consent.decline(app_->game());
        app_->game().saves.levelData.edit().level = {kLevel + 1, 0, 0, 0};
        auto& hooks = runtime_->scriptHooks();
        const auto refusal = hooks.startLevel ? hooks.startLevel(kLevel) : "no levels in this build";
        if (refusal) std::fprintf(stderr, "level %d: %s\n", kLevel, refusal->c_str());
        ok_ = !refusal;
        for (int i = 0; ok_ && i < 600 && !hooks.levelEntered(); ++i) tick();
    }
    ~LevelRun() {
        app_.reset();
        runtime_.reset();
    }
    bool ok() const { return ok_; }

    // One tick of play: a launcher that takes a touch is grabbed, held while the camera comes
    // back, pulled and let go; a decided attempt is followed by a new one.
    void play() {
        auto& hooks = runtime_->scriptHooks();
        gw::Level* level = app_->levelPlay().level();
        const bool playing = level && !level->decided() && hooks.levelEntered();
        if (restarting_) {
            if (playing) restarting_ = false, step_ = 0;
        } else if (!playing) {
            if (++decidedTicks_ > kResultShown) restart();
        } else {
            decidedTicks_ = 0;
            pull();
        }
        tick();
    }
    int shots() const { return shots_; }
    int starts() const { return starts_; }
    bool sawInFlight() const {
        gw::Level* level = app_->levelPlay().level();
        if (!level || level->destroyed()) return false;
        const Group& world = level->world();
        for (int i = 0; i < world.numChildren(); ++i)
            if (dynamic_cast<const gw::Saw*>(&world.child(i))) return true;
        return false;
    }

private:
    static constexpr int kHold = 30;
    static constexpr int kResultShown = 60;  // ticks the result popup is looked at

    void pull() {
        auto& grip = runtime_->scriptHooks().launcherGrip;
        if (step_ == 0) {
            if (const auto g = grip()) {
                runtime_->touch(TouchPhase::Began, 0, g->holder);
                step_ = 1;
            }
        } else if (step_ < kHold) {
            if (const auto g = grip(); g && ++step_ == kHold) {
                const float dy = static_cast<float>(shots_ % 5) * 4;
                target_ = g->holder + Vec2{-90, dy} * g->stagePointsPerWorldPoint;
                runtime_->touch(TouchPhase::Moved, 0, target_);
            }
        } else {
            runtime_->touch(TouchPhase::Ended, 0, target_);
            step_ = 0;
            ++shots_;
        }
    }
    void restart() {
        gw::PopupStack& popups = app_->game().popups;
        while (const auto top = popups.top()) {
            const auto popup = popups.find(*top);
            if (!popup) break;
            popups.close(*popup);
        }
        restarting_ = !runtime_->scriptHooks().startLevel(kLevel);
        decidedTicks_ = 0;
        ++starts_;
    }

    void tick() {
        const std::int64_t next = runtime_->scheduler().tick() + 1;
        clock_.advance(timeAtTick(next) - timeAtTick(next - 1));
        runtime_->tick();
    }

    TemporaryDirectory documents_ = std::move(*TemporaryDirectory::create("gravewick-bench"));
    TemporaryDirectory designs_ = std::move(*TemporaryDirectory::create("gravewick-bench-levels"));
    NoResources resources_;
    VirtualClock clock_{*parseLocalTime("2030-01-01 12:00:00")};
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<gw::App> app_;
    bool ok_ = false;
    int step_ = 0;
    int shots_ = 0;
    int starts_ = 0;
    int decidedTicks_ = 0;
    bool restarting_ = false;
    Vec2 target_;
};

void BM_LevelWithSawsInFlight(benchmark::State& state) {
    LevelRun run;
    if (!run.ok()) {
        state.SkipWithError("the level did not start");
        return;
    }
    for (int i = 0; i < 600; ++i) run.play();  // into the rhythm of shots
    const int shotsBefore = run.shots(), startsBefore = run.starts();
    // The ticks that begin with a saw in the air, and the real time they took.
    int flying = 0;
    std::chrono::duration<double> flyingTime{0};
    for (auto _ : state) {
        const bool inFlight = run.sawInFlight();
        const auto start = std::chrono::steady_clock::now();
        run.play();
        if (!inFlight) continue;
        flyingTime += std::chrono::steady_clock::now() - start;
        ++flying;
    }
    state.counters["shots"] = run.shots() - shotsBefore;
    state.counters["starts"] = run.starts() - startsBefore;
    state.counters["flying"] = static_cast<double>(flying) / static_cast<double>(state.iterations());
    // Game seconds per real second, over the whole run and over the ticks with a saw in flight:
    // each tick is a sixtieth of a second of game time.
    state.counters["speed"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / kTicksPerSecond, benchmark::Counter::kIsRate);
    state.counters["inFlight"] = static_cast<double>(flying) / kTicksPerSecond / flyingTime.count();
}
BENCHMARK(BM_LevelWithSawsInFlight)->Iterations(6000)->Repetitions(5)->UseRealTime()->ReportAggregatesOnly(true);

class SpeedReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median") {
                speed_ = run.counters.at("speed");
                inFlight_ = run.counters.at("inFlight");
            }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("a level with a saw in flight, game time / real time: %.0f (at least 300)\n", inFlight_);
        std::printf("the whole run, level starts included: %.0f\n", speed_);
    }

private:
    double speed_ = 0, inFlight_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // The stored files go to memory-backed storage where there is some, so that the figure is
    // the game's and not the disk's: every tick that changes a file syncs it to the disk, and a
    // busy disk can make that wait longer than the tick itself. TMPDIR set by the caller wins.
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 0);
    std::printf("stored files under %s\n", std::filesystem::temp_directory_path().c_str());
    benchmark::Initialize(&argc, argv);
    SpeedReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
