#pragma once
// The real game headless with one level running: the tunnel map entered, then a level built from
// a small level file into a scene-sized group, touched through the runtime like a player would.
#include "core/constants.h"
#include "core/game.h"
#include "engine/physics/physics_world.h"
#include "play/level.h"
#include "support/game_fixture.h"
#include "world/attempt.h"
#include "world/level_file.h"

#include <memory>

namespace gw::testing {

class PlayFixture : public GameFixture {
protected:
    std::unique_ptr<Level> level;
    engine::Group* view = nullptr;

    PlayFixture() {
        provideSounds();
        launch();
        game().consent.decline(game());
        runFor(100ms);
    }
    ~PlayFixture() override {
        level.reset();
        if (view) view->removeSelf();
    }

    // Two normal saws and nothing to hit, unless told.
    static nlohmann::json smallLevel() {
        return nlohmann::json::parse(R"({
            "arrow": {"x": -374, "y": 60, "rotation": 0},
            "totalSaw": 2, "sawOrder": [1, 1], "minimumSaw": 1,
            "zombie": []
        })");
    }

    void startLevel(int number, const nlohmann::json& file = smallLevel()) {
        level.reset();
        if (view) view->removeSelf();
        game().app.currLevel = number;
        game().app.currEpisode = tunnelOf(number);
        view = &runtime().stage().sceneLayer().add<engine::Group>();
        auto parsed = LevelFile::parse(file.dump(), "test level");
        ASSERT_TRUE(parsed) << parsed.error();
        level = std::make_unique<Level>(game(), run->app.economy(), *view, std::move(parsed).value());
        runtime().physics().start();
        tick();
    }
    Attempt& attempt() { return level->attempt(); }

    void tap(engine::Vec2 at) {
        runtime().touch(engine::TouchPhase::Began, 0, at);
        tick();
        runtime().touch(engine::TouchPhase::Ended, 0, at);
        tick();
    }
    // One finger from `from`, moved by `dx`, then lifted.
    void swipe(engine::Vec2 from, float dx) {
        runtime().touch(engine::TouchPhase::Began, 0, from);
        tick();
        runtime().touch(engine::TouchPhase::Moved, 0, {from.x + dx, from.y});
        tick();
        runtime().touch(engine::TouchPhase::Ended, 0, {from.x + dx, from.y});
        tick();
    }
    std::optional<std::string> topPopup() { return game().popups.top(); }
    int started(std::string_view sound) {
        const auto names = audio().takeStarted();
        return static_cast<int>(std::count(names.begin(), names.end(), std::string(sound)));
    }
};

}  // namespace gw::testing
