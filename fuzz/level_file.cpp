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
    if (!fuzz::tickUntil(
            session, [&] { return fuzz::sceneIs(session, "level"); }, 5s))
        fuzz::fail("a level that loads was not entered");
    // A level with nothing to shoot at may be decided before the launcher takes a touch.
    if (fuzz::tickUntil(
            session, [&] { return session.grip().has_value(); }, 4s)) {
        session.run(drive::Shoot{-95, 48});
    }
    session.runFor(3s);
    session.runtime().scenes().gotoScene("createLevel");
    if (!fuzz::tickUntil(
            session, [&] { return fuzz::sceneIs(session, "createLevel"); }, 5s))
        fuzz::fail("the level could not be left");
    return 0;
}
