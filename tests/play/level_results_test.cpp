// The popups over a real level, reached by real touches and the back key: every way out of an
// attempt ends on its scene with nothing left open and the right energy, refunds and goal
// counters; the rescues bought with gems (also after the shop), paid by a video, closed early,
// offline and declined; the interstitial rule; and a win whose Next leads to the next level.
#include "engine/scenes/scene_manager.h"
#include "launcher/arrow.h"
#include "support/launcher_finger.h"
#include "support/play_fixture.h"

namespace gw::testing {
namespace {

using engine::Vec2;

// One zombie on the line of a flat pull, two saws of the level's own and the extra saw.
const nlohmann::json kOneZombie = nlohmann::json::parse(R"({"arrow": {"x": -374, "y": 0}, "totalSaw": 2,
    "sawOrder": [1, 1], "minimumSaw": 1, "zombie": [{"type": "normal", "x": -150, "y": 120}]})");
constexpr Vec2 kKill{-95, 0};
constexpr Vec2 kMiss{-25, 65};  // steeply up, and down behind the launcher

constexpr Vec2 kRetryButton{25, 20}, kPauseButton{65, 20};
constexpr Vec2 kLevelSelect{150, 160}, kReplay{240, 160};
constexpr Vec2 kQuitYes{195, 205};
constexpr Vec2 kHome{43, 45}, kResultReplay{190, 284}, kNext{290, 284};
constexpr Vec2 kGiftOk{240, 254};
constexpr Vec2 kAdClose{240, 238};
constexpr Vec2 kUsePowersYes{195, 186}, kUsePowersNo{285, 186};
// The buy-saws rescue is drawn 1.1 times its size about the stage's centre.
constexpr Vec2 onRescue(Vec2 p) {
    return Vec2{240 + (p.x - 240) * 1.1f, 160 + (p.y - 160) * 1.1f};
}

class LevelResultsTest : public PlayFixture {
protected:
    LauncherFinger finger{[this]() -> engine::Runtime& { return runtime(); },
                          [this] { return runtime().scriptHooks().launcherGrip(); }};

    // Level 7 on a paying run, unless told, and no interstitial due at its end.
    void play(int number = 7, int highest = 8) {
        game().app.levelAttempts = 0;
        startAt(number, highest);
    }
    void startAt(int number, int highest) {
        game().saves.levelData.edit().level = {highest, 0, 0, 0};
        startLevel(number, kOneZombie);
    }
    void shoot(Vec2 pull) {
        ASSERT_TRUE(finger.waitForGrip());
        ASSERT_TRUE(finger.shoot(pull));
    }
    void missAll() {
        for (int shot = 0; shot < 6 && attempt().saws.attempts() > 0; ++shot) shoot(kMiss);
        ASSERT_EQ(attempt().saws.attempts(), 0);
    }
    void back() {
        runtime().key(engine::Key::Back, engine::KeyPhase::Down);
        tick();
        runtime().key(engine::Key::Back, engine::KeyPhase::Up);
        tick();
    }
    // Runs until `name` is the top popup, then lets it fade in.
    void untilPopup(std::string_view name) {
        for (int i = 0; i < 1200 && topPopup() != name; ++i) tick();
        ASSERT_EQ(topPopup(), name);
        runFor(600ms);
    }
    void offerSpike() {
        game().powers.price(Power::spike) = PowerPrice{.qty = 1, .price = 150, .inPrice = 200};
        game().saves.gameData.edit().SpikeBallLocked = true;
    }
    // The buy-saws rescue's buttons, by whether it offers a video.
    Vec2 rescueButton(bool skip) {
        const bool video = game().app.internet && game().ads.isLoaded(engine::AdKind::rewardedVideo);
        return onRescue({video ? 178.f : 240.f, skip ? 240.f : 200.f});
    }
    std::string scene() { return runtime().scenes().sceneName(engine::SceneSlot::Current); }
    // The attempt is over and gone, the player on `name` with nothing open.
    void expectLeftFor(std::string_view name) {
        runUntilScene(name);
        runFor(600ms);
        EXPECT_EQ(scene(), name);
        EXPECT_EQ(game().popups.names(), std::vector<std::string>{});
        EXPECT_EQ(run->app.levelPlay().level(), nullptr);
        EXPECT_TRUE(runtime().physics().running());
    }
};

// The steps of one way out, from a fresh attempt at level 7: before or after the first shot.
struct WayOut {
    const char* name;
    bool shotFirst;                                           // the energy point is taken
    std::vector<std::variant<Vec2, std::string_view>> steps;  // a tap, or a popup to wait for
    const char* scene;
};

class WaysOut : public LevelResultsTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(WaysOut, EndOnTheirSceneWithTheRightEnergyRefundAndGoalCount) {
    const WayOut& way = GetParam();
    offerSpike();
    game().saves.kpData.edit().coins = 1000;
    ASSERT_TRUE(game().powers.choose(Power::spike, game().wallet));
    play();
    untilPopup("extraPower");  // the chosen spike's free one
    tap(kGiftOk);
    runFor(300ms);
    EXPECT_EQ(attempt().powers.spike, 2);
    const int energy = game().wallet.energy();
    if (way.shotFirst) shoot(kMiss);
    for (const auto& step : way.steps) {
        if (const auto* at = std::get_if<Vec2>(&step)) {
            tap(*at);
        } else if (std::get<std::string_view>(step) == "back") {
            back();
        } else {
            untilPopup(std::get<std::string_view>(step));
        }
    }
    expectLeftFor(way.scene);
    // Leaving before the energy point pays the spike back; after it, the point is forfeit and the
    // attempt counts as given up.
    EXPECT_EQ(game().wallet.coins(), way.shotFirst ? 850 : 1000);
    EXPECT_EQ(game().wallet.energy(), way.shotFirst ? energy - 1 : energy);
    EXPECT_EQ(game().saves.goalData->energyCount, way.shotFirst ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    ByButtonAndBackKey, WaysOut,
    ::testing::Values(
        WayOut{"PauseLevelSelect", false, {kPauseButton, "pauseScreen", kLevelSelect}, "selectLevel"},
        WayOut{"BackKeyReplay", false, {"back", "pauseScreen", kReplay}, "boost"},
        WayOut{"RetryAtOnce", false, {kRetryButton}, "boost"},
        WayOut{
            "PauseReplayAsks", true, {kPauseButton, "pauseScreen", kReplay, "onQuitGame", kQuitYes}, "boost"},
        // No, by the back key, shows the pause screen again; its level selection asks once more.
        WayOut{
            "BackKeyQuitNoThenLevelSelect",
            true,
            {"back", "pauseScreen", kLevelSelect, "onQuitGame", "back", kLevelSelect, "onQuitGame", kQuitYes},
            "selectLevel"},
        WayOut{"RetryAsks", true, {kRetryButton, "onQuitGame", kQuitYes}, "boost"}),
    [](const ::testing::TestParamInfo<WayOut>& way) { return std::string(way.param.name); });

TEST_F(LevelResultsTest, TheBackKeysNoOverTheRetryQuestionPlaysOn) {
    play();
    shoot(kMiss);
    runFor(1500ms);
    tap(kRetryButton);
    untilPopup("onQuitGame");
    EXPECT_FALSE(runtime().physics().running());
    back();
    runFor(100ms);
    EXPECT_EQ(topPopup(), std::nullopt);
    EXPECT_FALSE(attempt().pauseFlag);
    EXPECT_TRUE(runtime().physics().running());
    shoot(kKill);  // play goes on
    untilPopup("levelCompScreen");
}

TEST_F(LevelResultsTest, AWinShowsItsFiguresAndNextLeadsToTheNextLevel) {
    play();
    shoot(kKill);
    untilPopup("levelCompScreen");
    EXPECT_TRUE(level->destroyed()) << "the popup ends the attempt as it opens";
    EXPECT_EQ(game().app.retrylevelCnt, 0);
    runFor(3000ms);  // the counters land
    tap(kNext);
    expectLeftFor("boost");
    EXPECT_EQ(game().app.currLevel, 8);
    EXPECT_EQ(game().db.level(7)->totalStar, 3);
}

// The first Home of a run shows one of the other games over the tunnel map.
TEST_F(LevelResultsTest, AWinLeftByHomeOrTheBackKey) {
    play();
    shoot(kKill);
    untilPopup("levelCompScreen");
    tap(kHome);
    runUntilScene("menu");
    runFor(600ms);
    EXPECT_EQ(game().popups.names(), std::vector<std::string>{"otherGamesPopup"});
    back();
    expectLeftFor("menu");

    play();
    shoot(kKill);
    untilPopup("levelCompScreen");
    back();
    expectLeftFor("selectLevel");
    play();
    shoot(kKill);
    untilPopup("levelCompScreen");
    tap(kHome);
    expectLeftFor("menu");  // later Homes show an interstitial, when one is loaded
    EXPECT_EQ(game().app.currLevel, 7);
}

TEST_F(LevelResultsTest, AnEasyLossEveryWayOutCountsTheAttemptOnce) {
    const std::pair<std::optional<Vec2>, std::string_view> ways[] = {
        {kHome, "menu"}, {kResultReplay, "boost"}, {std::nullopt, "selectLevel"}};
    int lost = 0;
    for (const auto& [leave, scene] : ways) {
        play(3, 4);  // no rescue below level 5 reached
        missAll();
        untilPopup("levelFailScreen");
        EXPECT_EQ(game().saves.goalData->energyCount, ++lost);
        leave ? tap(*leave) : back();
        expectLeftFor(scene);
    }
    EXPECT_EQ(game().app.retrylevelCnt, 0);
}

TEST_F(LevelResultsTest, AnInterstitialComesAtTheSecondResultOfTwoStarts) {
    play(3, 4);
    missAll();
    untilPopup("levelFailScreen");
    EXPECT_FALSE(houseAds().showing());
    tap(kResultReplay);
    expectLeftFor("boost");
    startAt(3, 4);
    missAll();
    for (int i = 0; i < 1200 && !houseAds().showing(); ++i) tick();
    EXPECT_TRUE(houseAds().showing());
    EXPECT_EQ(game().app.levelAttempts, 0);
}

// The rescue is bought twice: the saws of the first are spent, so the second gives saws again.
TEST_F(LevelResultsTest, GemsBuyRescueSawsThatPlayOnToAWin) {
    game().saves.kpData.edit().gems = 10;
    play();
    for (int rescue = 0; rescue < 2; ++rescue) {
        missAll();
        untilPopup("rescueScreen");
        tap(rescueButton(false));
        EXPECT_EQ(game().wallet.gems(), 5 - 5 * rescue);
        EXPECT_EQ(topPopup(), std::nullopt);
        EXPECT_EQ(attempt().saws.attempts(), 3) << rescue;
        EXPECT_TRUE(runtime().physics().running());
    }
    shoot(kKill);
    untilPopup("levelCompScreen");
}

TEST_F(LevelResultsTest, AVideoPaysOneRescueSaw) {
    game().saves.kpData.edit().GDPRPopupLanuch = true;
    game().ads.initAdNetworks();
    play();
    missAll();
    untilPopup("rescueScreen");
    tap(onRescue({302, 200}));
    for (int i = 0; i < 600 && topPopup() == "rescueScreen"; ++i) tick();
    EXPECT_EQ(topPopup(), std::nullopt);
    EXPECT_EQ(attempt().saws.attempts(), 1);
    // The video's card still lies over the level: the launcher takes no finger until it closes.
    EXPECT_FALSE(finger.waitForGrip(120));
    tap(kAdClose);
    EXPECT_TRUE(finger.waitForGrip()) << "the saw is readied";
    shoot(kKill);
    untilPopup("levelCompScreen");
}

TEST_F(LevelResultsTest, TooFewGemsLeadToTheShopAndTheGemsBoughtThereBuyTheRescue) {
    game().saves.kpData.edit().gems = 2;
    play();
    missAll();
    untilPopup("rescueScreen");
    tap(rescueButton(false));
    untilPopup("notEnoughAlert");
    tap({290, 205});  // Yes: the shop
    runFor(600ms);
    ASSERT_EQ(runtime().scenes().sceneName(engine::SceneSlot::Overlay), "shopScreen");
    game().wallet.addGems(5);  // as a purchase in the shop pays
    back();
    runFor(600ms);
    EXPECT_EQ(game().wallet.gems(), 2);
    EXPECT_EQ(topPopup(), std::nullopt);
    EXPECT_EQ(attempt().saws.attempts(), 3);
    shoot(kKill);
    untilPopup("levelCompScreen");
}

TEST_F(LevelResultsTest, AVideoClosedEarlyOrOfflinePaysNothingAndTheRescueStays) {
    game().saves.kpData.edit().GDPRPopupLanuch = true;
    game().ads.initAdNetworks();
    play();
    missAll();
    untilPopup("rescueScreen");
    tap(onRescue({302, 200}));
    runFor(1000ms);
    ASSERT_TRUE(houseAds().showing());
    houseAds().back();  // closed before it pays
    runFor(600ms);
    EXPECT_EQ(topPopup(), "rescueScreen");
    EXPECT_EQ(attempt().saws.attempts(), 0);

    reachability->set(false);
    tap(onRescue({302, 200}));
    untilPopup("connectionErrorScreen");
    back();
    untilPopup("rescueScreen");
    EXPECT_EQ(attempt().saws.attempts(), 0);
    tap(onRescue({178, 240}));  // Skip, beside the video button the popup was built with
    untilPopup("levelFailScreen");
    EXPECT_EQ(game().app.retrylevelCnt, 1);
}

TEST_F(LevelResultsTest, ADeclinedRescueLosesAndCountsTheAttempt) {
    play();
    missAll();
    untilPopup("rescueScreen");
    tap(rescueButton(true));  // Skip
    untilPopup("levelFailScreen");
    EXPECT_EQ(game().saves.goalData->energyCount, 1);
    EXPECT_EQ(game().app.retrylevelCnt, 1);
    tap(kHome);
    expectLeftFor("menu");
}

TEST_F(LevelResultsTest, UseYourPowersPointsAtThePowerAndNoLoses) {
    offerSpike();
    for (const bool yes : {true, false}) {
        play();
        attempt().powers.spike = 1;
        missAll();
        untilPopup("rescueScreen1");
        tap(yes ? kUsePowersYes : kUsePowersNo);
        runFor(100ms);
        if (yes) {
            EXPECT_EQ(topPopup(), std::nullopt);
            EXPECT_FALSE(level->decided());
            EXPECT_TRUE(runtime().physics().running());
            level->leave(LevelExit::selectLevel);
            expectLeftFor("selectLevel");
        } else {
            untilPopup("levelFailScreen");
            back();
            expectLeftFor("selectLevel");
        }
    }
}

TEST_F(LevelResultsTest, TheFifthOutOfShotsEndGivesTheExtraPowerOnceADay) {
    // With a big saw also in stock the gift may be either power; one is loaded, one is left.
    for (const bool bigSawToo : {false, true}) {
        SCOPED_TRACE(bigSawToo);
        offerSpike();
        game().saves.gameData.edit().BigSawLocked = bigSawToo;
        game().saves.gameData.edit().niceExtraPowerDate.reset();
        game().app.retrylevelCnt = 4;
        play(10, 12);
        attempt().powers.bigSaw = bigSawToo ? 1 : 0;
        missAll();
        untilPopup("extraPower");
        EXPECT_EQ(game().saves.gameData->niceExtraPowerDate, game().app.todayDate);
        const int powers = attempt().powers.spike + attempt().powers.bigSaw;
        tap(kGiftOk);
        runFor(300ms);
        EXPECT_EQ(topPopup(), std::nullopt);
        EXPECT_EQ(attempt().powers.spike + attempt().powers.bigSaw, powers + 1);
        EXPECT_FALSE(attempt().pauseFlag);
        EXPECT_FALSE(level->decided());
        // A power is loaded for the player, and no rescue asks again before it is fired.
        runFor(4s);
        EXPECT_EQ(topPopup(), std::nullopt);
        ASSERT_TRUE(attempt().saws.selected());
        shoot(kMiss);
        // The next decision offers what is left: the other power, or saws to buy.
        untilPopup(bigSawToo ? "rescueScreen1" : "rescueScreen");
        EXPECT_EQ(attempt().powers.spike + attempt().powers.bigSaw, bigSawToo ? 1 : 0);
        EXPECT_EQ(game().app.retrylevelCnt, 6);
        back();  // declines
        untilPopup("levelFailScreen");
        back();
        runUntilScene("selectLevel");
    }
}

}  // namespace
}  // namespace gw::testing
