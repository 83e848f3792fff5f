#include "core/game.h"

#include "core/device_time.h"
#include "engine/base/log.h"
#include "engine/scenes/stage.h"

namespace gw {

Game::Game(engine::Runtime& rt, Services s)
    : runtime(rt),
      services(s),
      saves(rt, rt.directories().documents),
      db(rt.directories().documents),
      wallet(saves.kpData, rt.events()),
      sounds(s.audio),
      goals(db, wallet, rt.clock()),
      refunds(wallet, goals),
      ads(s.ads, s.settings.ads, s.audio, app, saves.kpData),
      popups(rt.stage().root().add<engine::Group>()),
      serverTime_(s.http, s.settings.timeServer, rt.clock()) {
    // Every branch the game has is the one for this platform; the name is for the console only.
    engine::log("*** platformName :: Linux");
    services.analytics.start(services.settings.analyticsKey);
    sounds.loadLibrary();

    auto& input = runtime.input();
    input.setMultitouch(true);
    // Swallows the back key wherever no screen has taken it over.
    input.onKey(
        [this](const engine::KeyEvent& e) {
            return e.key == engine::Key::Back && e.phase == engine::KeyPhase::Up && app.BackKeyFlag;
        },
        lifetime_);
    runtime.events().listen([this](const engine::SystemEvent& e) { onSystemEvent(e); }, lifetime_);
    // Sounds that have ended free their channels once a tick.
    runtime.scheduler().eachFrame([this] { services.audio.update(); }, lifetime_);
    checkInternet();
}

Game::~Game() = default;

void Game::onSystemEvent(const engine::SystemEvent& e) {
    switch (e.type) {
        case engine::SystemEventType::Start:
            app.timeStamp = deviceSeconds();
            app.timeApplicationResume = true;
            break;
        case engine::SystemEventType::Suspend: services.audio.setSuspended(true); break;
        case engine::SystemEventType::Resume:
            services.audio.setSuspended(false);
            app.timeApplicationResume = true;
            app.timeStamp = deviceSeconds();
            checkInternet();
            break;
        case engine::SystemEventType::Exit: break;
    }
}

std::optional<int> Game::playSound(Sound sound, SoundPlay how) {
    if (saves.gameData->soundMute) return std::nullopt;
    return sounds.play(sound, how);
}

void Game::stopSound(int channel) {
    sounds.stop(channel);
}

bool Game::checkInternet() {
    app.internet = services.reachability.online();
    return app.internet;
}

std::string Game::getDeviceTime() const {
    return gw::getDeviceTime(runtime.clock());
}
DeviceSeconds Game::deviceSeconds() const {
    return gw::deviceSeconds(runtime.clock());
}

const ServerTimeReply& Game::getServerTime() {
    return serverTime_.request();
}

}  // namespace gw
