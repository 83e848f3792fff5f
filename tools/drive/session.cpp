/*
 * Runs the game on a virtual clock and carries out script commands on it. Session::start prepares
 * directories and a software canvas, and the constructor builds resources, runtime and app on
 * them. Each command then passes through run and runOne to the exec for its type. Game time moves
 * only in tick, which advances the clock and then the runtime; waits, touches and keys all end
 * there. Names the game asked for in vain gather in missing_, and run turns new ones into a
 * failure.
 */
#include "session.h"

#include "app/app.h"
#include "core/constants.h"
#include "engine/base/log.h"
#include "engine/desktop/curl_http.h"
#include "engine/scenes/scene_manager.h"
#include "engine/scenes/stage.h"
#include "probe.h"

#include <fmt/format.h>

#include <cstdio>

namespace drive {

using namespace engine;
using namespace std::chrono;

namespace {
constexpr int kPictureWidth = 960, kPictureHeight = 640;
// The messages in shoot and level spell out 20 s, so they must change with this. pull waits as
// long for the grip to come back.
constexpr milliseconds kHookWait = 20s;  // how long shoot and level wait for the game
constexpr std::uint64_t kMonkeyStream = 0x6d6f6e6b;
}  // namespace

// Whatever can fail is done here, before the constructor, and comes back as a message. The
// directories made on the way are moved into the session, which keeps them as long as it lives.
Expected<std::unique_ptr<Session>, std::string> Session::start(const Options& options) {
    std::optional<TemporaryDirectory> ownData;
    std::filesystem::path documents;
    if (options.dataDir) {
        auto dir = documentsDirectory(options.dataDir, DataHome::fromEnvironment());
        if (!dir) return unexpected(dir.error());
        documents = *dir;
    } else {
        auto fresh = TemporaryDirectory::create("gravewick-drive");
        if (!fresh) return unexpected(fresh.error());
        // The path is copied before the directory object is moved away.
        documents = fresh->path();
        ownData = std::move(*fresh);
    }
    auto temporary = TemporaryDirectory::create("gravewick-drive-tmp");
    if (!temporary) return unexpected(temporary.error());
    Directories directories{documents, temporary->path(), {}};
    if (options.assets) directories.resources.push_back(*options.assets);
    // Having no shipped resources is only logged, so a run can go on with the given assets alone.
    if (auto shipped = shippedResources(currentExecutable()))
        directories.resources.push_back(*shipped);
    else
        log("gravewick-drive: {}", shipped.error());

    std::string error;
    // A picture scale of 2 gives a canvas of 1920 by 1280 pixels.
    auto target = SoftwareTarget::create(kPictureWidth * options.pictureScale,
                                         kPictureHeight * options.pictureScale, error);
    if (!target) return unexpected("no canvas to draw pictures on: " + error);
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<Session>(new Session(options, std::move(directories), std::move(target),
                                                std::move(ownData), std::move(*temporary)));
}

// The order of building follows what each part needs: resources take the target's renderer, the
// canvas takes both, the platform refers to clock and resources, and the app is built on the
// runtime before that starts. The callbacks hold `this`, so the session must stay at its address.
Session::Session(const Options& options, Directories directories, std::unique_ptr<SoftwareTarget> target,
                 std::optional<TemporaryDirectory> ownData, TemporaryDirectory temporary)
    : options_(options),
      ownData_(std::move(ownData)),
      temporary_(std::move(temporary)),
      target_(std::move(target)),
      clock_(options.clock),
      monkeyRandom_(options.seed, kMonkeyStream) {
    resources_ =
        std::make_unique<SdlResources>(target_->renderer(), directories, FontTable(),
                                       [this](std::string_view what) { missing_.emplace_back(what); });
    canvas_ = std::make_unique<SdlCanvas>(target_->renderer(), *resources_);
    Platform platform{clock_, *resources_, directories, options.seed};
    platform.onMissing = [this](std::string_view what) { missing_.emplace_back(what); };
    if (!options.offline) {
        // Online as far as the game can tell; it reaches out only when a player asks it to.
        platform.http = std::make_unique<CurlHttp>();
        platform.reachability = std::make_unique<FixedReachability>(true);
        platform.pictureDownload = std::make_unique<CurlPictureDownload>(directories.temporary);
    }
    platform.ads.enabled = !options.noAds;
    platform.ads.font = std::string(gw::fontName);
    runtime_ = std::make_unique<Runtime>(std::move(platform));
    app_ = std::make_unique<gw::App>(*runtime_);
    runtime_->start();
}

// The runtime exits while the app still exists; then the parts go in the reverse order of
// building. The clock and the target are released after this body, so they outlive all that was
// built on them.
Session::~Session() {
    if (runtime_) runtime_->exit();
    app_.reset();
    runtime_.reset();
    canvas_.reset();
    resources_.reset();
}

std::vector<std::string> Session::openNames() const {
    const auto& hooks = runtime_->scriptHooks();
    return hooks.openNames ? hooks.openNames() : std::vector<std::string>{};
}

void Session::tick() {
    const std::int64_t next = runtime_->scheduler().tick() + 1;
    // The step is the difference of two tick times, not a fixed length. The steps add up to the
    // exact time of the last tick, so no rounding piles up over a long run. The clock moves first,
    // so the runtime's tick already sees the new time.
    clock_.advance(timeAtTick(next) - timeAtTick(next - 1));
    runtime_->tick();
    if (watchTick) watchTick();
}

// Runs whole ticks, so it may go past the end by part of one; a time of zero runs none. It stops
// early once the game asks to close.
void Session::runFor(microseconds gameTime) {
    const auto end = runtime_->scheduler().now() + gameTime;
    while (runtime_->scheduler().now() < end && !closed()) tick();
}

void Session::touch(TouchPhase phase, Vec2 point) {
    if (options_.printTouches) {
        // Indexed by the value of TouchPhase, so the names must stand in the order of that enum.
        static constexpr const char* kNames[] = {"down", "move", "up", "cancel"};
        const auto ms = std::chrono::duration_cast<milliseconds>(runtime_->scheduler().now()).count();
        std::printf("{\"touch\": \"%s\", \"at\": [%.2f, %.2f], \"ms\": %lld}\n",
                    kNames[static_cast<int>(phase)], point.x, point.y, static_cast<long long>(ms));
        std::fflush(stdout);
    }
    // There is one finger, number 0. Each touch gets a tick of its own, so a press and its release
    // never fall into the same tick.
    runtime_->touch(phase, 0, point);
    tick();
}

void Session::backKey() {
    runtime_->key(Key::Back, KeyPhase::Down);
    tick();
    runtime_->key(Key::Back, KeyPhase::Up);
    tick();
}

// Only the clock moves between suspend and resume. No tick runs, so the time away is not played
// through.
void Session::suspendFor(microseconds wallTime) {
    runtime_->suspend();
    clock_.advance(wallTime);
    runtime_->resume();
}

// Nothing comes back both when the hook is unset and when the launcher offers no grip now; shoot
// tells the two apart.
std::optional<LauncherGrip> Session::grip() const {
    const auto& hooks = runtime_->scriptHooks();
    return hooks.launcherGrip ? hooks.launcherGrip() : std::nullopt;
}

Failure Session::pull(LauncherGrip grip, Vec2 worldPoints) {
    // The finger goes down on the holder and holds still while the camera comes to the launcher
    // side, then pulls steadily over a sixth of a second, as a finger would, and lets go.
    constexpr int kSteps = 10;
    touch(TouchPhase::Began, grip.holder);
    const auto end = runtime_->scheduler().now() + kHookWait;
    std::optional<LauncherGrip> held;
    // Written with `this->` because the parameter hides the method of the same name.
    while (!(held = this->grip())) {
        if (runtime_->scheduler().now() >= end || closed()) return "the launcher let go of the finger";
        tick();
    }
    const Vec2 from = grip.holder;
    // The pull is in world points and is scaled with the grip read after the wait, since the
    // camera may have moved. From a holder at (200, 400), a pull of (-50, 20) at 1.5 stage points
    // per world point ends at (125, 430).
    const Vec2 to = held->holder + worldPoints * held->stagePointsPerWorldPoint;
    // A finger stays on the screen: a pull that would take it off is one no player can make now.
    const Vec2 stage = runtime_->display().stageSize;
    if (to.x < 0 || to.y < 0 || to.x > stage.x || to.y > stage.y) {
        // Lifts the finger where it went down, before any move, so the refused pull leaves no
        // touch held.
        touch(TouchPhase::Ended, from);
        return fmt::format(
            "the pull would take the finger off the screen, to ({:.1f}, {:.1f}): wait for the "
            "camera to come to the launcher, or pull less",
            to.x, to.y);
    }
    // The holder follows the finger's point in the world, so when the camera came the finger first
    // goes after the holder, as a player's does, and pulls from there.
    const Vec2 start = held->holder;
    // Five moves of a fifth of the way each; none when the holder has not moved on the stage.
    if (start != from)
        for (int i = 1; i <= kSteps / 2; ++i)
            touch(TouchPhase::Moved, from + (start - from) * (static_cast<float>(i) / (kSteps / 2)));
    for (int i = 1; i <= kSteps; ++i)
        touch(TouchPhase::Moved, start + (to - start) * (static_cast<float>(i) / kSteps));
    // The last step above may miss `to` by a rounding error. This move lands on it exactly and
    // gives it a tick before the release.
    touch(TouchPhase::Moved, to);
    touch(TouchPhase::Ended, to);
    return std::nullopt;
}

Failure Session::run(const Command& command) {
    auto failure = runOne(command);
    // Only the first new name goes into the message. Names missed during start-up count against
    // the first command.
    if (!failure && !options_.lenient && missing_.size() > missingReported_)
        failure = "the game asked for what does not exist: " + missing_[missingReported_];
    // Moved on even after a failure or in a lenient run, so that an old miss is not blamed on a
    // later command.
    missingReported_ = missing_.size();
    return failure;
}

// Looks before it ticks, so 0 ms tests the present moment, and a name that comes with the last
// tick still counts.
Failure Session::until(const std::string& name, int ms) {
    const auto end = runtime_->scheduler().now() + milliseconds(ms);
    while (true) {
        // The name alone is not enough: while the scene manager is busy the wait goes on.
        if (isPresent(*runtime_, name) && !runtime_->scenes().busy()) return std::nullopt;
        if (runtime_->scheduler().now() >= end || closed())
            return fmt::format("\"{}\" did not appear within {} ms", name, ms);
        tick();
    }
}

// Waits for a grip first, so a script may shoot before the launcher is ready; pull then does the
// rest.
Failure Session::shoot(Vec2 pullBy) {
    if (!runtime_->scriptHooks().launcherGrip) return "there is no launcher in this build yet";
    const auto end = runtime_->scheduler().now() + kHookWait;
    std::optional<LauncherGrip> g;
    while (!(g = grip())) {
        if (runtime_->scheduler().now() >= end || closed()) return "the launcher took no touch within 20 s";
        tick();
    }
    return pull(*g, pullBy);
}

void Session::draw() {
    canvas_->begin(kBlack);
    runtime_->draw(*canvas_);
    canvas_->end();
    const std::string scene = runtime_->scenes().sceneName(SceneSlot::Current);
    // While the scenes are busy drawnScene_ keeps the old name, so the release is tried again on a
    // later frame. It comes after the drawing, when the new scene has already asked for its
    // pictures.
    if (scene != drawnScene_ && !runtime_->scenes().busy()) {
        drawnScene_ = scene;
        resources_->releaseUnused();
    }
}

// Runs no tick, so taking a picture does not change the game's time. Unlike draw it releases no
// resources.
Failure Session::picture(const std::filesystem::path& file) {
    canvas_->begin(kBlack);
    runtime_->draw(*canvas_);
    canvas_->end();
    std::string error;
    if (!target_->savePng(file, error)) return fmt::format("cannot write {}: {}", file.string(), error);
    return std::nullopt;
}

// The overload is chosen by the type held in the variant, so a new command type does not compile
// until it has an exec.
Failure Session::runOne(const Command& command) {
    return std::visit([this](const auto& c) { return exec(c); }, command);
}

Failure Session::exec(const Wait& c) {
    runFor(milliseconds(c.ms));
    return std::nullopt;
}

Failure Session::exec(const Until& c) {
    return until(c.name, c.ms);
}

Failure Session::exec(const TapAt& c) {
    touch(TouchPhase::Began, {c.x, c.y});
    touch(TouchPhase::Ended, {c.x, c.y});
    return std::nullopt;
}

// Looks once and does not wait; a script that expects the name to come later needs an until before
// this.
Failure Session::exec(const TapNamed& c) {
    const auto at = centreOf(runtime_->stage(), c.name);
    if (!at) return fmt::format("nothing called \"{}\" is shown", c.name);
    return exec(TapAt{at->x, at->y});
}

Failure Session::exec(const Touch& c) {
    // Indexed by TouchKind, so the order must match Down, Move, Up in script.h.
    static constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    touch(kPhases[static_cast<int>(c.kind)], {c.x, c.y});
    return std::nullopt;
}

Failure Session::exec(const Shoot& c) {
    return shoot({c.dx, c.dy});
}

Failure Session::exec(const Back&) {
    backKey();
    return std::nullopt;
}

Failure Session::exec(const Suspend& c) {
    // Fractions are kept down to the microsecond: 0.5 becomes 500000.
    suspendFor(duration_cast<microseconds>(duration<double>(c.seconds)));
    return std::nullopt;
}

Failure Session::exec(const Level& c) {
    auto& hooks = runtime_->scriptHooks();
    if (!hooks.startLevel || !hooks.levelEntered) return "there are no levels in this build yet";
    // A value from the hook is the reason for a refusal. Otherwise ticks run until the level is
    // entered, so the next command finds it there.
    if (auto refusal = hooks.startLevel(c.number)) return *refusal;
    const auto end = runtime_->scheduler().now() + kHookWait;
    while (!hooks.levelEntered()) {
        if (runtime_->scheduler().now() >= end || closed())
            return fmt::format("level {} was not entered within 20 s", c.number);
        tick();
    }
    return std::nullopt;
}

Failure Session::exec(const Open& c) {
    auto& hooks = runtime_->scriptHooks();
    if (!hooks.open) return "nothing can be opened by name in this build yet";
    if (auto refusal = hooks.open(c.name, c.level)) return *refusal;
    tick();
    return std::nullopt;
}

Failure Session::exec(const Monkey& c) {
    return monkey(c.ms);
}

Failure Session::exec(const Picture& c) {
    return picture(c.file);
}

Failure Session::exec(const State&) {
    const std::string line = stateLine(*runtime_, runtime_->audio().takeStarted());
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    // Flushed at once, so a program reading the output has the line before the next command runs.
    std::fflush(stdout);
    return std::nullopt;
}

}  // namespace drive
