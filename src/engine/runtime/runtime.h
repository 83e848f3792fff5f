#pragma once
// One run of the game: the engine's parts, built from what the platform lends, and the fixed tick
// that drives them. Each tick runs, in this order: input (with finished sounds and downloads),
// timers, transitions, sprites and particles, the physics step, per-frame listeners, the freeing
// of removed objects, and last the end-of-tick work (saves are written there, once per tick).
//
// While the app is suspended no tick runs and game time stands still; the host restarts its
// pacing on resume, so there is no burst of catch-up ticks. Nothing here opens a window or a sound
// device: a desktop host and the headless driver run the same Runtime.
#include "engine/audio/audio.h"
#include "engine/audio/silent_device.h"
#include "engine/base/events.h"
#include "engine/base/lifetime.h"
#include "engine/base/random.h"
#include "engine/display/canvas.h"
#include "engine/display/display_object.h"
#include "engine/display/input_events.h"
#include "engine/display/transitions.h"
#include "engine/input/input.h"
#include "engine/runtime/script_hooks.h"
#include "engine/runtime/wall_clock.h"
#include "engine/services/accounts.h"
#include "engine/services/ad_network.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/services/house_ads.h"
#include "engine/services/http.h"
#include "engine/services/links.h"
#include "engine/services/picture_download.h"
#include "engine/services/reachability.h"
#include "engine/services/settings.h"
#include "engine/services/system_apps.h"
#include "engine/storage/directories.h"
#include "engine/time/scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class PhysicsWorld;
class SceneManager;
class Stage;

// What the platform lends one run. The clock and the resources outlive the Runtime; the rest it
// takes over. Whatever is left empty has a stand-in that needs no device and no network.
struct Platform {
    WallClock& clock;
    Resources& resources;
    Directories directories;
    std::uint64_t seed = 1;  // the run's seed: play and decoration draw from generators seeded by it
    // Opens the sound device; silent when empty. A silent device keeps time on `gameTime`.
    std::function<std::unique_ptr<AudioDevice>(SilentAudioDevice::Clock gameTime)> openAudio{};
    std::unique_ptr<Http> http{};                        // offline when empty
    std::unique_ptr<Reachability> reachability{};        // offline when empty
    std::unique_ptr<PictureDownload> pictureDownload{};  // offline when empty
    Links::Opener openLink{};                            // written to the console when empty
    std::unique_ptr<WebView> webView{};                  // the system's browser when empty
    HouseAdOptions ads{};
    DeviceInfo device{};  // a fixed desktop with no window unless the host says otherwise
    // Hears of each resource the game asked for and did not find (sounds, settings); pictures and
    // fonts report through the resources themselves.
    std::function<void(std::string_view what)> onMissing{};
};

// The outside services, each an interface the game talks to.
struct Services {
    Http& http;
    Reachability& reachability;
    PictureDownload& pictureDownload;
    Links& links;
    AdNetwork& ads;
    Analytics& analytics;
    SocialNetwork& socialNetwork;
    GameService& gameService;
    StoreReview& storeReview;
    WebView& webView;
    Mail& mail;
    Device& device;
    const Settings& settings;
};

// The stage, 480 by 320 points, stretched over the output without keeping its aspect ratio. The
// one mapping between the two, for drawing and for touches alike.
struct StageView {
    Vec2 stage;
    Vec2 output;
    Affine toOutput() const { return Affine::scaling(output.x / stage.x, output.y / stage.y); }
    Vec2 toStage(Vec2 outputPoint) const {
        return {outputPoint.x * stage.x / output.x, outputPoint.y * stage.y / output.y};
    }
};

class Runtime {
public:
    explicit Runtime(Platform platform);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The parts, for the game to use.
    Scheduler& scheduler() { return scheduler_; }
    EventBus& events() { return events_; }
    Transitions& transitions() { return transitions_; }
    DisplayContext& display() { return display_; }
    Stage& stage() { return *stage_; }
    Input& input() { return *input_; }
    SceneManager& scenes() { return *scenes_; }
    PhysicsWorld& physics() { return *physics_; }
    Resources& resources() { return platform_.resources; }
    Audio& audio() { return *audio_; }
    Services& services() { return *services_; }
    const WallClock& clock() const { return platform_.clock; }
    const Directories& directories() const { return platform_.directories; }
    std::uint64_t seed() const { return platform_.seed; }
    Random& decoration() { return decoration_; }
    ScriptHooks& scriptHooks() { return hooks_; }

    // Work for the end of every tick, in the order added, until `owner` ends.
    void atTickEnd(std::function<void()> fn, const Lifetime& owner);

    // The host's side. Touches and keys wait for the input step of the next tick.
    void start();  // the app-start event; once, after the game has set itself up
    void touch(TouchPhase phase, int finger, Vec2 stagePoint);
    void key(Key key, KeyPhase phase);
    void tick();
    void suspend();  // the suspend event, then the end-of-tick work, so nothing unsaved is lost
    void resume();
    void exit();  // suspended first if need be, then the exit event
    bool suspended() const { return suspended_; }
    // The game asks for the app to close; the host does so after the current tick.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }
    void cancelExitRequest() { exitRequested_ = false; }  // a scripted monkey never lets the app close

    // Drawing. frameChanged() tells whether the stage would now look different from the frame last
    // drawn at this output size; draw() draws it (the caller has cleared the output).
    StageView view(Vec2 outputSize) const { return {display_.stageSize, outputSize}; }
    bool frameChanged(Vec2 outputSize);
    void draw(Canvas& canvas);

private:
    struct PendingInput;
    struct TickEnd {
        std::function<void()> fn;
        std::weak_ptr<const void> owner;
    };
    void dispatchInput();
    void runTickEnd();
    void cancelFingers();
    void startServices();
    std::uint64_t signature(Vec2 outputSize);

    Platform platform_;
    Scheduler scheduler_;
    EventBus events_;
    Transitions transitions_{scheduler_};
    DisplayContext display_{platform_.resources, scheduler_, transitions_};
    Random decoration_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AudioDevice> audioDevice_;
    std::unique_ptr<Audio> audio_;
    Settings settings_;
    std::optional<Links> links_;
    std::unique_ptr<HouseAdNetwork> ads_;
    LocalAnalytics analytics_;
    NoSocialNetwork socialNetwork_;
    NoGameService gameService_;
    NoStoreReview storeReview_;
    std::unique_ptr<WebView> webView_;
    std::unique_ptr<Mail> mail_;
    std::optional<Device> device_;
    std::unique_ptr<Services> services_;
    ScriptHooks hooks_;

    std::vector<PendingInput> pending_;
    std::vector<std::pair<int, Vec2>> fingers_;  // down now, and where they were last
    std::vector<TickEnd> tickEnd_;
    bool started_ = false, suspended_ = false, exited_ = false, exitRequested_ = false;
    std::optional<std::uint64_t> drawn_;  // the signature of the frame last drawn
    struct Computed {
        Vec2 output;
        std::uint64_t value;
    };
    std::optional<Computed> computed_;  // the last signature worked out, until the tree may have changed
};

}  // namespace engine
