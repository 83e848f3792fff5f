/*
 * Feeds presses, moves, releases, keys and system events into the input layer by hand and checks
 * who hears them and in what order. A touch is offered to the objects under it from front to back
 * until one returns true, and goes to the app-wide listeners if none does; an object holding the
 * focus gets the finger's touches wherever they are. Taps are worked out from a press and its
 * release and delivered separately. Many tests collect what was heard in a list and compare it
 * with the expected sequence.
 */
#include "engine/input/input.h"

#include "engine/display/shapes.h"
#include "support/stage_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::DisplayObject;
using engine::Group;
using engine::Key;
using engine::KeyEvent;
using engine::KeyPhase;
using engine::Lifetime;
using engine::Rect;
using engine::Rectangle;
using engine::SystemEvent;
using engine::SystemEventType;
using engine::TapEvent;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vec2;

struct InputTest : ::testing::Test, engine::testing::StageFixture {
    // One entry per touch event noted, such as "front began"; a trailing * marks an event that
    // came through the focus.
    std::vector<std::string> heard;
    // Declared after heard and so destroyed before it: app-wide listeners tied to this lifetime
    // end while the list they write to still exists.
    Lifetime owner;

    // A 100-point square centred at `at` that records what it hears and answers `handles`.
    Rectangle& box(Group& parent, const std::string& name, Vec2 at, bool handles = true) {
        auto& r = parent.add<Rectangle>(100.f, 100.f);
        r.setPosition(at);
        // The name and the answer are copied, because the listener outlives this call.
        r.onTouch = [this, name, handles](TouchEvent& e) {
            heard.push_back(name + phaseName(e.phase) + (e.focused ? "*" : ""));
            return handles;
        };
        return r;
    }
    static std::string phaseName(TouchPhase p) {
        switch (p) {
            case TouchPhase::Began: return " began";
            case TouchPhase::Moved: return " moved";
            case TouchPhase::Ended: return " ended";
            case TouchPhase::Cancelled: return " cancelled";
        }
        // Reached only by a value outside the four phases; the switch has no default, so a
        // compiler can warn when a phase is added.
        return "";
    }
    void listenAppWide() {
        input.onTouch(
            [this](const TouchEvent& e) {
                heard.push_back("app" + phaseName(e.phase));
                return true;
            },
            owner);
    }
};

TEST_F(InputTest, TouchesGoFrontToBackUntilOneHandlesThemThenAppWide) {
    Group& g = stage.root().add<Group>();
    box(g, "back", {100, 100}, true);
    box(g, "middle", {110, 100}, false);
    box(g, "front", {120, 100}, false);
    listenAppWide();

    // The boxes span 50 to 150, 60 to 160 and 70 to 170 across, so x = 110 is in all three. The
    // back one handles the press, which is why the app-wide listener stays silent.
    input.touchDown(0, {110, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"front began", "middle began", "back began"}));

    heard.clear();
    // No focus was taken, so the release is sent by its own position, not to the box that handled
    // the press.
    input.touchUp(0, {300, 300});  // nothing lies there
    EXPECT_EQ(heard, (std::vector<std::string>{"app ended"}));
}

TEST_F(InputTest, HiddenTransparentAndClippedObjectsAreSkippedUnlessTheyOptIn) {
    struct Case {
        const char* what;
        // A plain function pointer is enough: the cases' lambdas capture nothing and so convert to
        // it.
        void (*setUp)(Rectangle& front, Group& holder);
        bool frontHears;
    };
    const Case cases[] = {
        {"plain", [](Rectangle&, Group&) {}, true},
        {"hidden", [](Rectangle& r, Group&) { r.setVisible(false); }, false},
        {"hidden group", [](Rectangle&, Group& g) { g.setVisible(false); }, false},
        {"barely visible", [](Rectangle& r, Group&) { r.setAlpha(0.01f); }, true},
        {"transparent", [](Rectangle& r, Group&) { r.setAlpha(0); }, false},
        {"transparent, opted in",
         [](Rectangle& r, Group&) {
             r.setAlpha(0);
             r.setHitTestableWhenTransparent(true);
         },
         true},
        {"clipped away",
         [](Rectangle&, Group& g) {
             // The clip is in the holder's own coordinates; 100,100 lies beyond its corner at
             // 50,50.
             g.setClip(Rect{0, 0, 50, 50});
         },
         false},
        {"inside the clip",
         [](Rectangle&, Group& g) {
             g.setClip(Rect{0, 0, 200, 200});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Group& area = stage.root().add<Group>();
        box(area, "back", {100, 100});
        Group& holder = area.add<Group>();
        Rectangle& front = box(holder, "front", {100, 100});
        // The case changes the box or its group first; heard is then cleared, so that its first
        // entry belongs to this case's press.
        c.setUp(front, holder);
        heard.clear();
        tap({100, 100});
        EXPECT_EQ(heard.front(), c.frontHears ? "front began" : "back began");
        area.removeSelf();
    }
}

TEST_F(InputTest, FocusKeepsATouchAndCanBeHandedOnOrGivenBack) {
    Rectangle& a = box(stage.root(), "a", {100, 100});
    box(stage.root(), "under", {300, 100});
    Rectangle* handedTo = nullptr;
    a.onTouch = [&](TouchEvent& e) {
        heard.push_back(std::string("a") + phaseName(e.phase) + (e.focused ? "*" : ""));
        // The focus starts with the next event, so the press itself is logged without the *.
        if (e.phase == TouchPhase::Began) e.setFocus(&a);
        // The null check passes the touch on just once. The new box spans 350 to 450 by 250 to
        // 350, yet hears the move at 300,110.
        if (e.phase == TouchPhase::Moved && !handedTo) {
            // Built in the middle of the touch, far from the finger.
            handedTo = &box(stage.root(), "new", {400, 300});
            e.setFocus(handedTo);
        }
        return true;
    };

    input.touchDown(0, {100, 100});
    input.touchMove(0, {300, 100});  // over "under", but "a" holds the touch
    input.touchMove(0, {300, 110});
    EXPECT_EQ(input.focus(0), handedTo);
    // Without a focus the finger is matched by position again, and 300,100 is the middle of
    // "under".
    input.setFocus(nullptr, 0);
    input.touchUp(0, {300, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"a began", "a moved*", "new moved*", "under ended"}));
}

TEST_F(InputTest, AFocusedObjectRemovedMidTouchLosesTheFocus) {
    Rectangle& a = box(stage.root(), "a", {100, 100});
    box(stage.root(), "under", {300, 100});
    // Replaces the recording handler, so the entries in heard come from "under".
    a.onTouch = [&](TouchEvent& e) {
        if (e.phase == TouchPhase::Began) e.setFocus(&a);
        if (e.phase == TouchPhase::Moved) a.removeSelf();
        return true;
    };
    input.touchDown(0, {100, 100});
    input.touchMove(0, {300, 100});
    tick();  // frees it
    // The object that held the focus is freed by now, so the finger must go by position again, to
    // "under".
    input.touchMove(0, {300, 100});
    input.touchUp(0, {300, 100});
    EXPECT_EQ(input.focus(0), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"under moved", "under ended"}));
}

TEST_F(InputTest, MultitouchOffHearsOnlyTheFirstFinger) {
    std::vector<int> fingers;
    auto& r = stage.root().add<Rectangle>(480.f, 320.f);
    r.setPosition({240, 160});
    r.onTouch = [&](TouchEvent& e) {
        if (e.phase == TouchPhase::Began) fingers.push_back(e.id);
        return true;
    };
    input.touchDown(1, {10, 10});
    input.touchDown(2, {20, 20});  // ignored to its end, even once finger 1 has gone
    input.touchUp(1, {10, 10});
    input.touchMove(2, {30, 30});
    input.touchUp(2, {30, 30});
    EXPECT_EQ(fingers, (std::vector<int>{1}));

    input.setMultitouch(true);
    fingers.clear();
    input.touchDown(1, {10, 10});
    input.touchDown(2, {20, 20});
    // The earlier fingers were both lifted, so the two counted here are the new presses.
    EXPECT_EQ(input.fingersDown(), 2);
    EXPECT_EQ(fingers, (std::vector<int>{1, 2}));
}

TEST_F(InputTest, ATapIsAReleaseNearItsPressAndQuickOnesCountUp) {
    std::vector<int> taps;
    auto& r = stage.root().add<Rectangle>(480.f, 320.f);
    r.setPosition({240, 160});
    r.onTap = [&](const TapEvent& e) {
        taps.push_back(e.numTaps);
        return true;
    };
    auto tapAt = [&](Vec2 down, Vec2 up) {
        input.touchDown(0, down);
        input.touchUp(0, up);
    };
    tapAt({100, 100}, {106, 100});  // 6 points: a tap
    runFor(200ms);
    tapAt({100, 100}, {100, 100});  // within 300 ms: counts 2
    runFor(400ms);
    tapAt({100, 100}, {100, 100});        // too late: 1 again
    // The distance is measured along the straight line: 4.3 each way gives about 6.08, past the
    // limit of 6 though neither axis is.
    tapAt({100, 100}, {104.3f, 104.3f});  // a little over 6 points: no tap
    input.touchDown(0, {100, 100});
    input.touchCancel(0, {100, 100});  // a cancelled touch never taps
    EXPECT_EQ(taps, (std::vector<int>{1, 2, 1}));
}

TEST_F(InputTest, TapsAndTouchesAreSeparateStreams) {
    auto& r = stage.root().add<Rectangle>(100.f, 100.f);
    r.setPosition({100, 100});
    bool tapped = false;
    r.onTap = [&](const TapEvent&) { return tapped = true; };
    listenAppWide();  // touches pass the tap-only object by
    tap({100, 100});
    EXPECT_TRUE(tapped);
    EXPECT_EQ(heard, (std::vector<std::string>{"app began", "app ended"}));
}

TEST_F(InputTest, ATapDiesWithThePopupThatItsReleaseClosed) {
    auto& beneath = stage.root().add<Rectangle>(100.f, 100.f);
    beneath.setPosition({100, 100});
    int beneathTaps = 0;
    // The raised count is above 0, so this counts the tap and returns true in one go.
    beneath.onTap = [&](const TapEvent&) { return ++beneathTaps > 0; };
    bool appTapped = false;
    input.onTap([&](const TapEvent&) { return appTapped = true; }, owner);

    // An OK button that closes its popup as the finger lifts.
    auto& popup = stage.root().add<Group>();
    // Lies over the middle of beneath, and its touch handler removes the popup before the tap is
    // delivered. The tap then ends there rather than falling through to beneath or to the app-wide
    // listener.
    auto& ok = popup.add<Rectangle>(40.f, 40.f);
    ok.setPosition({100, 100});
    ok.onTouch = [&](TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) popup.removeSelf();
        return true;
    };
    tap({100, 100});
    EXPECT_EQ(beneathTaps, 0);
    EXPECT_FALSE(appTapped);

    tap({100, 100});  // with the popup gone, the next tap is the button's beneath
    EXPECT_EQ(beneathTaps, 1);
}

TEST_F(InputTest, ABlockCancelsHeldTouchesAndSwallowsNewOnes) {
    Rectangle& a = box(stage.root(), "a", {100, 100});
    a.onTouch = [&](TouchEvent& e) {
        heard.push_back(std::string("a") + phaseName(e.phase));
        if (e.phase == TouchPhase::Began) e.setFocus(&a);
        return true;
    };
    int taps = 0;
    a.onTap = [&](const TapEvent&) { return ++taps > 0; };

    input.touchDown(0, {100, 100});
    {
        // Blocks input until the end of this scope. The held press turns into a single cancelled
        // event, and the release and the tap that follow leave no entry in heard and add nothing
        // to taps.
        engine::InputBlock block = input.block();
        EXPECT_TRUE(input.blocked());
        input.touchUp(0, {100, 100});
        tap({100, 100});
    }
    EXPECT_FALSE(input.blocked());
    // Input works again once the block is gone: this adds the last began and ended and the one tap
    // counted.
    tap({100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"a began", "a cancelled", "a began", "a ended"}));
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, EveryKeyListenerHearsTheKeyUntilItsOwnerEnds) {
    std::vector<std::string> keys;
    {
        // Ends with this scope, so "brief" is silent for the Enter key below while the two
        // listeners tied to owner still hear it.
        Lifetime brief;
        input.onKey(
            [&](const KeyEvent&) {
                keys.push_back("brief");
                return false;
            },
            brief);
        input.onKey(
            [&](const KeyEvent& e) {
                keys.push_back("scene");
                return e.key == Key::Back && e.phase == KeyPhase::Up;
            },
            owner);
        input.onKey(
            [&](const KeyEvent&) {
                keys.push_back("late");
                return false;
            },
            owner);
        // The result says whether a listener handled the key, but handling stops nothing: "late"
        // still hears the release of Back after "scene" has returned true. The press gives false
        // because "scene" answers only to the release.
        EXPECT_FALSE(input.key(Key::Back, KeyPhase::Down));
        EXPECT_TRUE(input.key(Key::Back, KeyPhase::Up));
    }
    EXPECT_FALSE(input.key(Key::Enter, KeyPhase::Up));
    EXPECT_EQ(keys, (std::vector<std::string>{"brief", "scene", "late", "brief", "scene", "late", "scene",
                                              "late"}));
}

TEST_F(InputTest, SystemEventsGoOutOnTheEventBus) {
    std::vector<SystemEventType> got;
    events.listen<SystemEvent>([&](const SystemEvent& e) { got.push_back(e.type); }, owner);
    input.system(SystemEventType::Suspend);
    input.system(SystemEventType::Resume);
    // Read at once, with no tick between: the events have gone out, in the order fed in, by the
    // time system returns.
    EXPECT_EQ(got, (std::vector<SystemEventType>{SystemEventType::Suspend, SystemEventType::Resume}));
}

}  // namespace
