// The prompts of the level-complete popup as a player meets them: real levels won by real shots in
// the headless game, the review request after levels 12 and 27, the sign-in prompt after 22 and
// 51, and the maker's other games on the tunnel map and at the first Home of a run. Every way of
// closing one leads on and leaves nothing on the popup stack.
#include "app/app.h"
#include "core/consent.h"
#include "core/game.h"
#include "engine/scenes/scene_manager.h"
#include "session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace gw {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The one shot that wins the first level's layout, which the later levels borrow here.
constexpr drive::Shoot kWinningShot{-100, 50};

class PromptsInPlay : public ::testing::Test {
protected:
    // Levels past the shipped ones, each the first level's layout under its own number.
    void SetUp() override {
        fs::create_directories(assets / "levels");
        for (int level : {12, 22, 27, 51})
            fs::copy_file(fs::path(GRAVEWICK_ASSETS) / "levels/level-1.txt",
                          assets / "levels" / ("level-" + std::to_string(level) + ".txt"));
    }
    void TearDown() override { fs::remove_all(assets); }

    void start(bool offline) {
        drive::Options options;
        options.assets = assets;
        options.offline = offline;
        options.noAds = true;
        options.clock = *engine::parseLocalTime("2030-01-01 12:00:00");
        auto started = drive::Session::start(options);
        ASSERT_TRUE(started) << started.error();
        session = std::move(*started);
        run(drive::Until{"menu", 20000});
    }

    Game& game() { return session->app().game(); }
    std::vector<std::string> popups() { return game().popups.names(); }
    std::string scene() { return session->runtime().scenes().sceneName(engine::SceneSlot::Current); }

    void run(const drive::Command& command) {
        if (auto failure = session->run(command)) FAIL() << *failure;
    }
    void tapAt(float x, float y) { run(drive::TapAt{x, y}); }

    // Starts `level`, puts the instructions and gifts aside, wins it with one shot and waits for
    // the level-complete popup to settle.
    void win(int level) {
        run(drive::Level{level});
        for (int tries = 0; tries < 8; ++tries) {
            const auto names = popups();
            if (names.empty() || (names.back() != "intructionsGroup" && names.back() != "extraPower")) break;
            session->backKey();
            session->runFor(600ms);
        }
        // Level 22's hint hands over a free Skip, whose sweep wins by itself and lets no finger
        // through to the launcher.
        // The shot waits for the camera to come to the launcher, or the pull would leave the screen.
        session->runFor(2500ms);
        if (!game().app.BackKeyFlag) run(kWinningShot);
        run(drive::Until{"levelCompScreen", 15000});
        run(drive::Until{"Level " + std::to_string(level) + " Completed", 100});
        session->runFor(2500ms);
    }

    // Wins `level` and taps Next; `prompt`, when given, is the text of what it opens.
    void winThenNext(int level, const std::string& prompt = {}) {
        win(level);
        run(drive::TapNamed{"Next"});
        if (!prompt.empty()) run(drive::Until{prompt, 1000});
    }

    // After a prompt has closed: on to the next level's boost screen, with nothing left open.
    void expectOnToTheNextLevel(int finished, const std::string& how) {
        run(drive::Until{"boost", 5000});
        EXPECT_EQ(game().app.currLevel, finished + 1) << how;
        EXPECT_TRUE(popups().empty()) << how;
        EXPECT_FALSE(game().app.popupFlag) << how;
    }

    fs::path assets = fs::temp_directory_path() / ("gravewick-prompts-" + std::to_string(::getpid()));
    std::unique_ptr<drive::Session> session;
};

TEST_F(PromptsInPlay, TheReviewRequestFollowsLevels12And27UntilAccepted) {
    start(false);
    winThenNext(12, "Please Review Game");
    EXPECT_EQ(popups().back(), "rateUs");
    tapAt(398, 62);  // its close button
    expectOnToTheNextLevel(12, "closed by its button");

    winThenNext(27, "Please Review Game");
    session->backKey();
    expectOnToTheNextLevel(27, "closed by the back key");
    EXPECT_FALSE(game().saves.kpData->rateUsCount);

    winThenNext(12, "Please Review Game");
    run(drive::TapNamed{"OK, GREAT"});
    expectOnToTheNextLevel(12, "accepted");
    EXPECT_TRUE(game().saves.kpData->rateUsCount);

    winThenNext(27);
    expectOnToTheNextLevel(27, "never again once accepted");
}

TEST_F(PromptsInPlay, TheSignInPromptFollowsLevels22And51OfflineOncePerLevel) {
    start(true);
    winThenNext(22, "GOOGLE SIGN-IN REQUIRED");
    EXPECT_EQ(popups().back(), "googlesignin");
    run(drive::TapNamed{"Sign In Later"});
    expectOnToTheNextLevel(22, "left by Sign In Later");

    winThenNext(51, "GOOGLE SIGN-IN REQUIRED");
    run(drive::TapNamed{"image/googlesignin/google-sign-in.png"});  // offline: the note, over it
    run(drive::Until{"connectionErrorScreen", 1000});
    session->backKey();
    session->runFor(300ms);
    ASSERT_EQ(popups().back(), "googlesignin") << "the prompt stays under the note";
    session->backKey();
    expectOnToTheNextLevel(51, "left by the back key");

    winThenNext(22);
    expectOnToTheNextLevel(22, "offered once per level in a run");
}

TEST_F(PromptsInPlay, TheTunnelMapsIconListsTheOtherGames) {
    start(false);
    game().consent.decline(game());  // the first launch's privacy screen stands over the map
    session->runFor(1800ms);         // the icon has popped in
    for (bool byBackKey : {false, true}) {
        tapAt(30, 285);
        run(drive::Until{"Games by Tarnwick", 1000});
        session->runFor(300ms);
        EXPECT_EQ(popups(), std::vector<std::string>{"otherGamesPopup"});
        run(drive::TapNamed{"OtherGames/banner-3.png"});  // a banner opens its game's page, and stays
        EXPECT_EQ(popups(), std::vector<std::string>{"otherGamesPopup"});
        if (byBackKey) {
            session->backKey();
        } else {
            run(drive::TapNamed{"image/levelcomp/close.png"});
        }
        session->runFor(1600ms);  // past the icon's re-arm
        EXPECT_TRUE(popups().empty()) << (byBackKey ? "back key" : "button");
        EXPECT_EQ(scene(), "menu");
    }
}

TEST_F(PromptsInPlay, TheFirstHomeOfARunShowsOneBanner) {
    for (bool byBackKey : {false, true}) {
        start(true);
        win(1);
        run(drive::TapNamed{"image/boosts/home.png"});
        run(drive::Until{"Games by Tarnwick", 2000});
        EXPECT_EQ(popups().back(), "otherGamesPopup");
        if (byBackKey) {
            session->backKey();
        } else {
            run(drive::TapNamed{"image/levelcomp/close.png"});
        }
        session->runFor(300ms);
        EXPECT_TRUE(popups().empty()) << (byBackKey ? "back key" : "button");
        EXPECT_EQ(scene(), "menu");
    }
    win(1);
    run(drive::TapNamed{"image/boosts/home.png"});
    run(drive::Until{"menu", 2000});
    session->runFor(1000ms);
    EXPECT_TRUE(popups().empty()) << "only the first Home of a run";
}

}  // namespace
}  // namespace gw
