/*
 * Boots a game session and steps it until a condition holds, so that a fuzz target can drive it
 * from a known scene. startGame polls sceneIs through tickUntil until the menu is up; a start that
 * fails ends in fail, whose abort is what a fuzzer records as a crash.
 */
#include "support/headless.h"

#include "app/app.h"
#include "engine/runtime/wall_clock.h"
#include "engine/scenes/scene_manager.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

using namespace std::chrono_literals;

std::unique_ptr<drive::Session> startGame(const std::filesystem::path& documents) {
    drive::Options options;
    options.dataDir = documents;
    options.clock = *engine::parseLocalTime("2030-01-01 12:00:00");
    options.offline = true;
    options.noAds = true;
    auto session = drive::Session::start(options);
    if (!session) fail("the game did not start: " + session.error());
    if (!tickUntil(
            **session, [&] { return sceneIs(**session, "menu"); }, 20s))
        fail("the tunnel map never came");
    gw::Game& game = (*session)->app().game();
    game.consent.decline(game);
    return std::move(*session);
}

bool tickUntil(drive::Session& session, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = session.runtime().scheduler().now() + limit;
    // The condition is tested before the limit, so one that already holds returns true without a
    // tick, even when the limit is zero.
    while (!done()) {
        if (session.runtime().scheduler().now() >= end || session.closed()) return false;
        session.tick();
    }
    return true;
}

bool sceneIs(drive::Session& session, std::string_view name) {
    auto& scenes = session.runtime().scenes();
    return scenes.sceneName(engine::SceneSlot::Current) == name && !scenes.busy();
}

void fail(const std::string& message) {
    std::fprintf(stderr, "fuzz: %s\n", message.c_str());
    std::abort();
}

}  // namespace fuzz
