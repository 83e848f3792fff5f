// A level file as the editor's Play takes it from disk: read and checked, and, when it loads,
// played in the level scene: its world built with every physics body, the launcher's first shot
// fired, and the world left to run before the player leaves. A file must either be refused with
// its message or play; nothing in it may crash the game or trip the physics engine's checks.
#include "world/level_file.h"
#include "app/app.h"
#include "engine/scenes/scene_manager.h"
#include "support/headless.h"
#include "support/input_file.h"

#include <cstdint>

namespace {

using namespace std::chrono_literals;

drive::Session& game() {
    static const auto session = fuzz::startGame(fuzz::scratch().path() / "documents");
    return *session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drive::Session& session = game();
    const auto file = fuzz::scratch().path() / "level.txt";
    fuzz::writeInput(file, {data, size});
    // The level scene reads it first; a refused file goes no further than its message.
    if (!gw::LevelFile::read(file, "level.txt")) return 0;

    session.app().editor().playFile(file);
    const auto inLevel = [&] { return fuzz::sceneIs(session, "level"); };
    if (!fuzz::tickUntil(session, inLevel, 5s)) fuzz::fail("a level that loads was not entered");
    // The camera comes to the launcher before a finger can pull it; a level with nothing to
    // shoot at may be decided before the launcher takes a touch.
    session.runFor(2500ms);
    const auto launcherReady = [&] { return session.grip().has_value(); };
    if (fuzz::tickUntil(session, launcherReady, 4s)) {
        session.run(drive::Shoot{-95, 48});
    }
    session.runFor(3s);
    session.runtime().scenes().gotoScene("createLevel");
    const auto inEditor = [&] { return fuzz::sceneIs(session, "createLevel"); };
    if (!fuzz::tickUntil(session, inEditor, 5s)) fuzz::fail("the level could not be left");
    return 0;
}
