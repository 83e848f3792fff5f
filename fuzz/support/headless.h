#pragma once
// The real game for a fuzz target: the headless driver's session, offline and without ads, on a
// documents directory of the target's choosing, on the driver's fixed clock.
#include "engine/base/expected.h"
#include "session.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fuzz {

// Start-up up to the tunnel map's first entry, where the saves are loaded; the privacy screens
// are declined so that nothing covers what follows. Any failure to get there is a fault of the
// game and aborts the run.
std::unique_ptr<drive::Session> startGame(const std::filesystem::path& documents);

// Ticks until `done` holds, at most `limit` of game time; true if it came.
bool tickUntil(drive::Session& session, const std::function<bool()>& done, std::chrono::milliseconds limit);

// The scene on the stage, once no change of scene is under way.
bool sceneIs(drive::Session& session, std::string_view name);

// Ends the run with a message: what should have happened did not.
[[noreturn]] void fail(const std::string& message);

}  // namespace fuzz
