// The game as a player meets it, through the headless driver: taps and shots on the real
// game, its real files and player database, across relaunches on one data directory, suspends and
// changes of the device clock.
#include "app/app.h"
#include "core/game.h"
#include "core/toasts.h"
#include "engine/display/text.h"
#include "engine/runtime/wall_clock.h"
#include "engine/scenes/scene_manager.h"
#include "engine/scenes/stage.h"
#include "engine/services/analytics.h"
#include "script.h"
#include "session.h"
#include "support/scratch_directory.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kNewYear = "2030-01-01 12:00:00";

class Journey : public ::testing::Test {
protected:
    engine::TemporaryDirectory data = engine::testing::scratchDirectory();
    std::optional<std::filesystem::path> assets;  // levels of the test's own, searched first
    std::unique_ptr<drive::Session> session;

    // Starts the game on the test's data directory with the device clock at `clock`; a run still
    // going ends first, as closing the window ends it.
    void launch(std::string_view clock = kNewYear) {
        session.reset();
        drive::Options options;
        options.dataDir = data.path();
        options.assets = assets;
        options.clock = *engine::parseLocalTime(clock);
        auto started = drive::Session::start(options);
        ASSERT_TRUE(started) << started.error();
        session = std::move(*started);
    }
    // Ends the run and starts the next, the device clock moved on by `later` (back when negative).
    void relaunch(std::chrono::seconds later = 0s) {
        const auto now = *engine::parseLocalTime(game().getDeviceTime());
        launch(engine::formatLocalTime(now + later));
    }
    // Runs driver commands, one a line; the first that fails ends the test.
    void play(std::string_view script) {
        const drive::ParseResult parsed = drive::parseScript(script);
        ASSERT_TRUE(parsed.script) << parsed.error;
        for (const drive::Line& line : parsed.script->lines) {
            const drive::Failure failure = session->run(line.command);
            ASSERT_FALSE(failure) << "line " << line.number << " \"" << line.text << "\": " << *failure;
        }
    }
    // Launches and answers the ads consent with "NO THANKS", as a player in a hurry does.
    void start() {
        launch();
        play(R"(until "menu" 5000)");
        game().consent.decline(game());
    }
    void suspend(std::chrono::seconds away) { session->suspendFor(away); }
    Game& game() { return session->app().game(); }
    std::string scene() { return session->runtime().scenes().sceneName(engine::SceneSlot::Current); }
    std::optional<std::string> topPopup() { return game().popups.top(); }
};

// From an empty data directory by taps alone: the privacy intro and the ads consent, the tunnel
// map, level selection, the boost screen, a win of level 1 and Next; a relaunch finds it all.
TEST_F(Journey, AFirstRunByTapsIsStillThereAfterARelaunch) {
    launch();
    play(R"(
        until "menu" 5000
        wait 1000
        tap 240 248              # the intro's Continue
        until "NO THANKS" 2000
        wait 700
        tap 240 243              # Accept
        until "menu" 2000
        wait 500
        tap 240 256              # tunnel 1's Play
        until "selectLevel" 3000
        wait 600
        tap 70 123               # level 1
        until "boost" 3000
        wait 600
        tap "image/boosts/play.png"
        until "level" 5000
        wait 2100
        tap 240 250              # the hint goes once it has faded in
        shoot -95 48
        until "levelCompScreen" 10000
        until "Level 1 Completed" 100
        wait 1500
        tap "Next"
        until "boost" 3000
    )");
    EXPECT_EQ(game().app.currLevel, 2);
    EXPECT_TRUE(game().saves.kpData->GDPRPopupLanuch);
    EXPECT_TRUE(game().saves.kpData->PersonalizedSelected);
    const int coins = game().wallet.coins();
    EXPECT_GT(coins, 0);

    relaunch(10s);
    play(R"(
        until "menu" 5000
        wait 500
    )");
    EXPECT_FALSE(game().consent.showing());
    const auto won = game().db.level(1);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->totalStar, 3);
    EXPECT_GT(won->levelScore, 0);
    EXPECT_EQ(game().saves.levelData->tunnel(1), 2);
    EXPECT_EQ(game().wallet.coins(), coins);
    // Level 2, locked before the win, now opens its boost screen.
    play(R"(
        until "3/90" 100
        tap 240 256
        until "selectLevel" 3000
        wait 600
        tap 155 123
        until "boost" 3000
    )");
    EXPECT_EQ(game().app.currLevel, 2);
}

// The player has won every level of `tunnel` but its last, for `stars` stars in all, and reached
// its last level; the tunnels before it are done.
void reachTunnelEnd(Game& game, int tunnel, int stars) {
    LevelData& progress = game.saves.levelData.edit();
    for (int t = 1; t <= 4; ++t) progress.tunnel(t) = t <= tunnel ? 30 * t : 0;
    for (int level = 30 * (tunnel - 1) + 1; level < 30 * tunnel && stars > 0; ++level) {
        const int won = std::min(stars, 3);
        game.db.countStart(level);
        game.db.recordWin(level, 40s, 1000, won);
        stars -= won;
    }
}

// The last level of a tunnel (the test's copy of level 1), won with three stars, and Next.
constexpr std::string_view kWinTunnelEnd = R"(
    wait 2100
    tap 240 250
    shoot -95 48
    until "levelCompScreen" 10000
    wait 1500
    tap "Next"
    until "menu" 3000
)";

struct TunnelCase {
    int finished;   // the tunnel whose last level is won
    int threshold;  // the stars that open the next
};

class TunnelOpening : public Journey, public ::testing::WithParamInterface<TunnelCase> {
protected:
    void SetUp() override { assets = GRAVEWICK_TEST_LEVELS; }
    // Wins the tunnel's last level after `before` stars; on the map after Next.
    void finishWith(int before) {
        const auto [finished, threshold] = GetParam();
        start();
        reachTunnelEnd(game(), finished, before);
        play(fmt::format("level {}", 30 * finished));
        play(kWinTunnelEnd);
    }
};

// The win that brings the tunnel to its threshold opens the next: the map waits a moment and goes
// on to the new tunnel's levels by itself.
TEST_P(TunnelOpening, TheWinThatReachesTheThresholdOpensTheNextTunnel) {
    const auto [finished, threshold] = GetParam();
    finishWith(threshold - 3);
    EXPECT_EQ(game().saves.levelData->tunnel(finished + 1), 30 * finished + 1);
    play(R"(until "selectLevel" 5000)");
    EXPECT_EQ(game().app.currEpisode, finished + 1);
    EXPECT_EQ(topPopup(), std::nullopt);
}

// One star short, the next tunnel stays shut and its unlock popup says what it takes.
TEST_P(TunnelOpening, OneStarShortTheUnlockPopupOpensInstead) {
    const auto [finished, threshold] = GetParam();
    finishWith(threshold - 4);
    EXPECT_EQ(game().saves.levelData->tunnel(finished + 1), 0);
    play(fmt::format(R"(
        until "UnlockEpisodeScreen" 2000
        until "Complete Previous Tunnel With {} Stars" 100
        until "{}" 100
    )",
                     threshold, threshold - 1));
    EXPECT_EQ(game().app.currEpisode, finished + 1);
}

INSTANTIATE_TEST_SUITE_P(Tunnels, TunnelOpening,
                         ::testing::Values(TunnelCase{1, 65}, TunnelCase{2, 80}, TunnelCase{3, 85}),
                         [](const auto& c) { return "Tunnel" + std::to_string(c.param.finished + 1); });

// Tunnels 3 and 4 also sell themselves from the popup, for 40 and 50 gems: with the price the
// tunnel opens and its levels are a tap away; a gem short, the shop opens over the popup instead.
TEST_F(Journey, TheLastTwoTunnelsOpenForGems) {
    assets = GRAVEWICK_TEST_LEVELS;
    for (const auto& [finished, price] : {std::pair{2, 40}, std::pair{3, 50}}) {
        SCOPED_TRACE(finished + 1);
        data = engine::testing::scratchDirectory();
        start();
        reachTunnelEnd(game(), finished, 30);
        play(fmt::format("level {}", 30 * finished));
        play(kWinTunnelEnd);
        play(R"(until "UnlockEpisodeScreen" 2000)");
        game().wallet.addGems(price - 1 - game().wallet.gems());
        play(R"(
            wait 600
            tap 305 215
            until "shopScreen" 2000
            wait 700
            tap 36 20
            wait 1200
        )");
        EXPECT_EQ(game().saves.levelData->tunnel(finished + 1), 0);
        game().wallet.addGems(1);
        play(R"(
            tap 305 215
            until "You've Successfully Unlocked" 1000
        )");
        EXPECT_EQ(game().wallet.gems(), 0);
        EXPECT_EQ(game().saves.levelData->tunnel(finished + 1), 30 * finished + 1);
        // The map came back showing the tunnel the popup was for.
        play(R"(
            wait 600
            tap "OK"
            wait 600
            tap 240 256
            until "selectLevel" 3000
        )");
        EXPECT_EQ(game().app.currEpisode, finished + 1);
    }
}

// One point every 720 s of device time: counted at each counter strip, over a suspend from the
// countdown then running, and never for a clock set back.
TEST_F(Journey, EnergyComesBackOverRelaunchesSuspendsAndClockChanges) {
    start();
    game().saves.levelData.edit().level = {10, 0, 0, 0};
    game().wallet.setEnergy(3);
    play(R"(
        open "selectLevel"
        wait 1100
        until "+1 in 11:59" 100
    )");
    const auto stored = *engine::parseLocalTime(*game().saves.kpData->lastFilledEnergyOSTime);

    // 1500 s later, two points have come and the third is 60 s and the loading time on its way.
    relaunch(1500s);
    play(R"(
        until "menu" 5000
        open "selectLevel"
        wait 1100
    )");
    EXPECT_EQ(game().wallet.energy(), 5);
    EXPECT_EQ(*game().saves.kpData->lastFilledEnergyOSTime, engine::formatLocalTime(stored + 1440s));

    suspend(800s);  // the point under way came in the background, and 80 s of the next
    play("wait 1100");
    EXPECT_EQ(game().wallet.energy(), 6);
    suspend(-3600s);  // a clock set back while away gives nothing
    play("wait 1100");
    EXPECT_EQ(game().wallet.energy(), 6);

    relaunch(-7200s);  // nor at the next start
    play(R"(
        until "menu" 5000
        open "selectLevel"
        wait 1100
    )");
    EXPECT_EQ(game().wallet.energy(), 6);

    relaunch(10h);  // ten hours fill the store
    play(R"(
        until "menu" 5000
        open "selectLevel"
        wait 1100
    )");
    EXPECT_EQ(game().wallet.energy(), 10);
}

// An empty store is refilled once for free, by OK or by the back key; after that for 7 gems.
TEST_F(Journey, TheFreeRefillOnceThenRefillsForGems) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "OK");
        data = engine::testing::scratchDirectory();
        start();
        game().saves.levelData.edit().level = {10, 0, 0, 0};
        game().wallet.setEnergy(0);
        play(R"(
            open "selectLevel"
            wait 1200
            tap 374 16
            until "getFreeEnergy" 1000
            until "Free Energy Reload" 1000
        )");
        play(byBackKey ? "back" : R"(tap "OK")");
        play(R"(until "energyRefilled" 1000)");
        EXPECT_EQ(game().wallet.energy(), 10);
        EXPECT_EQ(game().saves.kpData->energyRefillFlag, EnergyRefill::used);
        if (byBackKey) {
            EXPECT_FALSE(game().app.popupFlag);
        }
    }

    game().wallet.setEnergy(4);
    game().wallet.addGems(7);
    play(R"(
        wait 800
        tap "OK, GREAT"
        wait 1200
        tap 374 16
        until "getEnergy" 1000
        wait 600
        tap "Reload Energy"
        until "energyRefilled" 1000
    )");
    EXPECT_EQ(game().wallet.energy(), 10);
    EXPECT_EQ(game().wallet.gems(), 0);
    EXPECT_EQ(scene(), "selectLevel");
}

// The hourly coins: 50 at once, then again once the hour has passed, also in the background.
TEST_F(Journey, TheHourlyBonusPaysOnceAnHour) {
    start();
    play(R"(
        wait 500
        tap 55 25
        until "timeStampGroup" 1000
        wait 400
        tap 240 222
        until "50 Free Coins Added" 2000
    )");
    EXPECT_EQ(game().wallet.coins(), 50);
    play(R"(
        wait 1500
        tap 55 25
        until "timeStampGroup1" 1000
        back
        wait 1500
    )");
    EXPECT_EQ(game().wallet.coins(), 50);
    suspend(3600s);
    play(R"(
        wait 1100
        tap 55 25
        until "timeStampGroup" 1000
        wait 400
        tap 240 222
        until "50 Free Coins Added" 2000
    )");
    EXPECT_EQ(game().wallet.coins(), 100);
}

// The shop's two videos, each watched to its end: 75 coins and one gem, kept over a relaunch.
TEST_F(Journey, TheShopsVideosPayCoinsAndAGem) {
    start();
    play(R"(
        open "shopScreen"
        wait 700
        tap 280 226
        wait 4000
        tap 240 238
        until "You've earned 75 Coins for Watching Video." 2000
        tap 40 200
        wait 1600
        tap 280 226
        wait 4000
        tap 240 238
        until "You've earned 1 Gem for Watching Video." 2000
        tap 36 20
        until "menu" 1000
    )");
    EXPECT_EQ(game().wallet.coins(), 75);
    EXPECT_EQ(game().wallet.gems(), 1);
    const auto& analytics = dynamic_cast<engine::LocalAnalytics&>(session->runtime().services().analytics);
    EXPECT_EQ(analytics.lastEvent(), "Shop Tab");
    EXPECT_EQ(analytics.lastParameters().at("N1_Tab_Open"), "Gems Tab");
    relaunch();
    play(R"(until "menu" 5000)");
    EXPECT_EQ(game().wallet.coins(), 75);
    EXPECT_EQ(game().wallet.gems(), 1);
}

// A power chosen on the boost screen is paid at once and paid back when the player does not play
// with it: on Close, on the back key, while the app is away, and on leaving the level before its
// first saw.
TEST_F(Journey, PowersArePaidBackWhenTheyAreNotPlayed) {
    start();
    game().saves.levelData.edit().level = {15, 0, 0, 0};
    game().saves.gameData.edit().BigSawLocked = true;
    game().wallet.addCoins(5000);
    for (const std::string_view leave : {"tap 398 68", "back"}) {
        SCOPED_TRACE(leave);
        play(R"(
            open "boost" 15
            wait 800
            tap 235 160
        )");
        EXPECT_LT(game().wallet.coins(), 5000);
        const int charged = game().wallet.coins();
        session->runtime().suspend();
        EXPECT_EQ(game().saves.kpData->coins, 5000);  // what is stored while away is paid back
        session->runtime().resume();
        play("wait 100");
        EXPECT_EQ(game().wallet.coins(), charged);
        play(leave);
        play(R"(until "selectLevel" 3000)");
        EXPECT_EQ(game().wallet.coins(), 5000);
    }
    play(R"(
        open "boost" 5
        wait 800
        tap 235 160
        wait 300
        tap "image/boosts/play.png"
        until "level" 5000
        until "extraPower" 3000  # the level's own gift for a chosen big saw
        wait 600
        back
        wait 600
        back
        until "pauseScreen" 1000
        wait 600
        tap 150 160
        until "selectLevel" 3000
    )");
    EXPECT_EQ(game().wallet.coins(), 5000);
    EXPECT_EQ(game().wallet.energy(), 10);
    EXPECT_EQ(topPopup(), std::nullopt);
}

// The toast's ribbon holds some 212 points between its stars, in the shipped lettering: a longer
// line wraps to two, centred on the band, rather than running under the stars.
TEST_F(Journey, AToastLineKeepsBetweenTheRibbonsStars) {
    start();
    const struct {
        std::string line;
        std::size_t rows;
        float y;
    } cases[] = {
        {"You've earned 75 Coins for Watching Video.", 1, 40},
        {"You've earned 200 Coins for Following Us on Twitter.", 2, 36},
    };
    auto& root = session->runtime().stage().root();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        showPostingAlert(game(), {c.line});
        const auto& toast = dynamic_cast<const engine::Group&>(root.child(root.numChildren() - 1));
        const engine::Text* text = nullptr;
        for (int i = 0; i < toast.numChildren() && !text; ++i)
            text = dynamic_cast<const engine::Text*>(&toast.child(i));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->layout().lines.size(), c.rows);
        EXPECT_LE(text->width(), 212);
        EXPECT_EQ(text->y(), c.y);
    }
}

// Every screen and popup that the driver opens, one after the other in one run, drawn as a
// picture: the game asks for nothing that the resource build did not ship. Level 6 suits them all,
// the boost screen's instructions included.
TEST_F(Journey, EveryScreenOpensAndDrawsWithShippedPicturesOnly) {
    start();
    const std::vector<std::string> names = session->openNames();
    ASSERT_GT(names.size(), 50u);
    const auto picture = (data.path() / "screen.png").string();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        play(fmt::format("open \"{}\" 6\nwait 1500\npicture {}", name, picture));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace gw::testing
