// The popup stack and the five alerts on the real game, driven by taps and the back key.
#include "core/alerts.h"
#include "core/popup_kit.h"
#include "core/popup_stack.h"
#include "core/toasts.h"
#include "engine/display/text.h"
#include "engine/physics/physics_world.h"
#include "support/game_fixture.h"

#include <gmock/gmock.h>

namespace gw::testing {
namespace {

using engine::Group;
using engine::Ref;
using engine::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs popups, alerts, toasts and hint banners in the launched game by touches, the back key and
// game time. For popups, popups.names() is the record of what is open, oldest first. The usual
// path is to show one, make it opaque with shown(), tap or press back, let time run, and then look
// at the stack and at what the callbacks noted. Two derived fixtures take a bool, so that the same
// test runs once by tap and once by back key.
constexpr Vec2 kOk{240, 205};

class PopupsTest : public GameFixture {
protected:
    PopupsTest() {
        launch();
        game().consent.decline(game());  // the first launch's privacy screens take every touch
        runFor(100ms);
    }
    std::vector<std::string> stack() { return game().popups.names(); }
    // Runs a single frame, so a test can still look at the moment between the tap and the close;
    // runFor() carries it further.
    void tap(Vec2 p) {
        runtime().touch(engine::TouchPhase::Began, 0, p);
        runtime().touch(engine::TouchPhase::Ended, 0, p);
        tick();
    }
    void back() {
        runtime().key(engine::Key::Back, engine::KeyPhase::Down);
        runtime().key(engine::Key::Back, engine::KeyPhase::Up);
        tick();
    }
    // Gives the popup full alpha at once, so a tap can follow without waiting for a fade-in, and
    // hands it back so the call can wrap the one that shows it.
    Group& shown(Group& popup) {
        popup.setAlpha(1);
        return popup;
    }
    // The y of each shown text of a popup, top to bottom, by its words.
    std::map<std::string, float> textsOf(const Group& popup) {
        // Keyed by the words: of two texts that read the same, only the later child's y is kept.
        std::map<std::string, float> out;
        for (int i = 0; i < popup.numChildren(); ++i)
            if (auto* t = dynamic_cast<const engine::Text*>(&popup.child(i))) out[t->text()] = t->y();
        return out;
    }
};

TEST_F(PopupsTest, AlertLinesStandByHowManyThereAre) {
    // Lines stand 20 apart, but the first one does not move evenly with the count: it stands at
    // 150, 130, 120, 120 and 130 for one to five lines.
    const struct {
        std::vector<std::string> lines;
        std::vector<float> ys;
    } cases[] = {
        {{}, {}},
        {{"a"}, {150}},
        {{"a", "b"}, {130, 150}},
        {{"a", "b", "c"}, {120, 140, 160}},
        {{"a", "b", "c", "d"}, {120, 140, 160, 180}},
        {{"a", "b", "c", "d", "e"}, {130, 150, 170, 190, 210}},
    };
    for (const auto& c : cases) {
        Group& alert = showAlert(game(), "Note", c.lines);
        const auto texts = textsOf(alert);
        std::vector<float> ys;
        // at() throws for a line that is not shown, so a missing line fails the test instead of
        // giving a zero.
        for (const auto& line : c.lines) ys.push_back(texts.at(line));
        EXPECT_EQ(ys, c.ys) << c.lines.size() << " lines";
        // Closed before the next case, so that the alerts do not pile up on the stack.
        game().popups.close(alert);
    }
}

// A tap on OK and the back key are the same act: the kind's step, then onClose, once.
class AlertOkTest : public PopupsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AlertOkTest, ClosesThenResumesPlayThenCallsOnClose) {
    const bool byBackKey = GetParam();
    std::vector<std::string> heard;
    engine::Lifetime listener;
    runtime().events().listen([&](const Resume&) { heard.push_back("resume"); }, listener);
    // Paused by hand, so that running() below can only be true if the alert's kind started the
    // physics again.
    runtime().physics().pause();
    // onClose writes down the stack's size: "onClose 0" shows that the alert had left the stack
    // before the callback ran.
    shown(showAlert(game(), "Note", {"Finger slid outside of game play area,"}, AlertKind::resumePlay,
                    [&] { heard.push_back("onClose " + std::to_string(stack().size())); }));
    ASSERT_THAT(stack(), ElementsAre("showAlert"));

    byBackKey ? back() : tap(kOk);
    EXPECT_THAT(heard, IsEmpty()) << "it closes 10 ms after the tap";
    // By back key this must not reach the tunnel map either, whose quit question would show up in
    // the stack check below.
    byBackKey ? back() : tap(kOk);  // a second one while it closes does nothing
    runFor(50ms);
    EXPECT_THAT(heard, ElementsAre("resume", "onClose 0"));
    EXPECT_TRUE(runtime().physics().running());
    EXPECT_THAT(stack(), IsEmpty());
    // Leaves time for a late second call, which would lengthen the list.
    runFor(1500ms);
    EXPECT_THAT(heard, ElementsAre("resume", "onClose 0"));
}

// Bool() gives false, the tap, and true, the back key.
INSTANTIATE_TEST_SUITE_P(TapOrBack, AlertOkTest, ::testing::Bool());

TEST_F(PopupsTest, TheBackKeyClosesTheNewerOfTwoAlertsFirst) {
    std::vector<std::string> closed;
    shown(showAlert(game(), "First", {}, AlertKind::note, [&] { closed.push_back("first"); }));
    shown(showAlert(game(), "Second", {}, AlertKind::note, [&] { closed.push_back("second"); }));
    back();
    runFor(50ms);
    EXPECT_THAT(closed, ElementsAre("second"));
    EXPECT_THAT(stack(), ElementsAre("showAlert"));
    back();
    runFor(50ms);
    EXPECT_THAT(closed, ElementsAre("second", "first"));
    back();  // nothing is open: the tunnel map asks whether to quit
    EXPECT_THAT(stack(), ElementsAre("QuitGameAlert"));
}

TEST_F(PopupsTest, ClosingAPopupTakesItsOwnEntryWhereverItLies) {
    Group& lower = showAlert(game(), "Lower", {});
    Group& upper = connectionErrorScreen(game());
    // Closes out of order: merely dropping the top entry would leave "showAlert" here instead of
    // the upper popup's name.
    game().popups.close(lower);
    EXPECT_THAT(stack(), ElementsAre("connectionErrorScreen"));
    EXPECT_TRUE(Ref<Group>(upper)) << "the popup above is untouched";
}

TEST_F(PopupsTest, APopupRemovedWithItsSceneLeavesNoEntryForTheBackKey) {
    bool acted = false;
    Group& alert = showAlert(game(), "Inside", {}, AlertKind::note, [&] { acted = true; });
    // Moves the alert into the scene's view, so that it goes when the scene is left rather than by
    // popups.close().
    runtime().scenes().current()->view().adopt(alert);
    ASSERT_THAT(stack(), ElementsAre("showAlert"));

    runtime().scenes().gotoScene("loadingMenu");
    runFor(100ms);
    EXPECT_THAT(stack(), IsEmpty());
    back();
    runFor(50ms);
    // Going with the scene is not an answer, so onClose stays silent, also when the back key
    // follows.
    EXPECT_FALSE(acted);
}

TEST_F(PopupsTest, TheOverlayMarkerLivesAsLongAsItsOverlay) {
    struct Overlay : engine::Scene {};
    runtime().scenes().add("shopScreen", [] { return std::make_unique<Overlay>(); });
    runtime().scenes().showOverlay("shopScreen", {.isModal = true});
    runFor(50ms);
    // An overlay stands on the stack under the shared marker, not under its scene's name.
    EXPECT_THAT(stack(), ElementsAre(std::string(overlayMarker)));
    back();
    runFor(50ms);
    EXPECT_EQ(runtime().scenes().overlay(), nullptr) << "the marker's back closes the overlay";
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(PopupsTest, NotEnoughAlertSpeaksOfTheItemAndTheBalance) {
    game().wallet.addGems(3);
    game().wallet.addCoins(1250);
    EXPECT_THAT(notEnoughLines(Currency::gems, game().wallet.gems()),
                ElementsAre("You Don't Have Enough Gems (3 Gems)", "Do You Want To Buy More ",
                            "Gems From Our Shop?"));
    const auto coins = textsOf(notEnoughAlert(game(), Currency::coins));
    // The balance is written without a thousands comma here, unlike the "12,345" of a balance
    // label.
    EXPECT_TRUE(coins.contains("You Don't Have Enough Coins (1250 Coins)"));
    EXPECT_TRUE(coins.contains("Coins From Our Shop?"));
}

// No, and the back key (which the rescue waits on), put everything back as it was and go on.
class NotEnoughNoTest : public PopupsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NotEnoughNoTest, ResumesTheCountdownAndCallsAfterAlert) {
    // A popup beneath lets the last check tell one entry taken off from a stack emptied
    // altogether.
    shown(showAlert(game(), "Below", {}));
    int ticks = 0, after = 0;
    engine::Lifetime owner;
    auto countdown = runtime().scheduler().every(
        100ms, [&] { ++ticks; }, owner);
    // Paused before any time has run, so each tick counted later comes from the alert resuming it.
    countdown.pause();
    NotEnoughOptions options;
    options.countdown = countdown;
    options.afterAlert = [&] { ++after; };
    shown(notEnoughAlert(game(), Currency::gems, options));

    if (GetParam()) {
        back();
    } else {
        tap({200, 205});
        tap({200, 205});  // a second tap while it fades out does nothing
    }
    runFor(300ms);
    EXPECT_EQ(after, 1);
    EXPECT_GT(ticks, 0) << "the countdown runs again";
    EXPECT_THAT(stack(), ElementsAre("showAlert")) << "the stack holds what it held before";
}

INSTANTIATE_TEST_SUITE_P(TapOrBack, NotEnoughNoTest, ::testing::Bool());

TEST_F(PopupsTest, NotEnoughYesOpensTheShopOnTheItemsTab) {
    std::optional<Currency> tab;
    struct Shop : engine::Scene {
        // Refers to the test's own variable, so the tab can be read whatever becomes of the scene.
        std::optional<Currency>& tab;
        explicit Shop(std::optional<Currency>& t) : tab(t) {}
        void create(const engine::SceneEvent& e) override {
            if (const auto* params = e.paramsAs<ShopParams>()) tab = params->item;
        }
    };
    runtime().scenes().add(std::string(shopScreen), [&] { return std::make_unique<Shop>(tab); });
    engine::Lifetime owner;
    bool fired = false;
    // Due at 1000 ms, within the 1500 ms run below, so `fired` staying false shows that Yes
    // cancelled it.
    auto pending = runtime().scheduler().after(
        1000ms, [&] { fired = true; }, owner);
    NotEnoughOptions options;
    options.timerToCancel = pending;
    shown(notEnoughAlert(game(), Currency::gems, options));

    tap({290, 205});
    runFor(1500ms);
    EXPECT_EQ(tab, Currency::gems);
    EXPECT_EQ(game().app.retryTouch1, 4);
    EXPECT_FALSE(fired);
    EXPECT_THAT(stack(), ElementsAre(std::string(overlayMarker)));
}

TEST_F(PopupsTest, ConnectionErrorOkAndTheBackKeyBothGoOnOnce) {
    // Both rounds share one game, so the first must leave the stack empty for the second to start
    // clean.
    for (const bool byBackKey : {false, true}) {
        int ok = 0;
        shown(connectionErrorScreen(game(), [&] { ++ok; }));
        byBackKey ? back() : tap(kOk);
        runFor(50ms);
        EXPECT_EQ(ok, 1);
        EXPECT_THAT(stack(), IsEmpty());
    }
}

TEST_F(PopupsTest, QuitGameAlertFromTheTunnelMap) {
    back();
    // The map's own key handler opens this alert, so there is no reference to pass to shown(); the
    // wait lets it appear instead.
    runFor(300ms);
    ASSERT_THAT(stack(), ElementsAre("QuitGameAlert"));
    // No is on the right here and Yes on the left, the other way round from notEnoughAlert.
    tap({290, 195});  // No
    runFor(200ms);
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_FALSE(runtime().exitRequested());

    back();
    runFor(300ms);
    back();  // the back key closes it, asking nothing
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_FALSE(runtime().exitRequested());

    back();
    runFor(300ms);
    tap({200, 195});  // Yes
    EXPECT_TRUE(runtime().exitRequested());
}

TEST_F(PopupsTest, EnergyRefilledHoldsThePopupFlagUntilItsOkHasClosedIt) {
    shown(energyRefilled(game()));
    EXPECT_TRUE(game().app.popupFlag);
    tap({245, 245});
    // The OK acts with a delay: 100 ms after the tap the flag and the entry both stand, and 250 ms
    // after it both are gone.
    runFor(100ms);
    EXPECT_TRUE(game().app.popupFlag);
    EXPECT_THAT(stack(), ElementsAre("energyRefilled"));
    runFor(150ms);
    EXPECT_FALSE(game().app.popupFlag);
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(PopupsTest, TheBackdropSwallowsTapsMeantForWhatLiesBeneath) {
    int beneath = 0;
    auto& target = runtime().scenes().current()->view().add<engine::Rectangle>(480.f, 320.f);
    target.setPosition({240, 160});
    // Counts each tap that gets through and consumes it; the rectangle covers the scene, so
    // neither tap below could simply miss it.
    target.onTap = [&](const engine::TapEvent&) { return ++beneath, true; };
    shown(showAlert(game(), "Note", {}));
    // One tap near the corner and one in the middle, so both the area around the alert and the
    // alert itself have to stop them.
    tap({20, 20});
    tap({240, 140});
    EXPECT_EQ(beneath, 0);
}

TEST_F(PopupsTest, AToastDropsStaysAndGoesBeforeItsOnDoneRuns) {
    auto& root = runtime().stage().root();
    // Serves twice: as the index of the toast, added behind the children already there, and as the
    // count to return to once it has gone.
    const int before = root.numChildren();
    int done = 0;
    showPostingAlert(game(), {"You've earned 3 Gems", "for Watching Video."}, [&] {
        EXPECT_EQ(root.numChildren(), before) << "the toast has gone first";
        ++done;
    });
    // A cast to a reference throws when that child is no Group, so the test stops here rather than
    // reading the wrong object.
    auto& toast = dynamic_cast<Group&>(root.child(before));
    const auto texts = textsOf(toast);
    EXPECT_EQ(texts.at("You've earned 3 Gems"), 22);
    EXPECT_EQ(texts.at("for Watching Video."), 42);
    // Starts 60 points up and has dropped to 0 within 200 ms; the text positions above are
    // relative to the toast, so they do not change.
    EXPECT_EQ(toast.y(), -60);
    runFor(200ms);
    EXPECT_EQ(toast.y(), 0);
    runFor(1850ms);  // some 2150 ms after the call: it still shows
    EXPECT_EQ(done, 0);
    runFor(200ms);
    EXPECT_EQ(done, 1);
    // A further second, in which a repeated onDone would raise the count.
    runFor(1000ms);
    EXPECT_EQ(done, 1);
}

TEST_F(PopupsTest, AHintBannerGoesByItselfOrEarlierWhenRemoved) {
    auto& root = runtime().stage().root();
    // Held by Ref because the banners go during the test; a plain reference would dangle at the
    // last checks.
    const Ref<Group> first(showSlideInst(game(), {"Finger slid outside of game play area,"}, root));
    const Ref<Group> second(showSlideInst(game(), {"please release sling earlier to fire weapon."}, root));
    runFor(200ms);
    EXPECT_EQ(first->alpha(), 1);
    second->removeSelf();  // as the next touch on the launcher does
    // Some 4300 ms after they were shown, the first has gone by itself, and whatever was still due
    // for the second has had time to run without its banner.
    runFor(4100ms);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace gw::testing
