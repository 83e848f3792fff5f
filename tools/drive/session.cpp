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
constexpr milliseconds kHookWait = 20s;  // how long shoot and level wait for the game
constexpr std::uint64_t kMonkeyStream = 0x6d6f6e6b;

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;
}  // namespace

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
        documents = fresh->path();
        ownData = std::move(*fresh);
    }
    auto temporary = TemporaryDirectory::create("gravewick-drive-tmp");
    if (!temporary) return unexpected(temporary.error());
    Directories directories{documents, temporary->path(), {}};
    if (options.assets) directories.resources.push_back(*options.assets);
    if (auto shipped = shippedResources(currentExecutable()))
        directories.resources.push_back(*shipped);
    else
        log("gravewick-drive: {}", shipped.error());

    std::string error;
    auto target = SoftwareTarget::create(kPictureWidth, kPictureHeight, error);
    if (!target) return unexpected("no canvas to draw pictures on: " + error);
    return std::unique_ptr<Session>(new Session(options, std::move(directories), std::move(target),
                                                std::move(ownData), std::move(*temporary)));
}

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
    runtime_ = std::make_unique<Runtime>(Platform{clock_, *resources_, directories, options.seed});
    audioDevice_ = std::make_unique<SilentAudioDevice>([this] { return runtime_->scheduler().now(); });
    audio_ = std::make_unique<Audio>(
        *audioDevice_, [directories](std::string_view name) { return directories.findResource(name); });
    if (auto file = directories.findResource("settings.json")) {
        if (auto loaded = loadSettings(*file))
            settings_ = std::move(*loaded);
        else
            log("gravewick-drive: {}", loaded.error().message);
    }
    ads_ = std::make_unique<HouseAdNetwork>(
        runtime_->stage(), runtime_->scheduler(),
        HouseAdOptions{.enabled = !options.noAds, .font = std::string(gw::fontName)});
    if (options.offline)
        http_ = std::make_unique<OfflineHttp>();
    else
        http_ = std::make_unique<CurlHttp>();
    reachability_.set(!options.offline);
    app_ =
        std::make_unique<gw::App>(*runtime_, gw::Services{*audio_, *ads_, *http_, reachability_, analytics_,
                                                          links_, social_, gameService_, settings_});
    runtime_->start();
}

Session::~Session() {
    if (runtime_) runtime_->exit();
    app_.reset();
    ads_.reset();  // its card lies on the runtime's stage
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
    clock_.advance(timeAtTick(next) - timeAtTick(next - 1));
    runtime_->tick();
}

void Session::runFor(microseconds gameTime) {
    const auto end = runtime_->scheduler().now() + gameTime;
    while (runtime_->scheduler().now() < end && !closed()) tick();
}

void Session::touch(TouchPhase phase, Vec2 point) {
    runtime_->touch(phase, 0, point);
    tick();
}

void Session::backKey() {
    // An ad card over the game hears the back key first, as it would on a device.
    if (ads_->back()) return tick();
    runtime_->key(Key::Back, KeyPhase::Down);
    tick();
    runtime_->key(Key::Back, KeyPhase::Up);
    tick();
}

void Session::suspendFor(microseconds wallTime) {
    runtime_->suspend();
    clock_.advance(wallTime);
    runtime_->resume();
}

std::optional<LauncherGrip> Session::grip() const {
    const auto& hooks = runtime_->scriptHooks();
    return hooks.launcherGrip ? hooks.launcherGrip() : std::nullopt;
}

void Session::pull(LauncherGrip grip, Vec2 worldPoints) {
    // A steady pull over a sixth of a second, as a finger would, then a still moment and the release.
    constexpr int kSteps = 10;
    const Vec2 end = grip.holder + worldPoints * grip.stagePointsPerWorldPoint;
    touch(TouchPhase::Began, grip.holder);
    for (int i = 1; i <= kSteps; ++i)
        touch(TouchPhase::Moved, grip.holder + (end - grip.holder) * (static_cast<float>(i) / kSteps));
    touch(TouchPhase::Moved, end);
    touch(TouchPhase::Ended, end);
}

std::optional<std::string> Session::run(const Command& command) {
    auto failure = runOne(command);
    if (!failure && !options_.lenient && missing_.size() > missingReported_)
        failure = "the game asked for what does not exist: " + missing_[missingReported_];
    missingReported_ = missing_.size();
    return failure;
}

std::optional<std::string> Session::until(const std::string& name, int ms) {
    const auto end = runtime_->scheduler().now() + milliseconds(ms);
    while (true) {
        if (isPresent(*runtime_, name) && !runtime_->scenes().busy()) return std::nullopt;
        if (runtime_->scheduler().now() >= end || closed())
            return fmt::format("\"{}\" did not appear within {} ms", name, ms);
        tick();
    }
}

std::optional<std::string> Session::shoot(Vec2 pullBy) {
    if (!runtime_->scriptHooks().launcherGrip) return "there is no launcher in this build yet";
    const auto end = runtime_->scheduler().now() + kHookWait;
    std::optional<LauncherGrip> g;
    while (!(g = grip())) {
        if (runtime_->scheduler().now() >= end || closed()) return "the launcher took no touch within 20 s";
        tick();
    }
    pull(*g, pullBy);
    return std::nullopt;
}

std::optional<std::string> Session::picture(const std::filesystem::path& file) {
    canvas_->begin(kBlack);
    runtime_->draw(*canvas_);
    canvas_->end();
    std::string error;
    if (!target_->savePng(file, error)) return fmt::format("cannot write {}: {}", file.string(), error);
    return std::nullopt;
}

std::optional<std::string> Session::runOne(const Command& command) {
    auto& hooks = runtime_->scriptHooks();
    return std::visit(Overloaded{
                          [&](const Wait& c) -> std::optional<std::string> {
                              return runFor(milliseconds(c.ms)), std::nullopt;
                          },
                          [&](const Until& c) { return until(c.name, c.ms); },
                          [&](const TapAt& c) -> std::optional<std::string> {
                              touch(TouchPhase::Began, {c.x, c.y});
                              touch(TouchPhase::Ended, {c.x, c.y});
                              return std::nullopt;
                          },
                          [&](const TapNamed& c) -> std::optional<std::string> {
                              const auto at = centreOf(runtime_->stage(), c.name);
                              if (!at) return fmt::format("nothing called \"{}\" is shown", c.name);
                              touch(TouchPhase::Began, *at);
                              touch(TouchPhase::Ended, *at);
                              return std::nullopt;
                          },
                          [&](const Touch& c) -> std::optional<std::string> {
                              const TouchPhase phase = c.kind == TouchKind::Down   ? TouchPhase::Began
                                                       : c.kind == TouchKind::Move ? TouchPhase::Moved
                                                                                   : TouchPhase::Ended;
                              touch(phase, {c.x, c.y});
                              return std::nullopt;
                          },
                          [&](const Shoot& c) {
                              return shoot({c.dx, c.dy});
                          },
                          [&](const Back&) -> std::optional<std::string> { return backKey(), std::nullopt; },
                          [&](const Suspend& c) -> std::optional<std::string> {
                              suspendFor(duration_cast<microseconds>(duration<double>(c.seconds)));
                              return std::nullopt;
                          },
                          [&](const Level& c) -> std::optional<std::string> {
                              if (!hooks.startLevel || !hooks.levelEntered)
                                  return "there are no levels in this build yet";
                              if (auto refusal = hooks.startLevel(c.number)) return *refusal;
                              const auto end = runtime_->scheduler().now() + kHookWait;
                              while (!hooks.levelEntered()) {
                                  if (runtime_->scheduler().now() >= end || closed())
                                      return fmt::format("level {} was not entered within 20 s", c.number);
                                  tick();
                              }
                              return std::nullopt;
                          },
                          [&](const Open& c) -> std::optional<std::string> {
                              if (!hooks.open) return "nothing can be opened by name in this build yet";
                              if (auto refusal = hooks.open(c.name, c.level)) return *refusal;
                              tick();
                              return std::nullopt;
                          },
                          [&](const Monkey& c) { return monkey(c.ms); },
                          [&](const Picture& c) { return picture(c.file); },
                          [&](const State&) -> std::optional<std::string> {
                              const std::string line = stateLine(*runtime_, sounds_);
                              sounds_.clear();
                              std::fputs(line.c_str(), stdout);
                              std::fputc('\n', stdout);
                              std::fflush(stdout);
                              return std::nullopt;
                          },
                      },
                      command);
}

}  // namespace drive
