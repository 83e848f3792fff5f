/*
 * Drives the widgets with simulated touches on a stage and checks what they report and where they
 * end up. A touch goes in through the input object or the tap and drag helpers, the widget under
 * it answers through its style's callbacks, and the tests compare the recorded events or read the
 * widget's state back. Several tests lay a listening rectangle under the widgets, so a touch that
 * a widget lets through leaves a trace. Anything that moves by itself, such as a glide, a spring
 * back or a settling wheel, needs ticks to pass before it is checked.
 */
#include "engine/display/shapes.h"
#include "engine/widgets/activity_indicator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/picker_wheel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/switch.h"
#include "support/stage_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::Button;
using engine::ButtonEvent;
using engine::ButtonStyle;
using engine::Group;
using engine::Rectangle;
using engine::ScrollView;
using engine::ScrollViewStyle;
using engine::TapEvent;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vec2;

struct WidgetTest : ::testing::Test, engine::testing::StageFixture {
    std::vector<std::string> heard;

    // The callbacks hold their own copy of the name, so the style and the button made from it can
    // outlive the argument. They also hold the fixture, whose log they write to.
    ButtonStyle buttonStyle(const std::string& name) {
        ButtonStyle s;
        s.id = name;
        s.size = {80, 40};
        s.label = name;
        s.onPress = [this, name](const ButtonEvent&) { heard.push_back(name + " press"); };
        s.onRelease = [this, name](const ButtonEvent&) { heard.push_back(name + " release"); };
        // Logs cancellations alone, since presses and releases already come through their own
        // callbacks and would otherwise appear twice.
        s.onEvent = [this, name](const ButtonEvent& e) {
            if (e.phase == TouchPhase::Cancelled) heard.push_back(name + " cancelled");
        };
        return s;
    }
    // A full-stage square below everything that notes what falls through to it.
    void floor() {
        auto& r = stage.root().add<Rectangle>(480.f, 320.f);
        r.setPosition({240, 160});
        r.toBack();
        // Notes only the start of a touch, so one tap that falls through leaves exactly "floor"
        // and "floor tap".
        r.onTouch = [this](TouchEvent& e) {
            if (e.phase == TouchPhase::Began) heard.push_back("floor");
            return true;
        };
        r.onTap = [this](const TapEvent&) {
            heard.push_back("floor tap");
            return true;
        };
    }
};

TEST_F(WidgetTest, AButtonCountsOnlyAReleaseOnItAndCancelsAPressThatSlidesOff) {
    floor();
    auto& ok = stage.root().add<Button>(buttonStyle("ok"));
    ok.setPosition({100, 100});

    // The button is 80 by 40 around (100, 100), so it covers x 60 to 140 and y 80 to 120.
    input.touchDown(0, {100, 100});
    EXPECT_TRUE(ok.pressed());
    input.touchMove(0, {130, 110});  // still on it
    input.touchMove(0, {200, 100});  // off: cancelled
    input.touchMove(0, {100, 100});  // back on: the press is over
    input.touchUp(0, {100, 100});
    EXPECT_FALSE(ok.pressed());
    EXPECT_EQ(heard, (std::vector<std::string>{"ok press", "ok cancelled"}));

    heard.clear();
    tap({110, 105});
    EXPECT_EQ(heard, (std::vector<std::string>{"ok press", "ok release"}));  // its tap stays its own

    heard.clear();
    // A disabled button does not block what lies below it: both the touch and the tap reach the
    // floor.
    ok.setEnabled(false);
    tap({100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"floor", "floor tap"}));
}

TEST_F(WidgetTest, AButtonThatRemovesItselfOnReleaseIsSafe) {
    ButtonStyle s = buttonStyle("close");
    s.onRelease = [this](const ButtonEvent& e) {
        // The button leaves the stage while its own release is still being handled. After this the
        // handler uses only the fixture's log, never the target.
        e.target.removeSelf();
        heard.push_back("closed");
    };
    stage.root().add<Button>(s).setPosition({100, 100});
    tap({100, 100});
    tick();
    EXPECT_EQ(heard, (std::vector<std::string>{"close press", "closed"}));
}

// The pointers refer to widgets that the stage tree holds. They change with each build, and a test
// that builds twice removes the old area first.
struct ScrollTest : WidgetTest {
    Group* area = nullptr;
    ScrollView* list = nullptr;
    Button* item = nullptr;
    std::vector<engine::ScrollPhase> phases;

    // A 200 by 100 window at (100, 100) onto a column 600 points tall; a button near its top.
    void build(bool bounce = true) {
        ScrollViewStyle s;
        s.size = {200, 100};
        s.horizontalScrollDisabled = true;
        s.isBounceEnabled = bounce;
        s.listener = [this](const engine::ScrollEvent& e) { phases.push_back(e.phase); };
        area = &stage.root().add<Group>();
        list = &area->add<ScrollView>(s);
        list->setPosition({100, 100});
        // Anchored at its top left so that it hangs down from the content's origin. With 600
        // points behind a window of 100, the offset can reach 500. The button is added after it
        // and so lies on top.
        auto& column = list->content().add<Rectangle>(200.f, 600.f);
        column.setAnchor({0, 0});
        item = &list->content().add<Button>(buttonStyle("item"));
        item->setPosition({100, 50});  // on the stage at (200, 150)
    }
};

TEST_F(ScrollTest, ATapGoesToTheButtonInsideAndADragScrollsInstead) {
    build();
    tap({200, 150});
    EXPECT_EQ(heard, (std::vector<std::string>{"item press", "item release"}));
    EXPECT_EQ(list->scrollOffset(), (Vec2{0, 0}));

    heard.clear();
    input.touchDown(0, {200, 150});
    input.touchMove(0, {205, 150});  // sideways, and this view scrolls only up and down: still a press
    input.touchMove(0, {200, 145});  // within the take-over distance
    EXPECT_TRUE(item->pressed());
    // Forty points up is past the take-over distance: the view claims the touch and the button's
    // press is cancelled.
    input.touchMove(0, {200, 110});
    EXPECT_FALSE(item->pressed());
    input.touchMove(0, {200, 90});  // beyond the view: the view holds the touch
    ticks(20);                      // the finger rests, so the release flings nothing
    input.touchUp(0, {200, 90});
    EXPECT_EQ(heard, (std::vector<std::string>{"item press", "item cancelled"}));
    // The view took over at y 110 and the finger ended at 90, hence 20 and not the 60 points from
    // the first touch.
    EXPECT_FLOAT_EQ(list->scrollOffset().y, 20);  // from where the view took the touch over
    // The list was not cleared after the first tap, so it also shows that a plain tap reports no
    // scrolling.
    EXPECT_EQ(phases,
              (std::vector<engine::ScrollPhase>{engine::ScrollPhase::Began, engine::ScrollPhase::Moved,
                                                engine::ScrollPhase::Ended}));
}

TEST_F(ScrollTest, AFlickGlidesOnAndComesToRestInsideTheContent) {
    build();
    // The finger lands below the button, which ends at y 170, so no press has to be taken over and
    // all 80 points count.
    drag({200, 190}, {200, 110}, 4);  // 80 points in four ticks
    const float atRelease = list->scrollOffset().y;
    EXPECT_FLOAT_EQ(atRelease, 80);
    // No finger is down any more, so any further movement comes from the glide.
    ticks(10);
    EXPECT_GT(list->scrollOffset().y, atRelease);
    ticks(600);
    EXPECT_FALSE(list->moving());
    EXPECT_LE(list->scrollOffset().y, list->maxOffset().y);
    EXPECT_FLOAT_EQ(list->maxOffset().y, 500);

    list->scrollTo(engine::Edge::Bottom, 300ms);
    runFor(300ms);
    EXPECT_FLOAT_EQ(list->scrollOffset().y, 500);
}

TEST_F(ScrollTest, PulledPastAnEdgeItSpringsBackOrStopsThere) {
    for (const bool bounce : {true, false}) {
        SCOPED_TRACE(bounce);
        // Without this the first round's list would stay on the stage beneath the second.
        if (area) area->removeSelf();
        build(bounce);
        input.touchDown(0, {200, 110});
        tick();
        // Pulls down 80 points from the top edge: with bounce the content follows at half the
        // rate, to -40; without it the offset stays at 0.
        input.touchMove(0, {200, 190});
        EXPECT_FLOAT_EQ(list->scrollOffset().y, bounce ? -40 : 0);  // half the pull
        // The finger rests before it lifts, so the return to 0 is the spring's work and not a
        // fling's.
        ticks(20);
        input.touchUp(0, {200, 190});
        ticks(120);
        EXPECT_FLOAT_EQ(list->scrollOffset().y, 0);
        EXPECT_FALSE(list->moving());
    }
}

TEST_F(ScrollTest, ContentScrolledOutOfTheWindowTakesNoTouch) {
    floor();
    build();
    // Scrolled by 80, the button covers y 50 to 90, while the window starts at 100. The tap at 72
    // would hit it if touches were not limited to the window.
    list->scrollToPosition({0, 80}, 0ms);  // the button now stands at y 70, above the window
    tap({200, 72});
    EXPECT_EQ(heard, (std::vector<std::string>{"floor", "floor tap"}));
}

TEST_F(WidgetTest, ASliderJumpsToTheFingerAndFollowsIt) {
    std::vector<std::pair<TouchPhase, int>> reports;
    engine::SliderStyle s;
    s.length = 200;
    s.listener = [&](const engine::SliderEvent& e) { reports.emplace_back(e.phase, e.value); };
    auto& volume = stage.root().add<engine::Slider>(s);
    volume.setPosition({240, 160});  // the track runs from x 140 to 340

    // x 190 is 50 points along a track of 200, giving 25; x 300 is 160 along, giving 80. Beyond
    // the end the value stays at 100, and the release repeats it.
    input.touchDown(0, {190, 165});
    input.touchMove(0, {300, 100});  // off the track: the slider keeps the touch
    input.touchMove(0, {400, 100});  // past the end
    input.touchUp(0, {400, 100});
    EXPECT_EQ(reports, (std::vector<std::pair<TouchPhase, int>>{{TouchPhase::Began, 25},
                                                                {TouchPhase::Moved, 80},
                                                                {TouchPhase::Moved, 100},
                                                                {TouchPhase::Ended, 100}}));

    s.orientation = engine::Orientation::Vertical;
    reports.clear();
    auto& upright = stage.root().add<engine::Slider>(s);
    upright.setPosition({50, 160});  // runs from y 260 (0) up to 60 (100)
    // Vertical values grow upwards: 50 points above the lower end at 260, out of 200, is 25.
    tap({50, 210});
    EXPECT_EQ(upright.value(), 25);
}

TEST_F(WidgetTest, RadioButtonsInOneGroupAreExclusiveAndCheckBoxesFlip) {
    Group& set = stage.root().add<Group>();
    std::vector<std::string> pressed;
    engine::Switch* buttons[3];
    for (int i = 0; i < 3; ++i) {
        engine::SwitchStyle s;
        s.id = std::to_string(i);
        s.on = i == 0;
        // Captures the list by reference, so the list must outlive the taps; the style itself is
        // gone after each round of the loop.
        s.onPress = [&](engine::Switch& sw) { pressed.push_back(sw.id()); };
        buttons[i] = &set.add<engine::Switch>(s);
        buttons[i]->setPosition({50.f + 40.f * static_cast<float>(i), 50});
    }
    tap({130, 50});
    tap({130, 50});  // pressing the one that is on keeps it on
    EXPECT_FALSE(buttons[0]->isOn());
    EXPECT_FALSE(buttons[1]->isOn());
    EXPECT_TRUE(buttons[2]->isOn());
    // The callback runs on each press, even on the second one, which changes nothing.
    EXPECT_EQ(pressed, (std::vector<std::string>{"2", "2"}));

    engine::SwitchStyle c;
    c.kind = engine::SwitchKind::Checkbox;
    // Placed in the same group as the radio buttons on purpose, to show that its kind keeps it out
    // of their set.
    auto& box = set.add<engine::Switch>(c);
    box.setPosition({300, 50});
    tap({300, 50});
    EXPECT_TRUE(box.isOn());
    EXPECT_TRUE(buttons[2]->isOn());  // a check box is in no set
    tap({300, 50});
    EXPECT_FALSE(box.isOn());
}

TEST_F(WidgetTest, APickerWheelComesToRestOnAnEntryAndReadsBackItsTexts) {
    engine::PickerWheelStyle s;
    // Each column pairs its texts with the index selected at the start: 3 is "250" and 0 is
    // "0.05".
    s.columns = {{{"100", "150", "200", "250", "300", "350"}, 3}, {{"0.05", "0.1", "0.2", "0.4"}, 0}};
    s.rowHeight = 30;
    auto& picker = stage.root().add<engine::PickerWheel>(s);
    picker.setPosition({40, 10});  // 200 by 150: the middle band at y 85
    auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& v : picker.values()) out.push_back(v.text);
        return out;
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"250", "0.05"}));

    // Up by two rows and a bit, then held still so that it does not glide: it settles two rows on.
    input.touchDown(0, {190, 120});
    // x 190 lies in the second column. The finger travels from 120 to 52, which is 68 points or
    // about 2.3 rows of 30, one move per tick.
    for (int y = 115; y >= 52; y -= 7) {
        tick();
        input.touchMove(0, {190, static_cast<float>(y)});
    }
    ticks(20);
    input.touchUp(0, {190, 52});
    // Gives the wheel time to settle from the partial row onto a whole one.
    ticks(60);
    EXPECT_EQ(texts(), (std::vector<std::string>{"250", "0.2"}));
    EXPECT_EQ(picker.values()[1].index, 2);

    // An index past the end selects the last entry, and the new value can be read at once, without
    // a tick.
    picker.select(0, 99);
    EXPECT_EQ(texts().front(), "350");
}

TEST_F(WidgetTest, TheActivityIndicatorSwallowsInputWhileShown) {
    floor();
    engine::ActivityIndicator spinner(stage, input);
    spinner.show();
    // Leaves nothing in the log, not even on the floor. The single pair expected at the end comes
    // from the tap after hiding, which gets through with no tick in between.
    tap({10, 10});
    runFor(300ms);
    spinner.hide();
    tap({10, 10});
    EXPECT_EQ(heard, (std::vector<std::string>{"floor", "floor tap"}));
}

}  // namespace
