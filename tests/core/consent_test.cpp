// The first launch's privacy screens and the settings' ad-personalization and legal screens, on the
// real game, by taps: what each answer stores, and what the next run makes of it.
#include "core/consent.h"
#include "core/ad_choice_screens.h"
#include "support/game_fixture.h"

#include <gmock/gmock.h>

namespace gw::testing {
namespace {

using engine::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the first launch's privacy pages and the settings' ad and legal pages by touches at fixed
// stage points, then reads the save file and the app's flags to see what each answer left behind.
// A further launch() within a test plays the next run, which has to pick up what the earlier one
// stored. ConsentTest supplies the taps, the back key and the stored values; SettingsScreensTest
// builds on it with the consent already declined, so that the privacy pages are out of the way.
constexpr Vec2 kContinue{240, 248}, kManage{240, 295};
constexpr Vec2 kYesRow{250, 154}, kNoRow{250, 178}, kCloseManage{462, 14};
constexpr Vec2 kGoBack{240, 170}, kAgree{240, 212};
constexpr Vec2 kAccept{240, 243}, kNoThanks{240, 284};

class ConsentTest : public GameFixture {
protected:
    std::vector<std::string> opened;
    ConsentTest() {
        // The comma expression notes the address and then reports success, so a test sees which
        // link was asked for without a browser opening.
        openLink = [this](const std::string& address) { return opened.push_back(address), true; };
    }
    void tap(Vec2 p) {
        runtime().touch(engine::TouchPhase::Began, 0, p);
        runtime().touch(engine::TouchPhase::Ended, 0, p);
        tick();
        runFor(250ms);  // these screens act 200 ms after a tap
    }
    // Sends both phases, as a real key press does, then waits as long as tap() does.
    void back() {
        runtime().key(engine::Key::Back, engine::KeyPhase::Down);
        runtime().key(engine::Key::Back, engine::KeyPhase::Up);
        tick();
        runFor(250ms);
    }
    // The consent fields in the order the tests write them: {1, 1, 0} is answered, enabled, and
    // personalised ads not selected.
    struct Stored {
        int answered, enabled, selected;
        bool operator==(const Stored&) const = default;
    };
    // Reads the file rather than the game's memory, so a choice that was never saved fails the
    // test.
    Stored stored() const {
        const auto kp = jsonOf("kp-data.txt");
        return {kp["GDPRPopupLanuch"].get<int>(), kp["PersonalizedEnabled"].get<int>(),
                kp["PersonalizedSelected"].get<int>()};
    }
};

TEST_F(ConsentTest, AcceptStoresPersonalisedAdsAndTheNextRunStartsWithThem) {
    launch();
    ASSERT_TRUE(game().consent.showing());
    back();
    EXPECT_THAT(game().popups.names(), IsEmpty())
        << "the back key asks nothing before the consent is answered";
    tap(kManage);
    tap(kNoRow);  // the confirmation comes up over the manage page
    // Agreeing stores the 0 and leads straight back to the intro; the manage page needs no closing
    // of its own.
    tap(kAgree);
    EXPECT_EQ(stored().selected, 0);
    EXPECT_TRUE(game().consent.showing()) << "back on the intro";

    tap(kContinue);
    EXPECT_EQ(dynamic_cast<engine::LocalAnalytics&>(runtime().services().analytics).starts(), 2)
        << "start-up and the intro each start the analytics";
    tap(kAccept);
    EXPECT_FALSE(game().consent.showing());
    EXPECT_TRUE(game().app.IsGDPRAccepted);
    EXPECT_EQ(game().ads.starts(), 1);
    EXPECT_EQ(stored(), (Stored{1, 1, 1})) << "Accept stores 1 even after the No row was chosen";

    launch();
    EXPECT_FALSE(game().consent.showing());
    EXPECT_TRUE(game().app.IsGDPRAccepted);
    // The same key that was ignored before the answer now reaches the quit question.
    back();
    EXPECT_THAT(game().popups.names(), ElementsAre("QuitGameAlert"));
}

TEST_F(ConsentTest, NoThanksAfterChoosingYesStoresNoPersonalisedAds) {
    launch();
    tap(kManage);
    EXPECT_EQ(stored().selected, 0) << "a first launch's manage page has No chosen";
    tap(kYesRow);
    EXPECT_EQ(stored().selected, 1);
    tap(kCloseManage);
    tap(kContinue);
    tap(kNoThanks);
    // tap() has waited 250 ms by now, so this one lands after the first has acted; the single ad
    // start below shows that it did nothing.
    tap(kNoThanks);  // heard once
    EXPECT_FALSE(game().consent.showing());
    EXPECT_FALSE(game().app.IsGDPRAccepted);
    EXPECT_EQ(game().ads.starts(), 1);
    // Differs from Accept's {1, 1, 1} in the last field only: declining also counts as an answer.
    EXPECT_EQ(stored(), (Stored{1, 1, 0}));

    launch();
    EXPECT_FALSE(game().consent.showing());
    EXPECT_FALSE(game().app.IsGDPRAccepted);
}

TEST_F(ConsentTest, AChoiceMadeBeforeQuittingIsKeptAndTheIntroComesBack) {
    launch();
    tap(kManage);
    tap(kNoRow);
    tap(kGoBack);  // Yes is chosen again
    // The choice is saved at once, while the first two fields stay 0 until the consent is
    // answered.
    EXPECT_EQ(stored(), (Stored{0, 0, 1}));
    tap(kCloseManage);

    launch();
    EXPECT_TRUE(game().consent.showing()) << "the consent is not answered yet";
    // Follows the saved choice of 1 even though the consent itself is still open.
    EXPECT_TRUE(game().app.IsGDPRAccepted);
    tap(kManage);
    tap(kCloseManage);
    EXPECT_EQ(stored(), (Stored{0, 0, 1})) << "opening and closing the page changes nothing";
}

// Starts each test with the consent declined, so personalizationScreen() first offers to turn
// personalised ads on.
class SettingsScreensTest : public ConsentTest {
protected:
    SettingsScreensTest() {
        launch();
        game().consent.decline(game());
        runFor(100ms);
    }
    std::vector<std::string> stack() { return game().popups.names(); }
    // The page is drawn at 80 % from (60, 25).
    static Vec2 onPage(Vec2 p) { return {60 + p.x * 0.8f, 25 + p.y * 0.8f}; }
};

TEST_F(SettingsScreensTest, TurningPersonalisedAdsOnAndOffAgain) {
    personalizationScreen(game());
    ASSERT_THAT(stack(), ElementsAre("personalisedOnScreen"));
    tap(onPage({240, 218}));
    EXPECT_TRUE(game().app.IsGDPRAccepted);
    EXPECT_EQ(stored().selected, 1);
    EXPECT_THAT(stack(), IsEmpty());

    personalizationScreen(game());
    ASSERT_THAT(stack(), ElementsAre("personalisedOffScreen"));
    tap(onPage({240, 218}));
    EXPECT_THAT(stack(), ElementsAre("personalisedOffScreen", "personalisedOffConfirmationScreen"));
    // The confirmation's buttons are tapped at plain stage points, without onPage().
    tap({240, 175});  // the green button backs out
    EXPECT_THAT(stack(), ElementsAre("personalisedOffScreen"));
    EXPECT_TRUE(game().app.IsGDPRAccepted);
    tap(onPage({240, 218}));
    tap({240, 235});  // Agree
    EXPECT_FALSE(game().app.IsGDPRAccepted);
    EXPECT_EQ(stored().selected, 0);
    // Agreeing closes the confirmation and the page beneath it together.
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(SettingsScreensTest, TheBackKeyClosesTheConfirmationThenTheOffScreen) {
    // Set by hand so that personalizationScreen() opens the off page; after the declined start it
    // would open the on page.
    game().app.IsGDPRAccepted = true;
    personalizationScreen(game());
    tap(onPage({240, 218}));
    back();
    EXPECT_THAT(stack(), ElementsAre("personalisedOffScreen"));
    back();
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_TRUE(game().app.IsGDPRAccepted) << "nothing changed";
}

TEST_F(SettingsScreensTest, TheCloseButtonClosesOnceLetGo) {
    LegalScreen(game());
    runtime().touch(engine::TouchPhase::Began, 0, {347, 82});
    // Longer than the 200 ms these screens take to act on a tap, so a close begun by the press
    // would show by now.
    runFor(300ms);
    EXPECT_THAT(stack(), ElementsAre("legalScreen")) << "a press alone closes nothing";
    runtime().touch(engine::TouchPhase::Ended, 0, {347, 82});
    runFor(300ms);
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(SettingsScreensTest, LinksOpenOnlyWebPages) {
    const engine::Settings& settings = runtime().services().settings;
    LegalScreen(game());
    tap({240, 145});
    tap({240, 215});
    EXPECT_THAT(opened, ElementsAre(settings.privacyPolicy, settings.termsOfService));

    auto shipped = nlohmann::json::parse(std::ifstream(fs::path(GRAVEWICK_ASSETS) / "settings.json"));
    shipped["privacyPolicy"] = "file:///etc/passwd";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // launch() reads it.
    std::ofstream(ownResources / "settings.json") << shipped.dump();
    launch();
    // The list belongs to the fixture and outlives the launch; the two links opened above would
    // still be in it.
    opened.clear();
    LegalScreen(game());
    tap({240, 145});
    EXPECT_THAT(opened, IsEmpty());
}

}  // namespace
}  // namespace gw::testing
