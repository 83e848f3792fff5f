// What the engine costs on top of the solver. A level-sized world (60 static bodies, 5 moving ones,
// among 300 display objects) is stepped three ways: by a bare solver, by our physics layer alone,
// and by a whole engine tick that also runs 30 timers and transitions. Each is reported as a ratio
// to the bare solver, measured in the same run.
#include "engine/display/group.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/wall_clock.h"
#include "engine/scenes/stage.h"
#include "engine/display/shapes.h"
#include "engine/display/transitions.h"
#include "engine/physics/physics_world.h"
#include "engine/time/scheduler.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kObjects = 300;
constexpr int kStatic = 60;
constexpr int kMoving = 5;
constexpr int kTimed = 15;  // objects with a repeating timer, and as many with a looping transition

// The same layout for both: a grid of static blocks and a few saws thrown across it.
Vec2 blockAt(int i) {
    return {20.f + (i % 12) * 38.f, 60.f + (i / 12) * 50.f};
}
Vec2 sawAt(int i) {
    return {10.f + i * 90.f, 20.f};
}
constexpr Vec2 kBlockSize{20, 38};
constexpr float kSawRadius = 16;
constexpr Vec2 kThrow{300, -120};  // points per second

// Every four seconds the saws, at rest or fallen out by then, are thrown again.
constexpr int kRethrowTicks = 240;

class NoResources final : public Resources {
public:
    const ImageInfo* image(std::string_view) override { return nullptr; }
    TextLayout layoutText(const TextStyle&, std::string_view, float) override { return {}; }
    const BitmapFont* bitmapFont(std::string_view) override { return nullptr; }
};

// The static blocks and the thrown saws, under `root`.
std::vector<Body*> buildLayout(Group& root, PhysicsWorld& physics) {
    for (int i = 0; i < kStatic; ++i) {
        auto& block = root.add<Rectangle>(kBlockSize.x, kBlockSize.y);
        block.setPosition(blockAt(i));
        physics.addBody(block, {.type = BodyType::Static});
    }
    std::vector<Body*> saws;
    for (int i = 0; i < kMoving; ++i) {
        auto& saw = root.add<engine::Circle>(kSawRadius);
        saw.setPosition(sawAt(i));
        saws.push_back(&physics.addBody(saw, {.shape = shape::Circle{kSawRadius},
                                              .density = 2,
                                              .friction = 0.2f,
                                              .bounce = 0.3f,
                                              .filter = {.group = -1},
                                              .gravityScale = 0.7f}));
        saws.back()->setLinearVelocity(kThrow);
    }
    return saws;
}

// Every `kRethrowTicks`th call throws the saws again from their starts.
void rethrowNow(int& tick, const std::vector<Body*>& saws) {
    if (++tick % kRethrowTicks != 0) return;
    for (int i = 0; i < kMoving; ++i) {
        saws[i]->object()->setPosition(sawAt(i));
        saws[i]->setLinearVelocity(kThrow);
    }
}

void BM_PhysicsWorldStep(benchmark::State& state) {
    NoResources resources;
    Scheduler scheduler;
    Transitions transitions(scheduler);
    DisplayContext context{resources, scheduler, transitions};
    auto root = std::make_unique<Group>(context);
    PhysicsWorld physics;
    physics.setRoot(*root);
    physics.start();
    const std::vector<Body*> saws = buildLayout(*root, physics);
    while (root->numChildren() < kObjects) root->add<Rectangle>(4.f, 4.f).setPosition({-100, -100});
    int tick = 0;
    for (auto _ : state) {
        rethrowNow(tick, saws);
        physics.step();
    }
    root.reset();
}

// A whole tick of the runtime: input, 15 repeating timers, 15 looping transitions, sprites, the
// step, frame listeners and removal, over the same bodies among the same number of objects.
void BM_EngineTick(benchmark::State& state) {
    NoResources resources;
    VirtualClock clock{*parseLocalTime("2030-01-01 12:00:00")};
    Runtime runtime{Platform{clock, resources, Directories{}, 1}};
    Group& world = runtime.stage().root().add<Group>();
    PhysicsWorld& physics = runtime.physics();
    physics.setRoot(world);
    physics.start();
    const std::vector<Body*> saws = buildLayout(world, physics);
    int fired = 0;
    for (int i = 0; world.numChildren() < kObjects; ++i) {
        auto& dot = world.add<Rectangle>(4.f, 4.f);
        dot.setPosition({-100.f - static_cast<float>(i % 7), -100});
        if (i < kTimed) {
            dot.every(std::chrono::milliseconds(100 + 10 * i), [&fired] { ++fired; });
        } else if (i < 2 * kTimed) {
            dot.transition({.x = 100.f, .time = std::chrono::milliseconds(700 + 20 * i), .iterations = 0});
        }
    }
    int tick = 0;
    for (auto _ : state) {
        rethrowNow(tick, saws);
        runtime.tick();
    }
    benchmark::DoNotOptimize(fired);
}

void BM_BareSolverStep(benchmark::State& state) {
    b2World world(b2Vec2(kStandardGravity.x, kStandardGravity.y));
    const auto metres = [](Vec2 p) { return b2Vec2(p.x / kPointsPerMetre, p.y / kPointsPerMetre); };
    for (int i = 0; i < kStatic; ++i) {
        b2BodyDef def;
        def.position = metres(blockAt(i));
        b2PolygonShape box;
        box.SetAsBox(kBlockSize.x / 2 / kPointsPerMetre, kBlockSize.y / 2 / kPointsPerMetre);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1;
        fixture.friction = 0.3f;
        fixture.restitution = 0.2f;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    std::vector<b2Body*> saws;
    for (int i = 0; i < kMoving; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = metres(sawAt(i));
        def.gravityScale = 0.7f;
        def.linearVelocity = metres(kThrow);
        b2CircleShape circle;
        circle.m_radius = kSawRadius / kPointsPerMetre;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 2;
        fixture.friction = 0.2f;
        fixture.restitution = 0.3f;
        fixture.filter.groupIndex = -1;
        saws.push_back(world.CreateBody(&def));
        saws.back()->CreateFixture(&fixture);
    }
    int tick = 0;
    for (auto _ : state) {
        if (++tick % kRethrowTicks == 0) {
            for (int i = 0; i < kMoving; ++i) {
                saws[i]->SetTransform(metres(sawAt(i)), 0);
                saws[i]->SetLinearVelocity(metres(kThrow));
            }
        }
        world.Step(kPhysicsStepSeconds, kVelocityIterations, kPositionIterations);
    }
}

// Interleaved repetitions and their medians keep the ratio steady on a busy machine.
BENCHMARK(BM_EngineTick)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PhysicsWorldStep)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareSolverStep)->Repetitions(9)->ReportAggregatesOnly(true);

// Prints the figures that matter: how much our step and a whole engine tick cost over the bare
// solver's step (the engine tick is held to at most 3 times).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double bare = seconds_["BM_BareSolverStep"];
        if (bare <= 0) return;
        if (const double step = seconds_["BM_PhysicsWorldStep"]; step > 0)
            std::printf("physics world step / bare solver step: %.2f\n", step / bare);
        if (const double tick = seconds_["BM_EngineTick"]; tick > 0)
            std::printf("engine tick / bare solver step: %.2f (at most 3)\n", tick / bare);
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
