#pragma once
// One headless run of the real game for a script: the game from start-up, on a virtual clock that
// moves only as game time does (or as a script's suspend says), drawing only when asked for a
// picture, into a software canvas of 960 by 640 pixels times the picture scale.
#include "engine/base/expected.h"
#include "engine/base/random.h"
#include "engine/desktop/sdl_canvas.h"
#include "engine/desktop/sdl_resources.h"
#include "engine/desktop/software_target.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/wall_clock.h"
#include "engine/storage/directories.h"
#include "script.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gw {
class App;
}

namespace drive {

// Why a command failed, or nothing when it did not.
using Failure = std::optional<std::string>;

struct Options {
    std::optional<std::filesystem::path> dataDir;  // a fresh temporary one when not given
    std::optional<std::filesystem::path> assets;   // searched before the shipped resources
    std::uint64_t seed = 1;
    engine::LocalTime clock;
    bool offline = false;
    bool noAds = false;
    bool lenient = false;       // a missing resource is no failure
    int pictureScale = 1;       // pictures are 960 by 640 pixels times this
    bool printTouches = false;  // each touch the script makes goes to standard output as JSON
};

class Session {
public:
    static engine::Expected<std::unique_ptr<Session>, std::string> start(const Options& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one command; the reason when it failed.
    Failure run(const Command& command);
    // Set once the game has asked to close.
    bool closed() const { return runtime_->exitRequested(); }
    std::vector<std::string> openNames() const;

    // Called after every tick, for tools that watch play.
    std::function<void()> watchTick;

    // The steps commands are made of, for the monkey too.
    void tick();
    void runFor(std::chrono::microseconds gameTime);
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void backKey();
    void suspendFor(std::chrono::microseconds wallTime);
    engine::Runtime& runtime() { return *runtime_; }
    gw::App& app() { return *app_; }
    std::optional<engine::LauncherGrip> grip() const;
    Failure pull(engine::LauncherGrip grip, engine::Vec2 worldPoints);
    // Draws the stage at 960 by 640 pixels times the picture scale into a PNG file.
    Failure picture(const std::filesystem::path& file);
    // Draws a frame as the window would, and like it lets go of the pictures that a new scene,
    // once it stands alone, does not draw.
    void draw();

private:
    Session(const Options& options, engine::Directories directories,
            std::unique_ptr<engine::SoftwareTarget> target, std::optional<engine::TemporaryDirectory> ownData,
            engine::TemporaryDirectory temporary);
    Failure runOne(const Command& command);
    Failure exec(const Wait& c);
    Failure exec(const Until& c);
    Failure exec(const TapAt& c);
    Failure exec(const TapNamed& c);
    Failure exec(const Touch& c);
    Failure exec(const Shoot& c);
    Failure exec(const Back& c);
    Failure exec(const Suspend& c);
    Failure exec(const Level& c);
    Failure exec(const Open& c);
    Failure exec(const Monkey& c);
    Failure exec(const Picture& c);
    Failure exec(const State& c);
    Failure shoot(engine::Vec2 pull);
    Failure until(const std::string& name, int ms);
    Failure monkey(int ms);

    Options options_;
    std::optional<engine::TemporaryDirectory> ownData_;
    engine::TemporaryDirectory temporary_;
    std::unique_ptr<engine::SoftwareTarget> target_;
    std::vector<std::string> missing_;
    std::string drawnScene_;
    std::size_t missingReported_ = 0;
    std::unique_ptr<engine::SdlResources> resources_;
    std::unique_ptr<engine::SdlCanvas> canvas_;
    engine::VirtualClock clock_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<gw::App> app_;
    engine::Random monkeyRandom_;
};

}  // namespace drive
