#include "app/menu.h"

#include "core/alerts.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "core/seeding.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/scenes/scene_manager.h"

namespace gw {

void enterTunnelMap(Game& game) {
    AppState& app = game.app;
    if (app.gameLoad == GameLoad::firstEntry) {
        seedStoredData(game);
        app.IsGDPRAccepted = game.saves.kpData->PersonalizedSelected;
        const KpData& kp = *game.saves.kpData;
        if (!kp.GDPRPopupLanuch || !kp.PersonalizedEnabled) game.consent.personalizeYourExperience(game);
        app.todayDate = game.getDeviceTime().substr(0, 10);
        app.gameLoad = GameLoad::built;
    }
    auto& audio = game.audio;
    audio.setVolume(menuMusicChannel, static_cast<float>(game.saves.gameData->Volume));
    game.playSound(Sound::mainBGSound, {.loops = -1, .channel = menuMusicChannel});
    audio.reserveChannels(reservedChannels);
}

void startAdsOnce(Game& game) {
    if (game.app.isAdNetworkInitialized) return;
    game.app.isAdNetworkInitialized = true;
    game.ads.initAdNetworks();
}

void Menu::create(const engine::SceneEvent&) {
    enterTunnelMap(game_);
    auto& back = view().add<engine::Rectangle>(480.f, 320.f);
    back.setPosition({240, 160});
    back.setFillColor(engine::Color::rgb255(0x17, 0x42, 0x58));
}

void Menu::show(engine::Phase phase, const engine::SceneEvent&) {
    if (phase != engine::Phase::Did) return;
    game_.app.gameLoad = GameLoad::entered;
    game_.app.BackKeyFlag = false;
    game_.runtime.input().onKey(
        [this](const engine::KeyEvent& e) {
            if (e.key != engine::Key::Back || e.phase != engine::KeyPhase::Up) return false;
            back();
            return true;
        },
        lifetime());
}

void Menu::hide(engine::Phase phase) {
    if (phase != engine::Phase::Will) return;
    game_.app.BackKeyFlag = true;
    startAdsOnce(game_);
}

void Menu::overlayBegan(const engine::OverlayEvent&) {
    startAdsOnce(game_);
    if (engine::Scene* overlay = scenes().overlay())
        game_.popups.pushOverlayMarker([this] { scenes().hideOverlay(); }, overlay->lifetime());
}

void Menu::overlayEnded(const engine::OverlayEvent&) {
    game_.popups.popOverlayMarker();
}

void Menu::back() {
    if (game_.popups.back() || !game_.saves.kpData->GDPRPopupLanuch) return;
    popIn(QuitGameAlert(game_, [this] { game_.runtime.requestExit(); }), std::chrono::milliseconds(200));
}

}  // namespace gw
