#pragma once
// The real game headless with one level running in its scene: the tunnel map entered, a small
// level file put where the game finds its levels, and the level started through its loading
// scene with the powers the test chose, then touched through the runtime like a player would.
#include "core/constants.h"
#include "core/game.h"
#include "engine/physics/physics_world.h"
#include "engine/scenes/scene_manager.h"
#include "play/level.h"
#include "play/level_scene.h"
#include "support/game_fixture.h"
#include "world/attempt.h"

#include <memory>

namespace gw::testing {

class PlayFixture : public GameFixture {
protected:
    Level* level = nullptr;

    PlayFixture() {
        provideSounds();
        launch();
        game().consent.decline(game());
        runFor(100ms);
    }

    // Two normal saws and nothing to hit, unless told.
    static nlohmann::json smallLevel() {
        return nlohmann::json::parse(R"({
            "arrow": {"x": -374, "y": 60, "rotation": 0},
            "totalSaw": 2, "sawOrder": [1, 1], "minimumSaw": 1,
            "zombie": []
        })");
    }

    // As the boost screen's Play leaves it: the power offer and choice stand as the test set them.
    void startLevel(int number, const nlohmann::json& file = smallLevel()) {
        fs::create_directories(ownResources / "levels");
        std::ofstream(ownResources / ("levels/level-" + std::to_string(number) + ".txt")) << file.dump();
        level = nullptr;
        game().app.currLevel = number;
        game().app.currEpisode = tunnelOf(number);
        runtime().scenes().gotoScene("loading");
        runUntilScene("loading");
        runUntilScene("level");
        level = run->app.levelPlay().level();
        ASSERT_NE(level, nullptr);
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
