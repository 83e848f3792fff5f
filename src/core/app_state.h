#pragma once
// The app-wide variables that screens hand to each other, typed. They live for the run and start
// as start-up sets them; the stored values (wallet, settings, progress) live in Saves instead.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace gw {

// How far the tunnel map is into the run: its first entry seeds the stored data.
enum class GameLoad { firstEntry, built, entered };

// Which tunnel the tunnel map shows when it is next entered.
enum class SelectLevelFlag { none, nextIfOpen, current };

// The routing code of the rewarded video being shown: whose reward action pays.
enum class VideoReward { none, shopCoins, shopGems, rescueSaw, hourlyCoins, boostPower, tunnelGems };

struct AppState {
    int currLevel = 0;    // 0 until the seeding sets it
    int currEpisode = 0;  // likewise
    bool internet = false;
    bool BackKeyFlag = true;  // while true the app-wide handler swallows the back key
    GameLoad gameLoad = GameLoad::firstEntry;
    SelectLevelFlag selectLevelFlag = SelectLevelFlag::none;
    bool UnlockEpisode = false;
    VideoReward isVideoWatched = VideoReward::none;
    bool popupFlag = false;
    int retryTouch1 = 0;      // 4 once a short balance sent the player from the boost screen to the shop
    bool arrowActive = true;  // true blocks the launcher
    // The hourly bonus's clock: the device time when the app started or last resumed.
    std::chrono::seconds timeStamp{0};
    bool timeApplicationResume = false;
    bool isAdNetworkInitialized = false;
    bool IsGDPRAccepted = false;
    int retrylevelCnt = 0;     // out-of-shots ends on retryLevelNo
    int levelAttempts = 0;     // level starts since the last interstitial turn of a result popup
    bool settingFlag = false;  // the settings overlay was opened from the pause screen
    int retryLevelNo = 0;
    std::vector<int> GooglePlus;  // levels on which the sign-in prompt was shown this run
    // The game service and the social network. Nobody signs in to either in this version, so
    // these keep their start-up values; the social screens read them as a sign-in would leave them.
    bool loggedIntoGC = false;
    bool isLoggedin = false;
    std::optional<std::string> meInfo;  // JSON text of the player's record: id, first_name, name
    std::optional<std::string> mePic;   // JSON text of the picture record: data[0].pic_square
    // True once the player has left the screen whose friend lists may still be loading: the
    // lists then add no more rows or pictures.
    bool nextButtonFlag = false;
    bool friendRowShown = false;      // the short friends list has drawn a friend
    bool friendsInLevelFlag = false;  // a tunnel or level ranking is open
    bool frndsAheadClicked = false;
    std::string todayDate;  // "YYYY-MM-DD", set at the tunnel map's first entry
};

}  // namespace gw
