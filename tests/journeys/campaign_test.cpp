// The whole campaign as one player plays it: from an empty data directory through the privacy intro
// and the ads consent, every level in order by taps on the menus and each level's recorded shots,
// the game closed and started again between tunnels, to the game-complete screen with every star.
#include "app/app.h"
#include "core/game.h"
#include "engine/runtime/script_hooks.h"
#include "engine/runtime/wall_clock.h"
#include "engine/scenes/scene_manager.h"
#include "probe.h"
#include "script.h"
#include "session.h"
#include "support/scratch_directory.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

constexpr int kLevels = 120;
constexpr int kLevelsPerTunnel = 30;

std::filesystem::path solutionOf(int level) {
    return std::filesystem::path(GRAVEWICK_SOLUTIONS) / fmt::format("level-{}.txt", level);
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A level's tutorial power is offered free on its boost screen, and a player takes it before Play:
// the stage point of its slot.
const std::map<int, engine::Vec2> kFreePowerSlot = {{8, {155, 160}}, {12, {235, 160}}, {22, {315, 160}}};

// Prompts that come up between levels, and the button a player answers each with.
const std::map<std::string, std::string, std::less<>> kPromptAnswers = {
    {"googlesignin", "Sign In Later"},
};

class Campaign : public ::testing::Test {
protected:
    engine::TemporaryDirectory data = engine::testing::scratchDirectory();
    std::unique_ptr<drive::Session> session;
    engine::LocalTime clock = *engine::parseLocalTime("2030-01-01 12:00:00");

    // Starts the game on the player's data directory, as the recorded solutions were played: no
    // ads and no network. A run still going ends first, as closing the window ends it.
    void launch() {
        if (session) clock = *engine::parseLocalTime(game().getDeviceTime()) + 10s;
        session.reset();
        drive::Options options;
        options.dataDir = data.path();
        options.clock = clock;
        options.offline = true;
        options.noAds = true;
        auto started = drive::Session::start(options);
        ASSERT_TRUE(started) << started.error();
        session = std::move(*started);
    }
    void play(std::string_view script, std::string_view what) {
        const drive::ParseResult parsed = drive::parseScript(script);
        ASSERT_TRUE(parsed.script) << what << ": " << parsed.error;
        for (const drive::Line& line : parsed.script->lines) {
            const drive::Failure failure = session->run(line.command);
            ASSERT_FALSE(failure) << what << ", line " << line.number << " \"" << line.text
                                  << "\": " << *failure << " (" << whereItIs() << ")";
        }
    }
    // Runs until `name` is there with no scene effect running, answering on the way whatever prompt
    // comes up over the screen.
    void reach(const std::string& name, std::chrono::milliseconds patience, std::string_view what) {
        const auto end = session->runtime().scheduler().now() + patience;
        while (!(drive::isPresent(session->runtime(), name) && !session->runtime().scenes().busy())) {
            ASSERT_LT(session->runtime().scheduler().now(), end)
                << what << ": \"" << name << "\" did not appear (" << whereItIs() << ")";
            const auto top = game().popups.top();
            if (const auto answer = top ? kPromptAnswers.find(*top) : kPromptAnswers.end();
                answer != kPromptAnswers.end())
                play(fmt::format("wait 700\ntap \"{}\"\nwait 700", answer->second), *top);
            else
                session->tick();
        }
    }
    // From the boost screen of `level`: its free power if it has one, Play, and the recorded shots;
    // waits for the level-complete screen.
    void win(int level) {
        const std::string what = fmt::format("level {}", level);
        play("wait 600", what);
        if (const auto slot = kFreePowerSlot.find(level); slot != kFreePowerSlot.end())
            play(fmt::format("tap {} {}\nwait 600", slot->second.x, slot->second.y), what);
        play(R"(tap "image/boosts/play.png")", what);
        auto& hooks = session->runtime().scriptHooks();
        for (int ticks = 0; !hooks.levelEntered(); ++ticks) {
            ASSERT_LT(ticks, 2000) << what << " did not start";
            session->tick();
        }
        play(readFile(solutionOf(level)), what);
        const bool last = level == kLevels;
        play(last ? R"(until "gameCompScreen" 30000)" : R"(until "levelCompScreen" 30000)", what);
        const auto record = game().db.level(level);
        ASSERT_TRUE(record) << what;
        EXPECT_EQ(record->totalStar, 3) << what;
    }
    Game& game() { return session->app().game(); }
    std::string whereItIs() {
        auto& scenes = session->runtime().scenes();
        std::string popups;
        for (const std::string& name : game().popups.names()) popups += " " + name;
        return fmt::format("scene {}, overlay {}, popups:{}", scenes.sceneName(engine::SceneSlot::Current),
                           scenes.sceneName(engine::SceneSlot::Overlay), popups.empty() ? " none" : popups);
    }
};

TEST_F(Campaign, EveryLevelInOrderByTapsToTheGameCompleteScreen) {
    launch();
    play(R"(
        until "menu" 5000
        wait 1000
        tap 240 248              # the intro's Continue
        until "NO THANKS" 2000
        wait 700
        tap 240 243              # Accept
        until "menu" 2000
    )",
         "consent");
    for (int level = 1; level <= kLevels; ++level) {
        if (!std::filesystem::exists(solutionOf(level)))
            GTEST_SKIP() << "level " << level << " does not ship yet: the journey stopped after level "
                         << level - 1;
        const bool tunnelStarts = level % kLevelsPerTunnel == 1;
        if (tunnelStarts) {
            if (level > 1) launch();
            play(R"(
                until "menu" 5000
                wait 600
                tap 240 256          # the tunnel's Play
                until "selectLevel" 3000
                wait 600
                tap 70 123           # its first level
                until "boost" 3000
            )",
                 fmt::format("tunnel {}", (level - 1) / kLevelsPerTunnel + 1));
        }
        win(level);
        if (HasFatalFailure()) return;
        if (level == kLevels) break;
        play("wait 1500", "after the win");
        reach("Next", 5s, "after the win");
        play(R"(tap "Next")", fmt::format("level {}'s Next", level));
        const bool tunnelEnds = level % kLevelsPerTunnel == 0;
        reach(tunnelEnds ? "selectLevel" : "boost", 8s, fmt::format("after level {}", level));
        if (HasFatalFailure()) return;
    }
    int stars = 0;
    for (int level = 1; level <= kLevels; ++level) stars += game().db.level(level)->totalStar;
    EXPECT_EQ(stars, 3 * kLevels);
}

}  // namespace
}  // namespace gw::testing
