/*
 * Builds the run's shared objects, then routes system events and small requests to them. The
 * constructor wires each part to the ones it depends on, loads the sounds, and registers a key
 * handler and a system event listener under lifetime_. Coming back from the background stamps the
 * device time, raises a flag in app and checks the network again; sound requests pass through the
 * mute setting first.
 */
#include "core/game.h"

#include "core/device_time.h"
#include "engine/base/log.h"
#include "engine/scenes/stage.h"

namespace gw {

// Members are built in the order the class declares them, not the order listed here: saves must
// stay declared ahead of wallet, db and wallet ahead of goals, and goals ahead of refunds.
Game::Game(engine::Runtime& rt)
    : runtime(rt),
      services(rt.services()),
      audio(rt.audio()),
      saves(rt, rt.directories().documents),
      db(rt.directories().documents),
      wallet(saves.kpData, rt.events()),
      sounds(rt.audio()),
      goals(db, wallet, rt.clock()),
      refunds(wallet, goals),
      ads(services.ads, services.settings.ads, audio, app, saves.kpData),
      popups(rt.stage().root().add<engine::Group>()),
      serverTime_(services.http, services.settings.timeServer, rt.clock()) {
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
    checkInternet();
}

Game::~Game() = default;

void Game::onSystemEvent(const engine::SystemEvent& e) {
    switch (e.type) {
        case engine::SystemEventType::Start:
            app.timeStamp = deviceSeconds();
            app.timeApplicationResume = true;
            break;
        case engine::SystemEventType::Suspend: break;
        case engine::SystemEventType::Resume:
            app.timeApplicationResume = true;
            app.timeStamp = deviceSeconds();
            checkInternet();
            break;
        case engine::SystemEventType::Exit: break;
    }
}

std::optional<int> Game::playSound(Sound sound, SoundPlay how) {
    // Mute is read at each call, so a change applies from the next sound; one already playing is
    // not stopped here.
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
