/*
 * Carries out the tunnel map's set-up and puts a plain coloured rectangle in its view. create runs
 * enterTunnelMap, whose first pass in a run seeds the stored data before reading it and moves
 * gameLoad to built; show then moves it to entered. hide and overlayBegan both lead to
 * startAdsOnce, where a flag lets the first of them through.
 */
#include "app/menu.h"

#include "core/game.h"
#include "core/seeding.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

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
    auto& audio = game.services.audio;
    audio.setVolume(menuMusicChannel, static_cast<float>(game.saves.gameData->Volume));
    game.playSound(Sound::mainBGSound, {.loops = -1, .channel = menuMusicChannel});
    audio.reserveChannels(reservedChannels);
}

void startAdsOnce(Game& game) {
    if (game.app.isAdNetworkInitialized) return;
    // The flag records the attempt, not its success: initAdNetworks returns without starting while
    // the consent popup is unanswered, and later calls here still stop at the flag.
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
    if (phase == engine::Phase::Did) game_.app.gameLoad = GameLoad::entered;
}

void Menu::hide(engine::Phase phase) {
    if (phase == engine::Phase::Will) startAdsOnce(game_);
}

void Menu::overlayBegan(const engine::OverlayEvent&) {
    startAdsOnce(game_);
}

}  // namespace gw
