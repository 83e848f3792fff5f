#include "engine/runtime/runtime.h"

#include "engine/base/log.h"
#include "engine/display/particles.h"
#include "engine/display/sprite.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/frame_signature.h"
#include "engine/scenes/scene_manager.h"
#include "engine/scenes/stage.h"

#include <variant>

namespace engine {

namespace {
struct TouchInput {
    TouchPhase phase;
    int finger;
    Vec2 point;
};
struct KeyInput {
    Key key;
    KeyPhase phase;
};
// Decoration draws from its own stream, so that adding a puff of smoke never changes play.
constexpr std::uint64_t kDecorationStream = 0x6465636f;
}  // namespace

struct Runtime::PendingInput {
    std::variant<TouchInput, KeyInput> input;
};

Runtime::Runtime(Platform platform)
    : platform_(std::move(platform)), decoration_(platform_.seed, kDecorationStream) {
    stage_ = std::make_unique<Stage>(display_);
    input_ = std::make_unique<Input>(stage_->root(), scheduler_, events_);
    scenes_ = std::make_unique<SceneManager>(*stage_, *input_);
    physics_ = std::make_unique<PhysicsWorld>();
    startServices();
}

void Runtime::startServices() {
    Platform& p = platform_;
    auto gameTime = [this] { return scheduler_.now(); };
    audioDevice_ = p.openAudio ? p.openAudio(gameTime) : nullptr;
    if (!audioDevice_) audioDevice_ = std::make_unique<SilentAudioDevice>(gameTime);
    audio_ = std::make_unique<Audio>(*audioDevice_, [this](std::string_view name) {
        auto file = platform_.directories.findResource(name);
        if (!file && platform_.onMissing) platform_.onMissing(fmt::format("sound {} does not exist", name));
        return file;
    });

    if (!p.http) p.http = std::make_unique<OfflineHttp>();
    if (!p.reachability) p.reachability = std::make_unique<FixedReachability>(false);
    if (!p.pictureDownload)
        p.pictureDownload = std::make_unique<OfflinePictureDownload>(p.directories.temporary);
    links_.emplace(p.openLink ? Links(p.openLink) : Links::console());
    ads_ = std::make_unique<HouseAdNetwork>(*stage_, scheduler_, p.ads);
    webView_ = p.webView ? std::move(p.webView) : std::make_unique<SystemWebView>(*links_);
    mail_ = std::make_unique<SystemMail>(*links_);

    if (const auto file = p.directories.findResource("settings.json")) {
        if (auto loaded = loadSettings(*file))
            settings_ = std::move(*loaded);
        else
            log("{}", loaded.error().message);
    } else if (p.onMissing) {
        p.onMissing("settings.json does not exist");
    }
    device_.emplace(std::move(p.device));
    services_ = std::make_unique<Services>(Services{*p.http, *p.reachability, *p.pictureDownload, *links_,
                                                    *ads_, analytics_, socialNetwork_, gameService_,
                                                    storeReview_, *webView_, *mail_, *device_, settings_});
}

Runtime::~Runtime() {
    // Scenes and bodies go before the tree that holds their objects, the tree before its context;
    // the ad card lives in the tree too.
    services_.reset();
    ads_.reset();
    scenes_.reset();
    physics_.reset();
    input_.reset();
    stage_.reset();
    display_.freeRemoved();
}

void Runtime::atTickEnd(std::function<void()> fn, const Lifetime& owner) {
    tickEnd_.push_back({std::move(fn), owner.watch()});
}

void Runtime::start() {
    if (started_) return;
    started_ = true;
    input_->system(SystemEventType::Start);
    runTickEnd();
}

void Runtime::touch(TouchPhase phase, int finger, Vec2 stagePoint) {
    if (!suspended_) pending_.push_back({TouchInput{phase, finger, stagePoint}});
}

void Runtime::key(Key key, KeyPhase phase) {
    if (!suspended_) pending_.push_back({KeyInput{key, phase}});
}

void Runtime::dispatchInput() {
    // Handlers may post more input (a scripted tap, say): that waits for the next tick.
    std::vector<PendingInput> now;
    now.swap(pending_);
    for (const auto& p : now) {
        if (const auto* t = std::get_if<TouchInput>(&p.input)) {
            std::erase_if(fingers_, [&](const auto& f) { return f.first == t->finger; });
            if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Moved)
                fingers_.emplace_back(t->finger, t->point);
            switch (t->phase) {
                case TouchPhase::Began: input_->touchDown(t->finger, t->point); break;
                case TouchPhase::Moved: input_->touchMove(t->finger, t->point); break;
                case TouchPhase::Ended: input_->touchUp(t->finger, t->point); break;
                case TouchPhase::Cancelled: input_->touchCancel(t->finger, t->point); break;
            }
        } else {
            const auto& k = std::get<KeyInput>(p.input);
            // The ad card, when one is up, takes the back key before the game.
            if (k.key == Key::Back && ads_->showing()) {
                if (k.phase == KeyPhase::Up) ads_->back();
                continue;
            }
            input_->key(k.key, k.phase);
        }
    }
}

void Runtime::tick() {
    if (suspended_ || exited_) return;
    scheduler_.advanceTick();
    dispatchInput();
    audio_->update();
    platform_.pictureDownload->deliverFinished();
    scheduler_.runTimers();
    transitions_.update();
    advanceSprites(display_);
    updateEmitters(display_, decoration_);
    physics_->step();
    scheduler_.runFrameListeners();
    display_.freeRemoved();
    runTickEnd();
}

void Runtime::runTickEnd() {
    computed_.reset();  // whatever ran before this may have changed the tree
    std::erase_if(tickEnd_, [](const TickEnd& t) { return t.owner.expired(); });
    // By index: work may add more work, which runs from the next tick on.
    const std::size_t n = tickEnd_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (tickEnd_[i].owner.expired()) continue;
        auto fn = tickEnd_[i].fn;  // a copy: the list may grow while it runs
        fn();
    }
}

void Runtime::suspend() {
    if (suspended_ || exited_) return;
    suspended_ = true;
    pending_.clear();
    cancelFingers();
    audio_->setSuspended(true);
    input_->system(SystemEventType::Suspend);
    runTickEnd();
}

void Runtime::cancelFingers() {
    // Fingers down now will never come up: nobody should be left holding one.
    auto down = std::move(fingers_);
    fingers_.clear();
    for (const auto& [finger, point] : down) input_->touchCancel(finger, point);
}

void Runtime::resume() {
    if (!suspended_ || exited_) return;
    suspended_ = false;
    audio_->setSuspended(false);
    input_->system(SystemEventType::Resume);
    runTickEnd();
}

void Runtime::exit() {
    if (exited_) return;
    suspend();
    input_->system(SystemEventType::Exit);
    runTickEnd();
    exited_ = true;
}

std::uint64_t Runtime::signature(Vec2 outputSize) {
    // The tree changes only in ticks and app events, both of which end in runTickEnd(), which
    // forgets this; until then one working-out serves.
    if (computed_ && computed_->output == outputSize) return computed_->value;
    FrameSignature s(outputSize);
    stage_->root().render(s, view(outputSize).toOutput(), 1);
    computed_ = Computed{outputSize, s.value()};
    return s.value();
}

bool Runtime::frameChanged(Vec2 outputSize) {
    return !drawn_ || signature(outputSize) != *drawn_;
}

void Runtime::draw(Canvas& canvas) {
    stage_->root().render(canvas, view(canvas.outputSize()).toOutput(), 1);
    drawn_ = signature(canvas.outputSize());
}

}  // namespace engine
