/*
 * Checks the order in which scenes and overlays hear their handlers as they come, go and interrupt
 * each other. Probe scenes write each handler into a shared log, and a test compares the log with
 * the expected sequence. Hooks, keyed by the same text as the log entries, let a test act from
 * inside a handler. A scene that was left is destroyed at once in the sense of its handler, but
 * its object is freed only at a tick, so code still running in it stays valid.
 */
#include "engine/scenes/scene_manager.h"

#include "engine/display/shapes.h"
#include "support/stage_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::Effect;
using engine::OverlayEvent;
using engine::OverlayOptions;
using engine::Phase;
using engine::Rectangle;
using engine::Scene;
using engine::SceneEvent;
using engine::SceneOptions;
using engine::SceneSlot;
using engine::TapEvent;
using engine::TouchEvent;
using engine::Vec2;
using Log = std::vector<std::string>;

// A scene that writes each handler it hears into the log, and runs the hooks a test gives it.
struct Probe : Scene {
    Log& log;
    // Keyed by scene name and handler, such as "a show will". Held by reference, so a test may add
    // hooks after the scene was registered.
    std::map<std::string, std::function<void(Probe&)>>& hooks;
    Probe(Log& l, std::map<std::string, std::function<void(Probe&)>>& h) : log(l), hooks(h) {}
    ~Probe() override { log.push_back(name() + " freed"); }

    // Logs before running the hook, so whatever the hook sets off appears after the handler that
    // caused it.
    void hear(const std::string& what) {
        log.push_back(name() + " " + what);
        if (auto it = hooks.find(name() + " " + what); it != hooks.end()) it->second(*this);
    }
    void create(const SceneEvent& e) override {
        // Yields null when the scene was entered without an int, and then no "got" line is
        // written.
        if (const int* n = e.paramsAs<int>()) log.push_back(name() + " got " + std::to_string(*n));
        hear(e.firstEntry ? "create first" : "create");
    }
    void show(Phase p, const SceneEvent&) override { hear(p == Phase::Will ? "show will" : "show did"); }
    void hide(Phase p) override { hear(p == Phase::Will ? "hide will" : "hide did"); }
    void destroy() override { hear("destroy"); }
    void overlayBegan(const OverlayEvent& e) override { hear("began " + std::string(e.name)); }
    void overlayEnded(const OverlayEvent& e) override { hear("ended " + std::string(e.name)); }
};

// Outlives the scenes, which write into it as they are freed.
struct Recording {
    Log log;
    std::map<std::string, std::function<void(Probe&)>> hooks;
};

// Bases are built from left to right and destroyed in reverse. With Recording before the stage
// fixture, the log is still there when the fixture frees its scenes; swapping the two would let
// them write into a destroyed vector.
struct SceneTest : ::testing::Test, Recording, engine::testing::StageFixture {
    SceneTest() {
        for (const char* n : {"a", "b", "c", "over", "other"})
            scenes.add(n, [this] { return std::make_unique<Probe>(log, hooks); });
    }
    // The log from here on, without the frees (those come a tick later).
    Log take() {
        Log out;
        for (auto& l : log)
            if (l.find(" freed") == std::string::npos) out.push_back(l);
        // Drops the "freed" lines as well, so a test that wants them must read the log directly.
        log.clear();
        return out;
    }
    // A full-stage square in a scene's view that counts the presses and taps that reach it.
    static void countInput(Scene& s, int& n) {
        auto& r = s.view().add<Rectangle>(480.f, 320.f);
        r.setPosition({240, 160});
        r.onTouch = [&n](TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Began) ++n;
            return true;
        };
        r.onTap = [&n](const TapEvent&) { return ++n > 0; };
    }
};

TEST_F(SceneTest, WithoutAnEffectTheOldSceneExitsBeforeTheNewOneIsBuilt) {
    scenes.gotoScene("a", {.params = 7});
    EXPECT_EQ(take(), (Log{"a got 7", "a create first", "a show will", "a show did"}));
    scenes.gotoScene("b");
    EXPECT_EQ(take(),
              (Log{"a hide will", "a hide did", "a destroy", "b create first", "b show will", "b show did"}));
    EXPECT_EQ(scenes.sceneName(SceneSlot::Current), "b");
    // The name of the previous scene is remembered although the scene itself is already destroyed.
    EXPECT_EQ(scenes.sceneName(SceneSlot::Previous), "a");
    EXPECT_EQ(stage.sceneLayer().numChildren(), 1);  // a's view went with it
    tick();
    EXPECT_EQ(log, (Log{"a freed"}));
    log.clear();

    scenes.gotoScene("a");  // a fresh scene; its module was loaded before
    // Removing a scene makes its next entry count as the first again, which is the difference
    // between the two names checked below.
    scenes.removeScene("b");
    scenes.gotoScene("b");
    Log l = take();
    // Entries 0 to 2 are b leaving and 3 to 5 are a arriving. Then a leaves in 6 to 8, so b's
    // creation is entry 9.
    EXPECT_EQ(l[3], "a create");
    EXPECT_EQ(l[9], "b create first");
}

TEST_F(SceneTest, EveryEffectBlocksInputForItsTimeAndLeavesTheNewViewAtRest) {
    struct Case {
        Effect effect;
        // True when the old scene must be gone before the new one is built, so that their views
        // never share the layer.
        bool sequential;
    };
    const Case cases[] = {{Effect::Fade, true},        {Effect::CrossFade, false}, {Effect::SlideLeft, false},
                          {Effect::SlideRight, false}, {Effect::SlideUp, false},   {Effect::SlideDown, false},
                          {Effect::FromLeft, false},   {Effect::FromRight, false}, {Effect::FromTop, false},
                          {Effect::FromBottom, false}, {Effect::ZoomOut, false},   {Effect::ZoomIn, false}};
    scenes.gotoScene("a");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        const std::string from = scenes.sceneName(SceneSlot::Current), to = from == "a" ? "b" : "a";
        // Forgetting the target each round keeps its log entry at "create first", however often
        // the loop comes back to it.
        scenes.removeScene(to);
        take();
        scenes.gotoScene(to, {.effect = c.effect});
        EXPECT_TRUE(input.blocked());
        const Log atOnce = c.sequential ? Log{from + " hide will"}
                                        : Log{from + " hide will", to + " create first", to + " show will"};
        EXPECT_EQ(take(), atOnce);
        // No time is given, so the effect runs for its default, which these checks place between
        // 200 and 500 milliseconds.
        runFor(200ms);
        EXPECT_TRUE(input.blocked());
        EXPECT_EQ(stage.sceneLayer().numChildren(), c.sequential ? 1 : 2);
        runFor(300ms);
        EXPECT_FALSE(input.blocked());
        EXPECT_FALSE(scenes.busy());
        const Log rest = c.sequential ? Log{from + " hide did", from + " destroy", to + " create first",
                                            to + " show will", to + " show did"}
                                      : Log{from + " hide did", from + " destroy", to + " show did"};
        EXPECT_EQ(take(), rest);
        ASSERT_EQ(stage.sceneLayer().numChildren(), 1);
        const auto& view = stage.sceneLayer().child(0);
        // Slides and zooms move or scale the view on the way; it has to end exactly at its resting
        // values, not merely near them.
        EXPECT_EQ(view.position(), (Vec2{0, 0}));
        EXPECT_EQ(view.xScale(), 1);
        EXPECT_EQ(view.alpha(), 1);
    }
}

TEST_F(SceneTest, AChangeAskedForDuringAnEffectCutsItShort) {
    scenes.gotoScene("a");
    scenes.gotoScene("b", {.effect = Effect::CrossFade, .time = 1000ms});
    runFor(100ms);
    take();
    scenes.gotoScene("c");
    // The running effect is finished first, with the handlers it still owed to a and b, and only
    // then does b leave for c. So b hears "show did" directly before "hide will".
    EXPECT_EQ(take(), (Log{"a hide did", "a destroy", "b show did", "b hide will", "b hide did", "b destroy",
                           "c create first", "c show will", "c show did"}));
    EXPECT_FALSE(input.blocked());
    EXPECT_EQ(stage.sceneLayer().numChildren(), 1);
}

TEST_F(SceneTest, HandlersMayChangeSceneOrRemoveTheirViewFromAnywhere) {
    // Each hook asks for another change from inside a handler; all of it lands in order, and
    // every scene hears each of its handlers once.
    hooks["a create first"] = [this](Probe& s) {
        s.view().removeSelf();
        scenes.gotoScene("b", {.effect = Effect::Fade});
    };
    hooks["a show will"] = [this](Probe&) { scenes.gotoScene("c"); };
    // The change to c was queued earlier, so it runs first and the overlay opens over c, not over
    // b.
    hooks["b show did"] = [this](Probe&) { scenes.showOverlay("over", {.isModal = true}); };
    // The overlay still finishes opening before the change to "other" closes it, which is why "c
    // began over" has its "c ended over".
    hooks["over create first"] = [this](Probe&) { scenes.gotoScene("other"); };
    scenes.gotoScene("a");
    runFor(600ms);
    EXPECT_EQ(take(), (Log{"a create first",     "a show will",     "a show did",                      //
                           "a hide will",        "a hide did",      "a destroy",                       //
                           "b create first",     "b show will",     "b show did",                      //
                           "b hide will",        "b hide did",      "b destroy",                       //
                           "c create first",     "c show will",     "c show did",                      //
                           "over create first",  "over show will",  "c began over",  "over show did",  //
                           "over hide will",     "over hide did",   "over destroy",  "c ended over",   //
                           "c hide will",        "c hide did",      "c destroy",                       //
                           "other create first", "other show will", "other show did"}));
    EXPECT_EQ(scenes.sceneName(SceneSlot::Current), "other");
    EXPECT_EQ(scenes.sceneName(SceneSlot::Overlay), "");
    EXPECT_EQ(stage.overlayLayer().numChildren(), 0);
    tick();
}

TEST_F(SceneTest, ASceneCanBeLeftFromItsOwnButtonAndStillRunAfterwards) {
    struct Menu : Scene {
        int after = 0;
        void create(const SceneEvent&) override {
            auto& button = view().add<Rectangle>(100.f, 100.f);
            button.setPosition({100, 100});
            button.onTouch = [this](TouchEvent& e) {
                // The press is claimed too, and only the release leaves the scene, in the middle
                // of the button's own handler.
                if (e.phase != engine::TouchPhase::Ended) return true;
                scenes().gotoScene("a");
                ++after;  // the scene is destroyed by now, and still alive until the tick ends
                return true;
            };
        }
    };
    scenes.add("menu", [] { return std::make_unique<Menu>(); });
    scenes.gotoScene("menu");
    // The tap lands on what lay under the finger, not on the scene the release opened.
    int reached = 0;
    // The new scene fills the stage with a counting square, so any part of the tap passed on to it
    // would show up in the count.
    hooks["a create first"] = [&](Probe& s) { countInput(s, reached); };
    tap({100, 100});
    EXPECT_EQ(scenes.sceneName(SceneSlot::Current), "a");
    EXPECT_EQ(reached, 0);
    tick();
}

TEST_F(SceneTest, OneOverlayAtATimeAndAModalOneSwallowsWhatLiesBelow) {
    int below = 0;
    hooks["a create first"] = [&](Probe& s) { countInput(s, below); };
    scenes.gotoScene("a");
    scenes.showOverlay("over", {.effect = Effect::FromBottom});
    // An overlay's effect blocks input just as a scene's does.
    EXPECT_TRUE(input.blocked());
    runFor(500ms);
    EXPECT_EQ(take(), (Log{"a create first", "a show will", "a show did", "over create first",
                           "over show will", "a began over", "over show did"}));
    tap({100, 100});
    EXPECT_EQ(below, 2);  // not modal: touch and tap reach the scene

    // The overlay already open is taken down completely, through "ended", before the next one is
    // created.
    scenes.showOverlay("other", {.isModal = true});
    EXPECT_EQ(take(), (Log{"over hide will", "over hide did", "over destroy", "a ended over",
                           "other create first", "other show will", "a began other", "other show did"}));
    EXPECT_EQ(scenes.sceneName(SceneSlot::Overlay), "other");
    tap({100, 100});
    // The count stays at 2: the modal overlay kept both the touch and the tap from the scene.
    EXPECT_EQ(below, 2);

    scenes.hideOverlay(Effect::Fade, 200ms);
    runFor(100ms);
    // Halfway through the 200 milliseconds only "hide will" has been heard; the rest, and the
    // scene's "ended", wait for the effect to finish.
    EXPECT_EQ(take(), (Log{"other hide will"}));
    runFor(100ms);
    EXPECT_EQ(take(), (Log{"other hide did", "other destroy", "a ended other"}));
    EXPECT_EQ(stage.overlayLayer().numChildren(), 0);
    tap({100, 100});
    // With the overlay gone, one more press adds its 2 again.
    EXPECT_EQ(below, 4);
}

TEST_F(SceneTest, GoingToASceneClosesTheOverlayAtOnce) {
    scenes.gotoScene("a");
    scenes.showOverlay("over", {.isModal = true});
    take();
    // The effect belongs to the change of scene alone: the overlay is gone before a hears "hide
    // will", with no time passing.
    scenes.gotoScene("b", {.effect = Effect::CrossFade});
    EXPECT_EQ(take(), (Log{"over hide will", "over hide did", "over destroy", "a ended over", "a hide will",
                           "b create first", "b show will"}));
    runFor(500ms);
}

TEST_F(SceneTest, RemovingHiddenScenesSparesTheOnesShowing) {
    for (const char* n : {"a", "b", "c"}) scenes.gotoScene(n);
    scenes.showOverlay("over");
    // At this point c and the overlay are showing, so only a and b are forgotten and get a first
    // entry again.
    scenes.removeHidden();
    take();
    for (const char* n : {"a", "b", "c"}) scenes.gotoScene(n);
    scenes.showOverlay("over");
    Log l = take();
    EXPECT_NE(std::find(l.begin(), l.end(), "a create first"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "b create first"), l.end());
    // Here c is created anew but not for the first time, since it was showing during the removal.
    // The log is searched rather than indexed because the order of the rest does not matter.
    EXPECT_NE(std::find(l.begin(), l.end(), "c create"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "over create"), l.end());
}

}  // namespace
