#pragma once
// The outside services the game talks to, lent by whoever starts it: the desktop app, the
// headless driver or a test. All outlive the Game.
#include "engine/audio/audio.h"
#include "engine/services/accounts.h"
#include "engine/services/ad_network.h"
#include "engine/services/analytics.h"
#include "engine/services/http.h"
#include "engine/services/links.h"
#include "engine/services/reachability.h"
#include "engine/services/settings.h"

namespace gw {

struct Services {
    engine::Audio& audio;
    engine::AdNetwork& ads;
    engine::Http& http;
    engine::Reachability& reachability;
    engine::Analytics& analytics;
    engine::Links& links;
    engine::SocialNetwork& socialNetwork;
    engine::GameService& gameService;
    const engine::Settings& settings;
};

}  // namespace gw
