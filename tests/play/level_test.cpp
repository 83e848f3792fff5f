// A level through the real game, headless: its start, its kills, the exact end of a win and of a
// loss with everything they store, a level file that cannot be played, the pause accounting, and
// leaving at any moment without leaking into the next attempt. Saws are the tests' own hitters,
// fired as shots through the attempt.
#include "play/level.h"
#include "core/alerts.h"
#include "core/events.h"
#include "economy/economy.h"
#include "engine/display/text.h"
#include "engine/physics/physics_world.h"
#include "engine/services/analytics.h"
#include "launcher/energy_point.h"
#include "play/hud.h"
#include "support/level_fixture.h"
#include "world/attempt.h"

#include <fmt/format.h>

#include <algorithm>

namespace gw::testing {
namespace {

// Three normal zombies in a row, two saws of the level's own and par 1: a shot along the row
// kills all three for 3 x 25 points and 2 + 3 combo points.
constexpr std::string_view kRow = R"({"arrow": {"x": -374, "y": 0}, "totalSaw": 2, "sawOrder": [1, 1],
    "minimumSaw": 1, "zombie": [{"type": "normal", "x": 0, "y": 0}, {"type": "normal", "x": 100, "y": 0},
    {"type": "normal", "x": 200, "y": 0}]})";
constexpr int kRowZombieScore = 3 * 25 + 2 + 3;
constexpr int kRowMaximum = 3 * 25 + (2 + 3 + 4) + (3 - 1) * 1500;

class LevelPlayTest : public GameFixture {
protected:
    LevelPlayTest() {
        provideSounds();
        launch();
        game().consent.decline(game());
        runFor(100ms);
    }
    void putLevel(int number, std::string_view text) {
        fs::create_directories(ownResources / "levels");
        std::ofstream(ownResources / fmt::format("levels/level-{}.txt", number)) << text;
    }
    // Play level `number` as if `highest` were the highest level reached.
    void play(int number, int highest = 1) {
        game().saves.levelData.edit().level = {highest, 0, 0, 0};
        ASSERT_EQ(runtime().scriptHooks().startLevel(number), std::nullopt);
        runUntilScene("level");
        runFor(100ms);
    }
    Level& level() { return *run->app.levelPlay().level(); }
    Attempt& attempt() { return level().attempt(); }
    // A shot as the launcher fires one: a level saw leaves the tray, the energy point is taken
    // when due, and a saw flies from `at`, along the row unless told.
    void shoot(engine::Vec2 at = {-100, 0}) {
        ASSERT_TRUE(attempt().saws.fireLevelSaw());
        attempt().kills.newShot();
        takeEnergyPoint(attempt(), run->app.economy(), level().place);
        auto& saw = level().world().add<TestHitter>(attempt(), Tags{.name = Name::weapon, .type = Type::saw},
                                                    SawKind::normal);
        saw.setPosition(at);
        runtime().physics().addBody(saw, {.shape = engine::shape::Circle{16},
                                          .filter = {.group = -1},
                                          .gravityScale = 0,
                                          .linearVelocity = {900, 0}});
    }
    void lose() { attempt().events().send(LevelDecided{.won = false}); }
    void back() {
        runtime().key(engine::Key::Back, engine::KeyPhase::Down);
        tick();
        runtime().key(engine::Key::Back, engine::KeyPhase::Up);
        tick();
    }
    // Game time and the device's clock move together, as on a device.
    void runFor(std::chrono::milliseconds time) {
        for (auto t = 0ms; t < time; t += 16ms) {
            clock.advance(16ms);
            tick();
        }
    }
    std::string scene() { return runtime().scenes().sceneName(engine::SceneSlot::Current); }
    std::optional<std::string> topPopup() { return game().popups.top(); }
    LevelRecord record(int number) { return *game().db.level(number); }
    bool goalComplete(Goal goal) {
        for (const GoalRecord& g : game().db.completedGoals())
            if (g.id == static_cast<int>(goal)) return true;
        return false;
    }
    static std::vector<std::string> textsOf(const engine::DisplayObject& object) {
        std::vector<std::string> found;
        if (const auto* text = dynamic_cast<const engine::Text*>(&object)) found.push_back(text->text());
        if (const auto* group = dynamic_cast<const engine::Group*>(&object)) {
            for (int i = 0; i < group->numChildren(); ++i) {
                auto inner = textsOf(group->child(i));
                found.insert(found.end(), inner.begin(), inner.end());
            }
        }
        return found;
    }
};

TEST_F(LevelPlayTest, AStartBuildsTheTrayWithTheExtraSawAndCountsTheStart) {
    putLevel(14, kRow);
    game().saves.gameData.edit().normalLocked = false;  // present: raised from level 5 on
    game().saves.gameData.edit().fireLocked.reset();    // missing: created locked, not raised now
    play(14, 14);
    EXPECT_EQ(attempt().saws.tray(), (std::vector{SawKind::normal, SawKind::normal, SawKind::normal}));
    EXPECT_EQ(attempt().kills.left(), 3);
    EXPECT_EQ(attempt().maxPossibleScore, 3 * 25 + 2 + 3 + 4);
    EXPECT_EQ(record(14).totalRetry, 1);
    const GameData& flags = *game().saves.gameData;
    EXPECT_EQ(flags.normalLocked, true) << "raised: level 5 on";
    EXPECT_EQ(flags.fireLocked, false);
    EXPECT_EQ(flags.hammerLocked, false);  // from level 17 on
    EXPECT_TRUE(level().unlockedNormalSaw());
    EXPECT_EQ(runtime().scriptHooks().attempt(),
              R"({"totalZombieScore": 0, "remainingBalloons": 3, "attempts": 3, "shots": 0})");
    EXPECT_TRUE(audio().isChannelActive(gameplayMusicChannel));
}

TEST_F(LevelPlayTest, AFirstThreeStarWinOfAFreeLevelPaysCoinsTwiceAndOpensTheNextLevel) {
    putLevel(1, kRow);
    game().wallet.addCoins(100);
    game().saves.goalData.edit().killZombieCount = 298;  // the row's second kill makes 300
    play(1);
    shoot();
    runFor(500ms);
    EXPECT_EQ(attempt().totalZombieScore(), kRowZombieScore);
    EXPECT_EQ(attempt().kills.left(), 0);
    EXPECT_TRUE(attempt().levelCompleteFlag);
    back();  // the countdown holds the back key
    EXPECT_EQ(topPopup(), std::nullopt);
    runFor(2000ms);
    // Level 2 was reached, so the attempt is torn down at once; the popup follows a second later.
    EXPECT_TRUE(level().destroyed());
    EXPECT_EQ(topPopup(), std::nullopt);
    runFor(1100ms);
    EXPECT_EQ(topPopup(), "levelCompScreen");

    const int score = kRowZombieScore + 2 * 1500;
    const LevelRecord row = record(1);
    EXPECT_EQ(row.levelScore, score);
    EXPECT_EQ(row.totalStar, 3);
    EXPECT_GE(row.levelTime, 2);
    EXPECT_EQ(row.levelBestTime, row.levelTime);
    const int credited = game().wallet.coins() - 100;
    EXPECT_EQ(credited % 2, 0);
    EXPECT_GE(credited, 2 * 135);
    EXPECT_LE(credited, 2 * 150);
    EXPECT_EQ(game().wallet.gems(), 0);
    EXPECT_EQ(game().wallet.energy(), 10);  // free: no energy involved
    EXPECT_EQ(game().saves.levelData->level, (std::array{2, 0, 0, 0}));
    EXPECT_EQ(game().saves.goalData->compLevelWith3Stars, 1);
    EXPECT_EQ(game().saves.goalData->killZombieCount, 301);
    EXPECT_TRUE(goalComplete(Goal::zombieKills));
    EXPECT_NEAR(100.0 * score / kRowMaximum, 99.87, 0.01);
}

TEST_F(LevelPlayTest, APayingLevelWonGivesItsPointBackAndAGemForTheFirstThreeStars) {
    putLevel(7, kRow);
    game().wallet.setEnergy(5);
    play(7, 8);
    shoot();
    EXPECT_EQ(game().wallet.energy(), 4);
    runFor(2600ms);
    EXPECT_FALSE(level().destroyed());  // level 8 was open: the popup ends the attempt
    runFor(1000ms);
    EXPECT_EQ(topPopup(), "levelCompScreen");
    EXPECT_TRUE(level().destroyed());
    EXPECT_EQ(game().wallet.energy(), 5);
    EXPECT_EQ(game().wallet.gems(), 1);
    EXPECT_EQ(game().wallet.coins(), 0);
    EXPECT_EQ(record(7).totalStar, 3);
    EXPECT_EQ(game().saves.levelData->level, (std::array{8, 0, 0, 0}));
}

TEST_F(LevelPlayTest, ALossStoresOnlyItsTimeAndKeepsTheSpentPoint) {
    putLevel(7, kRow);
    game().wallet.setEnergy(5);
    play(7, 7);
    shoot({-100, -200});  // over the row
    runFor(3000ms);
    // Whatever the score's share, a loss is no three-star level.
    ASSERT_FALSE(level().decided());
    lose();
    EXPECT_EQ(topPopup(), "levelFailScreen");
    EXPECT_TRUE(level().destroyed());
    const LevelRecord row = record(7);
    EXPECT_EQ(row.levelScore, 0);
    EXPECT_EQ(row.totalStar, 0);
    EXPECT_EQ(row.levelBestTime, 0);
    EXPECT_GE(row.levelTime, 3);
    EXPECT_EQ(game().wallet.energy(), 4);
    EXPECT_EQ(game().saves.goalData->compLevelWith3Stars, 0);
    EXPECT_EQ(game().saves.levelData->level, (std::array{7, 0, 0, 0}));
    lose();  // a second decision changes nothing
    EXPECT_EQ(game().popups.names(), std::vector<std::string>{"levelFailScreen"});
}

TEST_F(LevelPlayTest, TheLastKillWinsWhileALosingCheckHoldsTheFlagAndOnlyBuiltEnemiesCount) {
    // An angel and a record of no known type are no enemies: the one normal zombie is all.
    putLevel(3, R"({"arrow": {"x": -374, "y": 0}, "totalSaw": 1, "sawOrder": [1], "minimumSaw": 1,
        "zombie": [{"type": "angel", "x": 0, "y": -150}, {"type": "zombie", "x": 50, "y": 0},
        {"type": "normal", "x": 100, "y": 0}]})");
    play(3);
    EXPECT_EQ(attempt().kills.left(), 1);
    attempt().gameOverFlag = true;  // the out-of-shots check has begun
    shoot();
    runFor(2600ms);
    EXPECT_TRUE(level().decided());
    EXPECT_EQ(game().saves.goalData->saveAngelCount, 1);  // the angel standing in the world
    runFor(1000ms);
    EXPECT_EQ(topPopup(), "levelCompScreen");
}

TEST_F(LevelPlayTest, AnAngelHitDuringTheCountdownStopsTheWin) {
    putLevel(1, kRow);
    play(1);
    shoot();
    runFor(500ms);
    attempt().killAngel = true;
    runFor(2000ms);
    EXPECT_FALSE(level().decided());
    EXPECT_EQ(record(1).levelScore, 0);
}

TEST_F(LevelPlayTest, ALevelFileThatCannotBePlayedSaysWhyAndChargesNothing) {
    struct Case {
        int level;
        std::optional<std::string_view> file;
        std::vector<std::string_view> says;  // lines of the alert
    };
    // A level that does not ship yet; once they all do, the last one, cut off before its end,
    // stands in for it. (A directory cannot: the resource search passes over it to the shipped file.)
    int absent = 120;
    while (absent >= 1 && fs::exists(fs::path(GRAVEWICK_ASSETS) / fmt::format("levels/level-{}.txt", absent)))
        --absent;
    const bool allShip = absent == 0;
    if (allShip) absent = 120;
    const std::string absentName = fmt::format("levels/level-{}.txt", absent);
    if (allShip) putLevel(absent, R"({"arrow": {"x": -374, "y": 40)");
    const int broken = absent == 10 ? 11 : 10;
    const std::string brokenName = fmt::format("levels/level-{}.txt", broken);
    const Case cases[] = {
        {absent, std::nullopt,
         allShip ? std::vector<std::string_view>{absentName}
                 : std::vector<std::string_view>{absentName, "the file is missing"}},
        {broken,
         R"({"arrow": {}, "totalSaw": 1, "sawOrder": [1], "minimumSaw": 1, "zombie": [{"type": "normal", "x": "left"}]})",
         {brokenName, "zombie[0].x: expected a number"}},
    };
    game().wallet.addCoins(1000);
    game().powers.price(Power::spike) = PowerPrice{.qty = 1, .price = 150};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        if (c.file) putLevel(c.level, *c.file);
        game().powers.selectPower.clear();
        ASSERT_TRUE(game().powers.choose(Power::spike, game().wallet));
        ASSERT_EQ(game().wallet.coins(), 850);
        game().app.currLevel = c.level;
        runtime().scenes().gotoScene("loading");
        runUntilScene("selectLevel");
        ASSERT_EQ(topPopup(), "showAlert");
        const std::vector<std::string> lines = textsOf(*game().popups.find("showAlert"));
        for (const std::string_view part : c.says)
            EXPECT_NE(std::find(lines.begin(), lines.end(), part), lines.end()) << part;
        EXPECT_EQ(game().wallet.coins(), 1000);
        EXPECT_EQ(game().wallet.energy(), 10);
        EXPECT_EQ(run->app.levelPlay().level(), nullptr);
        const auto started = audio().takeStarted();
        EXPECT_EQ(std::count(started.begin(), started.end(), "sounds/GameplayBG.mp3"), 0);
        back();  // the alert's OK
        runFor(100ms);
        EXPECT_EQ(topPopup(), std::nullopt);
    }
}

TEST_F(LevelPlayTest, PausesAreLeftOutOfThePlayTimeOnceEach) {
    putLevel(7, kRow);
    play(7, 7);
    runFor(2000ms);
    back();  // no popup: the pause screen
    ASSERT_EQ(topPopup(), "pauseScreen");
    EXPECT_TRUE(attempt().pauseFlag);
    EXPECT_FALSE(runtime().physics().running());
    runFor(30s);
    back();  // its Resume
    runFor(100ms);
    EXPECT_EQ(topPopup(), std::nullopt);
    EXPECT_FALSE(attempt().pauseFlag);
    EXPECT_TRUE(runtime().physics().running());
    runFor(5s);
    game().runtime.events().send(Resume{});  // a resume that no pause came before counts nothing
    runFor(1000ms);
    lose();
    EXPECT_GE(record(7).levelTime, 7);
    EXPECT_LE(record(7).levelTime, 9);
}

TEST_F(LevelPlayTest, AFortunesBonusSawsShowInTheTrayAsTheFortuneDiesAndWidenItsHighlight) {
    putLevel(37, R"({"arrow": {"x": -374, "y": 0}, "totalSaw": 2, "sawOrder": [1, 1], "minimumSaw": 1,
        "zombie": [{"type": "fortune", "x": 0, "y": 0, "bonusCount": 3}, {"type": "normal", "x": 300, "y": -250}]})");
    play(37, 37);
    const int before = level().hudView().tray().numChildren();
    shoot();
    runFor(500ms);
    ASSERT_EQ(attempt().saws.fortune().size(), 1u) << "the fortune zombie died";
    EXPECT_EQ(level().hudView().tray().numChildren(), before + 3 * 3)
        << "three cells more, before the next shot";
    const engine::Group& highlights = level().hudView().highlights();
    ASSERT_EQ(highlights.numChildren(), 1);
    EXPECT_FLOAT_EQ(highlights.child(0).xScale(), 3 * 0.2f + 3 * 0.19f);  // the tray's cells, then the bonus
}

// A cell in short: its frame (L left cap, M middle, R mirrored right cap, - none), its marker (a the
// end picture, A mirrored, m the middle picture, w the middle picture at the end's size; ! never
// shows) and its icon's kind.
std::string cellInShort(const TrayCell& cell) {
    std::string frame = "-";
    if (cell.frame)
        frame = cell.frame->path.ends_with("2_small-bord.png") ? "M" : cell.frame->mirrored ? "R" : "L";
    std::string marker = cell.marker.path.ends_with("1_silect-small-bord.png")
                             ? (cell.marker.mirrored ? "A" : "a")
                             : (cell.marker.size.x == 23 ? "w" : "m");
    if (cell.markerNeverShows) marker += "!";
    const std::string& icon = cell.icon.path;
    const std::string kind = icon == "image/power/Bonus-saw.png"
                                 ? "bonus"
                                 : icon.substr(icon.find('/') + 1, icon.rfind('/') - icon.find('/') - 1);
    return frame + marker + ":" + kind;
}

TEST(TrayLook, EachCellTakesItsPicturesFromItsPlaceAndTheHighlightSpansThem) {
    using S = SawKind;
    struct Case {
        const char* name;
        std::vector<SawKind> tray;
        std::optional<Rescue> rescue;
        std::optional<std::pair<SawKind, int>> fortune;
        std::vector<std::string> cells;
        float stretch;
    };
    for (const Case& c : std::vector<Case>{
             {"a level's tray, the extra saw last",
              {S::fire, S::normal, S::hammer, S::tapDown, S::normal},
              {},
              {},
              {"La:fire", "Mm:normal", "Mm:hammer", "Mm:tapDown", "RA!:bonus"},
              1.0f},
             {"a code skipped: the extra saw stands third",
              {S::hammer, S::normal, S::normal, S::tapDown},
              {},
              {},
              {"La:hammer", "Mm:normal", "Mm:normal", "RA!:tapDown"},
              0.8f},
             {"a fortune's three bonus saws after the tray",
              {S::normal, S::normal, S::normal},
              {},
              std::pair{S::hammer, 3},
              {"La:normal", "Mm:normal", "MA!:bonus", "MA:hammer", "MA:hammer", "RA:hammer"},
              0.6f + 0.57f},
             {"one rescue saw", {S::normal}, Rescue::watchVideo, {}, {"-w:normal"}, 0.22f},
             {"three rescued normal saws",
              {S::normal},
              Rescue::gemsPurchase,
              {},
              {"-w:normal", "-m:normal", "-A!:normal"},
              0.6f},
         }) {
        SawQueue saws(c.tray);
        if (c.rescue) saws.giveRescue(rescueSawsFor(*c.rescue, false));
        if (c.fortune) saws.addFortune(c.fortune->first, c.fortune->second);
        std::vector<std::string> cells;
        for (const TrayCell& cell : trayCells(saws)) cells.push_back(cellInShort(cell));
        EXPECT_EQ(cells, c.cells) << c.name;
        EXPECT_FLOAT_EQ(trayHighlightStretch(saws), c.stretch) << c.name;
    }
    SawQueue hammers({SawKind::normal});
    hammers.giveRescue(rescueSawsFor(Rescue::gemsPurchase, true));
    std::vector<std::string> cells;
    for (const TrayCell& cell : trayCells(hammers)) cells.push_back(cellInShort(cell));
    EXPECT_EQ(cells, (std::vector<std::string>{"La:hammer", "Mm:hammer", "RA!:hammer"}));
}

TEST_F(LevelPlayTest, ASecondStartOfALevelIsLoggedAsARetry) {
    const auto& analytics = dynamic_cast<const engine::LocalAnalytics&>(game().services.analytics);
    putLevel(37, kRow);
    play(37, 37);
    EXPECT_NE(analytics.lastEvent(), "Episode 2") << "a first start is no retry";
    lose();
    runFor(2000ms);
    play(37, 37);
    EXPECT_EQ(analytics.lastEvent(), "Episode 2");
    EXPECT_EQ(analytics.lastParameters(), (engine::Analytics::Parameters{{"N3_Level_Retry", "Level - 37"}}));
}

TEST_F(LevelPlayTest, TheBackKeyClosesOverlaysAndPlayGoesOnWhenOneOtherThanTheSettingsCloses) {
    putLevel(7, kRow);
    play(7, 7);
    back();
    ASSERT_EQ(topPopup(), "pauseScreen");
    runtime().scenes().showOverlay("setting", {.isModal = true});
    runFor(100ms);
    EXPECT_EQ(topPopup(), std::string(overlayMarker));
    back();  // closes only the overlay: the pause screen stays, and play with it
    runFor(100ms);
    EXPECT_EQ(topPopup(), "pauseScreen");
    EXPECT_TRUE(attempt().pauseFlag);
    bool followedUp = false;
    runtime().scenes().showOverlay(
        "shopScreen",
        {.isModal = true, .params = ShopParams{.afterAlert = [&followedUp] { followedUp = true; }}});
    runFor(100ms);
    runtime().audio().takeStarted();
    back();  // as the shop's own BACK: its tap, and what its opener asked for next
    runFor(600ms);
    EXPECT_EQ(runtime().scenes().overlay(), nullptr);
    EXPECT_TRUE(followedUp);
    const auto sounds = runtime().audio().takeStarted();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sounds/MainButton.mp3"), sounds.end());
    EXPECT_FALSE(attempt().pauseFlag);  // the shop's closing resumed play
    EXPECT_TRUE(runtime().physics().running());
}

TEST_F(LevelPlayTest, AfterTheFreePowerGiftTheResumeChoosesTheFirstPowerInStock) {
    struct Case {
        int spike, skip;
        bool gift;  // false: a rescue's resume, which chooses nothing
        std::optional<SawKind> chosen;
    };
    putLevel(30, kRow);
    GameData& flags = game().saves.gameData.edit();
    flags.SpikeBallLocked = flags.SkipLocked = true;
    for (const Case& c : {Case{1, 0, true, SawKind::spike}, Case{1, 1, true, SawKind::skip},
                          Case{1, 0, false, std::nullopt}}) {
        SCOPED_TRACE(c.skip);
        play(30, 30);
        while (topPopup()) back();  // the level's opening popups
        attempt().powers.spike = c.spike;
        attempt().powers.skip = c.skip;
        if (c.gift)
            attempt().extraScreen = true;
        else
            attempt().rescueScreen = true;
        game().runtime.events().send(Resume{});
        runFor(400ms);
        EXPECT_EQ(attempt().saws.selected(), std::nullopt);
        runFor(200ms);
        EXPECT_EQ(attempt().saws.selected(), c.chosen);
        EXPECT_EQ(attempt().goalUnlockFlag, c.chosen == SawKind::spike);
        EXPECT_EQ(game().app.BackKeyFlag, c.chosen == SawKind::skip);  // the sweep holds the back key
        runFor(15s);
        EXPECT_EQ(level().decided(), c.chosen == SawKind::skip);
        level().leave(LevelExit::selectLevel);
        runUntilScene("selectLevel");
        while (topPopup()) back();
    }
}

TEST_F(LevelPlayTest, LeavingAtAnyMomentLeavesNothingForTheNextAttempt) {
    putLevel(7, kRow);
    game().saves.gameData.edit().SkipLocked = true;
    const std::function<void()> moments[] = {
        [] {},                // before any shot
        [this] { shoot(); },  // mid-flight
        [this] {
            shoot();
            runFor(500ms);
        },  // mid-countdown
        [this] {
            // A Skip handed to the player after a gift starts the sweep by itself.
            attempt().powers.skip = 1;
            attempt().extraScreen = true;
            game().runtime.events().send(Resume{});
            runFor(2000ms);
            ASSERT_EQ(attempt().saws.selected(), SawKind::skip);
        },  // mid-sweep
    };
    for (const auto& moment : moments) {
        play(7, 8);
        moment();
        level().leave(LevelExit::retry);
        runUntilScene("boost");
        runFor(4000ms);
        EXPECT_EQ(topPopup(), std::nullopt);
        EXPECT_EQ(record(7).levelScore, 0);
        EXPECT_EQ(game().saves.levelData->level, (std::array{8, 0, 0, 0}));
    }
    play(7, 8);
    EXPECT_EQ(runtime().scriptHooks().attempt(),
              R"({"totalZombieScore": 0, "remainingBalloons": 3, "attempts": 3, "shots": 0})");
    EXPECT_EQ(record(7).totalRetry, 5);
    EXPECT_EQ(game().app.levelAttempts, 5);
    runFor(4000ms);
    EXPECT_FALSE(level().decided());
}

}  // namespace
}  // namespace gw::testing
