// Start-up through the real app: the loading screen with its tip, the tunnel map 700 ms later,
// the app-wide back-key handler, and what a resume reads again.
#include "app/loading_menu.h"
#include "engine/display/text.h"
#include "support/game_fixture.h"

#include <set>

namespace gw::testing {
namespace {

class StartupTest : public GameFixture {
protected:
    std::string current() { return runtime().scenes().sceneName(engine::SceneSlot::Current); }
    std::vector<std::pair<std::string, float>> texts() {
        std::vector<std::pair<std::string, float>> found;
        auto& view = runtime().scenes().current()->view();
        for (int i = 0; i < view.numChildren(); ++i) {
            if (auto* text = dynamic_cast<engine::Text*>(&view.child(i)))
                found.emplace_back(text->text(), text->position().y);
        }
        return found;
    }
};

TEST_F(StartupTest, TheLoadingScreenShowsOneTipThenTheTunnelMap) {
    std::set<std::string> tipsSeen;
    for (seed = 1; seed <= 8; ++seed) {
        start();
        runFor(600ms);  // the cross-fade in, and most of the 700 ms
        ASSERT_EQ(current(), "loadingMenu");
        auto shown = texts();
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown.back(), (std::pair<std::string, float>{"Loading...", 150}));
        shown.pop_back();
        bool isATip = false;
        for (const Tip& tip : loadingTips()) {
            if (tip.size() != shown.size()) continue;
            bool same = true;
            for (std::size_t l = 0; l < tip.size(); ++l)
                same =
                    same && shown[l].first == tip[l] && shown[l].second == 231 + 20 * static_cast<float>(l);
            isATip = isATip || same;
        }
        EXPECT_TRUE(isATip) << shown.front().first;
        tipsSeen.insert(shown.front().first);
        runUntilScene("menu", 1500ms);
    }
    EXPECT_GT(tipsSeen.size(), 2u) << "the tip is drawn at random";
}

TEST_F(StartupTest, TheBackKeyIsSwallowedOnReleaseWhileNoScreenHasTakenIt) {
    start();  // the loading screen, which takes no key (the tunnel map takes the back key)
    runFor(100ms);
    auto& input = runtime().input();
    EXPECT_TRUE(input.key(engine::Key::Back, engine::KeyPhase::Up));
    EXPECT_FALSE(input.key(engine::Key::Back, engine::KeyPhase::Down));
    EXPECT_FALSE(input.key(engine::Key::Enter, engine::KeyPhase::Up));
    game().app.BackKeyFlag = false;  // a screen with a handler of its own
    EXPECT_FALSE(input.key(engine::Key::Back, engine::KeyPhase::Up));
}

TEST_F(StartupTest, AResumeReadsTheClockAndTheNetworkAgain) {
    // Before the tunnel map, whose free-coins button moves the bonus clock on with game time.
    start();
    tick();
    EXPECT_TRUE(game().app.internet);
    EXPECT_TRUE(game().app.timeApplicationResume);
    EXPECT_EQ(game().app.timeStamp, game().deviceSeconds());
    runtime().suspend();
    reachability->set(false);
    clock.advance(std::chrono::minutes(5));
    runtime().resume();
    EXPECT_FALSE(game().app.internet);
    EXPECT_EQ(game().app.timeStamp, game().deviceSeconds());
    reachability->set(true);
    EXPECT_TRUE(game().checkInternet());
}

}  // namespace
}  // namespace gw::testing
