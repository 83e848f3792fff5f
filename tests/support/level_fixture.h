#pragma once
// The real game headless, with one attempt over a small world group: zombies and objects are
// placed in it and meet test hitters through real physics contacts, tick by tick.
#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"
#include "support/game_fixture.h"
#include "world/attempt.h"
#include "world/level_object.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace gw::testing {

// A hitter in flight: a saw (or a knife, a wheel) tagged as the game's own, with no gravity.
class TestHitter : public engine::Circle, public LevelObject {
public:
    TestHitter(engine::DisplayContext& context, Attempt& play, Tags tagged, std::optional<SawKind> kind = {})
        : Circle(context, 16), LevelObject(play, tagged), kind_(kind) {}
    engine::DisplayObject& display() override { return *this; }
    std::optional<SawKind> sawType() const override { return kind_; }

private:
    std::optional<SawKind> kind_;
};

// A group that stands for a moving path: its children are riders.
class TestPath : public engine::Group, public LevelObject {
public:
    TestPath(engine::DisplayContext& context, Attempt& play)
        : Group(context), LevelObject(play, {.name = Name::movingZombiePath}) {}
    engine::DisplayObject& display() override { return *this; }
};

class LevelFixture : public GameFixture {
protected:
    engine::Group* world = nullptr;
    std::unique_ptr<Attempt> attempt;
    std::vector<BalloonRemoved> kills;
    int shownScore = 0;

    LevelFixture() {
        provideSounds();
        launch();
        world = &runtime().stage().root().add<engine::Group>();
        world->setPosition({240, 160});
        runtime().physics().setRoot(*world);
        runtime().physics().start();
        attempt = std::make_unique<Attempt>(game(), AttemptSetup{.world = *world, .tray = {}, .enemies = 3});
        attempt->events().listen([this](const BalloonRemoved& e) { kills.push_back(e); },
                                 attempt->lifetime());
        attempt->events().listen([this](const ScoreChanged& e) { shownScore = e.total; },
                                 attempt->lifetime());
        audio().takeStarted();
    }
    ~LevelFixture() override {
        if (attempt) attempt->end();
        if (world) world->removeSelf();
    }

    template <class T>
    T& place(std::unique_ptr<T> object, engine::Group* into = nullptr) {
        return (into ? *into : *world).insert(std::move(object));
    }
    // A saw of `kind` at `at` flying at `velocity` (world points per second).
    TestHitter& fire(engine::Vec2 at, engine::Vec2 velocity, SawKind kind = SawKind::normal) {
        auto& saw =
            world->add<TestHitter>(*attempt, Tags{.name = Name::weapon, .type = sawTypeTag(kind)}, kind);
        saw.setPosition(at);
        runtime().physics().addBody(saw, {.shape = engine::shape::Circle{16},
                                          .filter = {.group = -1},
                                          .gravityScale = 0,
                                          .linearVelocity = velocity});
        return saw;
    }
    int soundsNamed(std::string_view name) {
        const auto started = audio().takeStarted();
        return static_cast<int>(std::count(started.begin(), started.end(), std::string(name)));
    }
};

}  // namespace gw::testing
