#pragma once
// What the sharing and review screens say about the game, from the settings. The social network's
// id and secret are settings too, shipped empty; the secret never prints.
#include "engine/services/settings.h"

#include <string>

namespace gw {

struct ShareInfo {
    std::string productName;
    std::string storeLink;
    std::string storeLink2;
    std::string shareText;
    std::string iconLink;
    std::string blank1 = " ";
    std::string blank2 = " ";
    std::string messageShareLink;
    std::string mailBody;  // HTML
    std::string mailSubject;
    std::string reviewTitle;
    std::string reviewText;
    std::string reviewLink;
    std::string socialAppId;
    engine::Secret socialAppSecret;
};

ShareInfo getGameInfo(const engine::Settings& settings);

}  // namespace gw
