#pragma once
// The six files the player's progress lives in, one struct each, with the values a new file gets.
// Each lists its keys once, in fields(): the same list reads a file, writes it and creates it.
//
// A visitor is called as
//   v(key, member)          a value of the member's type (flags are written 0 or 1);
//   v.flag(key, member)     a bool that the file holds as the integer 0 or 1;
//   v.created(key, value)   a key that only a new file gets, and that this version never reads.
// A std::optional member is a key that is absent until something sets it.
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// An empty JSON list, for created() keys.
struct EmptyList {};

// The free energy refill: available, used, or used and the energy ran out again.
enum class EnergyRefill { available = 0, used = 1, usedAndRanOut = 2 };
constexpr int enumLimit(EnergyRefill) {
    return 2;
}

// "kp-data.txt": the wallet, the weapon-saw stock, the energy clock, consent and social flags.
struct KpData {
    static constexpr std::string_view fileName = "kp-data.txt";

    int coins = 0;
    int gems = 0;
    int energy = 10;
    EnergyRefill energyRefillFlag = EnergyRefill::available;
    std::optional<std::string> lastFilledEnergyOSTime;  // a device time text
    int normalCount = 0;
    int fireCount = 0;
    int hammerCount = 0;
    int tapDownCount = 0;
    bool GDPRPopupLanuch = false;  // the ads-consent popup has been answered
    bool PersonalizedSelected = false;
    bool PersonalizedEnabled = false;
    bool rateUsCount = false;
    bool fbCount = false;
    bool twCount = false;
    bool twFollowCount = false;
    bool youtubeSubscribed = false;
    std::optional<bool> isFollowed;
    std::optional<bool> invitedCount;
    std::optional<std::vector<std::string>> invitedFriends;
    // The daily offers' clocks: when each last came round, by the time server and by the device,
    // and whether it is taken (0: available again). The daily spin is 2 while it counts.
    std::optional<std::string> ExtraChanceServerTime, ExtraChanceOSTime;
    std::optional<std::string> BonusPowerServerTime, BonusPowerOSTime;
    std::optional<std::string> ExtraEnergyServerTime, ExtraEnergyOSTime;
    std::optional<std::string> spinServerTime, spinOSTime;
    int ExtraChanceFlag = 0;
    int BonusPowerFlag = 0;
    int ExtraEnergyFlag = 0;
    int spinFlag = 1;

    template <class V>
    void fields(V& v) {
        v("coins", coins);
        v("gems", gems);
        v("energy", energy);
        v("energyRefillFlag", energyRefillFlag);
        v("lastFilledEnergyOSTime", lastFilledEnergyOSTime);
        v("normalCount", normalCount);
        v("fireCount", fireCount);
        v("hammerCount", hammerCount);
        v("tapDownCount", tapDownCount);
        v.flag("GDPRPopupLanuch", GDPRPopupLanuch);
        v.flag("PersonalizedSelected", PersonalizedSelected);
        v.flag("PersonalizedEnabled", PersonalizedEnabled);
        v.flag("rateUsCount", rateUsCount);
        v.flag("fbCount", fbCount);
        v.flag("twCount", twCount);
        v.flag("twFollowCount", twFollowCount);
        v.flag("youtubeSubscribed", youtubeSubscribed);
        v.flag("isFollowed", isFollowed);
        v.flag("invitedCount", invitedCount);
        v("invitedFriends", invitedFriends);
        v("ExtraChanceServerTime", ExtraChanceServerTime);
        v("ExtraChanceOSTime", ExtraChanceOSTime);
        v("BonusPowerServerTime", BonusPowerServerTime);
        v("BonusPowerOSTime", BonusPowerOSTime);
        v("ExtraEnergyServerTime", ExtraEnergyServerTime);
        v("ExtraEnergyOSTime", ExtraEnergyOSTime);
        v("spinServerTime", spinServerTime);
        v("spinOSTime", spinOSTime);
        v("ExtraChanceFlag", ExtraChanceFlag);
        v("BonusPowerFlag", BonusPowerFlag);
        v("ExtraEnergyFlag", ExtraEnergyFlag);
        v("spinFlag", spinFlag);
        v.created("goalTableCreated", 1);
        for (const char* key : {"spinDate", "spinUsed", "totalEntry"}) v.created(key, 0);
        v.created("totalSpin", 20);
        v.created("soundVolume", 1);
    }
};

// The three social tasks (follow, share, subscribe) are all done.
inline bool socialTasksDone(const KpData& data) {
    return (data.twFollowCount || data.isFollowed.value_or(false)) && data.twCount && data.youtubeSubscribed;
}

// "kp-gameData.txt": settings, launch count, progress marks, power unlocks, one-time flags.
struct GameData {
    static constexpr std::string_view fileName = "kp-gameData.txt";

    bool soundMute = false;
    double Volume = 1;  // the music's, 0 to 1
    int gamePlayed = 1;
    int userCurrLevel = 1;  // the highest level reached
    // Weapon saws and powers: absent until the first level start, then 1 once unlocked.
    std::optional<bool> normalLocked, fireLocked, hammerLocked, tapdownLocked;
    std::optional<bool> TrajectoryLocked, SpikeBallLocked, BigSawLocked, SkipLocked;
    std::optional<std::string> niceExtraPowerDate;     // "YYYY-MM-DD" of the last free power gift
    std::optional<std::chrono::seconds> preTimeStamp;  // the hourly bonus's last claim
    std::optional<bool> instForSlideShown;             // a truth value, not 0 or 1
    std::optional<int> lastDisplayedAd;
    bool showFBRankings = true;
    int facebookLevel = 0;
    int myRank = 0;
    int dontShowAgainFlag = 0;
    std::optional<bool> gotPublishPermission, askForPermission;
    std::optional<int> tableCreate;  // 2 once the database tables were made
    bool musicMute = false;
    std::optional<int> updateXMLReloadcnt;
    std::chrono::seconds lastReloadTime{0};
    int XMLUpdateVersion = 0;
    bool analyticsOnOffFlag = true;
    std::optional<int> EnergyRefillScreenAction;

    template <class V>
    void fields(V& v) {
        v.flag("soundMute", soundMute);
        v("Volume", Volume);
        v("gamePlayed", gamePlayed);
        v("userCurrLevel", userCurrLevel);
        v.flag("normalLocked", normalLocked);
        v.flag("fireLocked", fireLocked);
        v.flag("hammerLocked", hammerLocked);
        v.flag("tapdownLocked", tapdownLocked);
        v.flag("TrajectoryLocked", TrajectoryLocked);
        v.flag("SpikeBallLocked", SpikeBallLocked);
        v.flag("BigSawLocked", BigSawLocked);
        v.flag("SkipLocked", SkipLocked);
        v("niceExtraPowerDate", niceExtraPowerDate);
        v("preTimeStamp", preTimeStamp);
        v("instForSlideShown", instForSlideShown);
        v("lastDisplayedAd", lastDisplayedAd);
        v.flag("showFBRankings", showFBRankings);
        v("facebookLevel", facebookLevel);
        v("myRank", myRank);
        v("dontShowAgainFlag", dontShowAgainFlag);
        v.flag("gotPublishPermission", gotPublishPermission);
        v.flag("askForPermission", askForPermission);
        v("tableCreate", tableCreate);
        v.flag("musicMute", musicMute);
        v("updateXMLReloadcnt", updateXMLReloadcnt);
        v("lastReloadTime", lastReloadTime);
        v("XMLUpdateVersion", XMLUpdateVersion);
        v.flag("analyticsOnOffFlag", analyticsOnOffFlag);
        v("EnergyRefillScreenAction", EnergyRefillScreenAction);
        for (const char* key : {"highScore", "RubberTube", "DestroyDevilsSpike", "DestroyDevilsElectric",
                                "DestroyDevilsFire", "DestroyDevilsSaw", "dontShowBragPopup"})
            v.created(key, 0);
        for (const char* key : {"fireSaw", "laserSaw", "tripleShotSaw", "poisonSaw", "TNTBomb"})
            v.created(key, 100);
    }
};

// "kp-levelData.txt": per tunnel, the highest unlocked level (a level number), 0 while locked.
// The file is a list of four objects, first tunnel first.
struct LevelData {
    static constexpr std::string_view fileName = "kp-levelData.txt";
    std::array<int, 4> level{1, 0, 0, 0};

    // The highest unlocked level of tunnel t (1 to 4).
    int& tunnel(int t) { return level.at(static_cast<std::size_t>(t - 1)); }
    int tunnel(int t) const { return level.at(static_cast<std::size_t>(t - 1)); }
};

// "goal-data.txt": goal counters, raised by 1 at their event.
struct GoalData {
    static constexpr std::string_view fileName = "goal-data.txt";

    int killZombieCount = 0;
    int saveAngelCount = 0;
    int compLevelWith3Stars = 0;
    int explosionZombieCount = 0;
    int shieldZombieCount = 0;
    int killZombieHammerCount = 0;
    int fortuneZombieCount = 0;
    int ghostZombieCount = 0;
    int bossZombieCount = 0;
    int brainCount = 0;
    int use5PowersCount = 0;
    int energyCount = 0;
    int coinCount = 0;
    int use3PowersCount = 0;

    template <class V>
    void fields(V& v) {
        v("killZombieCount", killZombieCount);
        v("saveAngelCount", saveAngelCount);
        v("compLevelWith3Stars", compLevelWith3Stars);
        v("explosionZombieCount", explosionZombieCount);
        v("shieldZombieCount", shieldZombieCount);
        v("killZombieHammerCount", killZombieHammerCount);
        v("fortuneZombieCount", fortuneZombieCount);
        v("ghostZombieCount", ghostZombieCount);
        v("bossZombieCount", bossZombieCount);
        v("brainCount", brainCount);
        v("use5PowersCount", use5PowersCount);
        v("energyCount", energyCount);
        v("coinCount", coinCount);
        v("use3PowersCount", use3PowersCount);
    }
};

// "inAppdata.txt": whether this run has shown the other-games popup from the level-complete Home.
struct InAppData {
    static constexpr std::string_view fileName = "inAppdata.txt";
    bool showSpotAd = false;

    template <class V>
    void fields(V& v) {
        v.flag("showSpotAd", showSpotAd);
    }
};

// "analytics-data.txt": the installation date and the launch count; nothing else reads it.
struct AnalyticsData {
    static constexpr std::string_view fileName = "analytics-data.txt";
    std::string dateOfInstallation;  // "YYYY-MM-DD"
    int noOfTimesGamePlayed = 0;

    template <class V>
    void fields(V& v) {
        v("dateOfInstallation", dateOfInstallation);
        v("noOfTimesGamePlayed", noOfTimesGamePlayed);
        for (const char* key :
             {"noOfTimesShopVisited", "daysTillFirstTimeShopVisited", "dateOfFirstTimeShopVisited",
              "stuckForSession", "stuckRetry", "stuckLevel", "stuckFromDate"})
            v.created(key, 0);
        v.created("avgNoOfShopVisitPerSession", EmptyList{});
        v.created("stuckOnSameLevelForMultipleDays", EmptyList{});
    }
};

}  // namespace gw
