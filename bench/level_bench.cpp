// How much faster than real time a level plays headless while a saw is in flight: the whole game
// runs on a virtual clock, a level's world (zombies, walls, the launcher) stands in its world
// group, and the launcher is pulled and released by touches whenever it takes one, so that some
// saw is nearly always flying. The figure is game time over real time, measured in one run.
#include "app/app.h"
#include "core/game.h"
#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/wall_clock.h"
#include "engine/scenes/scene_manager.h"
#include "engine/scenes/stage.h"
#include "engine/storage/directories.h"
#include "launcher/arrow.h"
#include "launcher/camera.h"
#include "launcher/saw.h"
#include "objects/build_objects.h"
#include "world/attempt.h"
#include "world/level_file.h"
#include "zombies/make_zombie.h"
#include "zombies/zombie.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

using namespace engine;
using namespace std::chrono_literals;

class NoResources final : public Resources {
public:
    const ImageInfo* image(std::string_view) override { return nullptr; }
    TextLayout layoutText(const TextStyle&, std::string_view, float) override { return {}; }
    const BitmapFont* bitmapFont(std::string_view) override { return nullptr; }
};

// A level of the size the game ships: a launcher, a row of zombies, walls to bounce off.
gw::LevelFile benchLevel() {
    gw::LevelFile level;
    level.arrow = gw::Placement{.position = {-400, 90}, .rotation = 0, .extra = {}};
    level.totalSaw = 2000;  // enough for every shot of the run
    level.sawOrder.assign(2001, 1);
    for (int i = 0; i < 8; ++i)
        level.zombie.push_back({.type = "normal",
                                .kind = gw::ZombieKind::normal,
                                .position = {-40.f + 55 * i, 200},
                                .bonusType = gw::SawKind::fire,
                                .bonusCount = 1,
                                .dragger = {},
                                .extra = {}});
    for (int i = 0; i < 6; ++i) {
        level.unbreakableWall.push_back({.position = {-100.f + 90 * i, 260}, .rotation = 0, .extra = {}});
        level.breakableWall.push_back({.position = {0.f + 70 * i, 60}, .rotation = 90, .extra = {}});
    }
    return level;
}

struct LevelRun {
    TemporaryDirectory documents = std::move(*TemporaryDirectory::create("gravewick-bench"));
    NoResources resources;
    VirtualClock clock{*parseLocalTime("2030-01-01 12:00:00")};
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<gw::App> app;
    gw::LevelFile level = benchLevel();
    Group* world = nullptr;
    std::unique_ptr<gw::Attempt> attempt;
    std::unique_ptr<gw::Camera> camera;
    std::unique_ptr<gw::Arrow> arrow;
    int pull = 0;

    LevelRun() {
        Directories directories{documents.path(), documents.path(), {}};
        if (auto shipped = shippedResources(currentExecutable())) directories.resources.push_back(*shipped);
        runtime = std::make_unique<Runtime>(Platform{clock, resources, directories, 1});
        app = std::make_unique<gw::App>(*runtime);
        runtime->start();
        for (int i = 0; i < 600 && runtime->scenes().sceneName(SceneSlot::Current) != "menu"; ++i) tick();

        world = &runtime->stage().root().add<Group>();
        auto& background = world->add<engine::Rectangle>(960.f, 640.f);
        runtime->physics().setRoot(*world);
        runtime->physics().start();
        attempt = std::make_unique<gw::Attempt>(app->game(), gw::AttemptSetup{.world = *world,
                                                                               .tray = level.tray(),
                                                                               .enemies = 8});
        for (const gw::ZombieRecord& record : level.zombie)
            if (auto zombie = gw::makeZombie(runtime->display(), *attempt, record))
                world->insert(std::move(zombie)).createParts();
        gw::buildObjects(runtime->display(), *attempt, level);
        world->setPosition({264, 160});
        world->setScale(0.55f);
        camera = std::make_unique<gw::Camera>(*attempt, *world, background);
        arrow = std::make_unique<gw::Arrow>(gw::ArrowSetup{.game = app->game(),
                                                           .economy = app->economy(),
                                                           .attempt = *attempt,
                                                           .camera = *camera,
                                                           .level = level,
                                                           .place = {.level = 7, .highestUnlockedLevel = 10},
                                                           .hooks = {}});
        arrow->rebuild(attempt->saws.levelSawList());
    }
    ~LevelRun() {
        arrow.reset();
        camera.reset();
        attempt.reset();
        app.reset();
        runtime.reset();
    }

    void tick() {
        const std::int64_t next = runtime->scheduler().tick() + 1;
        clock.advance(timeAtTick(next) - timeAtTick(next - 1));
        runtime->tick();
    }
    // One tick of play; a launcher that takes a touch is pulled and fired within a few ticks.
    void play() {
        if (pull == 0) {
            if (const auto grip = arrow->grip()) {
                runtime->touch(TouchPhase::Began, 0, grip->holder);
                target = grip->holder + Vec2{-70.f - static_cast<float>(shots % 5) * 5, 15} * grip->stagePointsPerWorldPoint;
                pull = 1;
            }
        } else if (pull < 30) {
            ++pull;  // holding while the camera comes back
        } else if (pull == 30) {
            runtime->touch(TouchPhase::Moved, 0, target);
            ++pull;
        } else {
            runtime->touch(TouchPhase::Ended, 0, target);
            pull = 0;
            ++shots;
        }
        tick();
        for (int i = 0; i < world->numChildren(); ++i)
            if (dynamic_cast<gw::Saw*>(&world->child(i))) {
                ++ticksInFlight;
                break;
            }
    }
    Vec2 target;
    int ticksInFlight = 0;
    int shots = 0;
};

void BM_LevelWithSawInFlight(benchmark::State& state) {
    LevelRun run;
    for (int i = 0; i < 600; ++i) run.play();  // into the rhythm of shots
    const int before = run.ticksInFlight;
    for (auto _ : state) run.play();
    // The share of ticks with a saw in the air.
    state.counters["flying"] = static_cast<double>(run.ticksInFlight - before) / static_cast<double>(state.iterations());
    // Game seconds played per real second: each tick is a sixtieth of a second of game time.
    state.counters["speed"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / kTicksPerSecond, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelWithSawInFlight)->Iterations(6000)->Repetitions(5)->ReportAggregatesOnly(true);

class SpeedReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median") speed_ = run.counters.at("speed");
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("a level with a saw in flight, game time / real time: %.0f (at least 300)\n", speed_);
    }

private:
    double speed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SpeedReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
