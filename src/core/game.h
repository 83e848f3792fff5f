#pragma once
// The game's run: one Game, made at start-up and handed down by reference. It owns what lives
// for the whole run, grouped by owner: the runtime and the outside services it was lent, the
// stored files and the player database, the wallet, the sounds, goals, the power offer and
// refunds, the ads, the popup stack, and the app-wide variables that screens hand to each other.
#include "core/ads.h"
#include "core/app_state.h"
#include "core/consent.h"
#include "core/goals.h"
#include "core/openers.h"
#include "core/player_db.h"
#include "core/popup_stack.h"
#include "core/powers.h"
#include "core/refunds.h"
#include "core/saves.h"
#include "core/server_time.h"
#include "core/share_info.h"
#include "core/sounds.h"
#include "core/wallet.h"
#include "engine/base/lifetime.h"
#include "engine/runtime/runtime.h"

#include <string>

namespace gw {

class Game {
public:
    // Start-up: the database opened, the app-wide handlers installed, connectivity checked. The
    // stored files are read later, by the seeding at the tunnel map's first entry.
    explicit Game(engine::Runtime& runtime);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Runtime& runtime;
    engine::Services& services;  // the runtime's
    engine::Audio& audio;        // the runtime's

    AppState app;
    Saves saves;
    PlayerDb db;
    Wallet wallet;
    Sounds sounds;
    Goals goals;
    PowerOffer powers;
    Refunds refunds;
    AdDispatch ads;
    Openers openers;  // for scripted runs
    // Open popups, in a layer of the stage above every scene and overlay.
    PopupStack popups;
    // The first-launch privacy screens, which cover the game until the ads consent is answered.
    ConsentFlow consent;

    // Plays only while sound is on. The channel it took, or nothing.
    std::optional<int> playSound(Sound sound, SoundPlay how = {});
    void stopSound(int channel);

    // Asks the platform whether there is a network and keeps the answer in app.internet.
    bool checkInternet();
    std::string getDeviceTime() const;
    DeviceSeconds deviceSeconds() const;
    // Blocks for the time server's answer, at most five seconds.
    const ServerTimeReply& getServerTime();
    ShareInfo getGameInfo() const { return gw::getGameInfo(services.settings); }

    const engine::Lifetime& lifetime() const { return lifetime_; }

private:
    void onSystemEvent(const engine::SystemEvent& e);

    ServerTime serverTime_;
    engine::Lifetime lifetime_;
};

}  // namespace gw
