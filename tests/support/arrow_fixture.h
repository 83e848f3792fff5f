#pragma once
// The launcher component on a small world group of the real game: a background, the camera at
// the launcher side and the component built over an attempt with the tray a test asks for. Shots
// are real touches on the holder, as a finger would make them.
#include "app/app.h"
#include "engine/display/shapes.h"
#include "launcher/arrow.h"
#include "launcher/camera.h"
#include "launcher/launcher.h"
#include "launcher/saw.h"
#include "support/launcher_finger.h"
#include "support/level_fixture.h"
#include "world/level_file.h"

namespace gw::testing {

class ArrowFixture : public LevelFixture {
protected:
    LevelFile level;
    engine::Rectangle* background = nullptr;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<Arrow> arrow;
    std::vector<OutOfShots> decisions;
    std::vector<bool> buttonsActive;
    int pulses = 0, skips = 0, trayChanges = 0;

    ArrowFixture() {
        level.arrow = Placement{.position = {-400, 90}, .rotation = 0, .extra = {}};
        background = &world->add<engine::Rectangle>(960.f, 640.f);
        background->setFillColor(engine::Color::rgb255(23, 66, 88));
        world->setScale(0.55f);
        // Only the level takes touches: the menu and the first-launch screens under it are put away.
        engine::Group& root = runtime().stage().root();
        for (int i = 0; i < root.numChildren(); ++i)
            if (&root.child(i) != world) root.child(i).setVisible(false);
    }
    ~ArrowFixture() override {
        arrow.reset();
        camera.reset();
    }

    // A fresh attempt with `tray` (the extra saw included) and the component over it.
    void begin(std::vector<SawKind> tray, LevelPlace place = {.level = 7, .highestUnlockedLevel = 10}) {
        arrow.reset();
        camera.reset();
        attempt->end();
        // What the last attempt left in the world goes with it, as a level's world group does.
        for (int i = world->numChildren() - 1; i >= 0; --i)
            if (&world->child(i) != background) world->child(i).removeSelf();
        attempt = std::make_unique<Attempt>(
            game(), AttemptSetup{.world = *world, .tray = std::move(tray), .enemies = 3});
        attempt->events().listen([this](const TrayChanged&) { ++trayChanges; }, attempt->lifetime());
        world->setX(264);
        camera = std::make_unique<Camera>(*attempt, *world, *background);
        arrow = std::make_unique<Arrow>(
            ArrowSetup{.game = game(),
                       .economy = run->app.economy(),
                       .attempt = *attempt,
                       .camera = *camera,
                       .level = level,
                       .place = place,
                       .hooks = {.outOfShots = [this](OutOfShots how) { decisions.push_back(how); },
                                 .setLevelButtonsActive = [this](bool on) { buttonsActive.push_back(on); },
                                 .pulsePauseButton = [this] { ++pulses; },
                                 .startSkip = [this] { ++skips; },
                                 .setSwipes = {}}});
        arrow->rebuild(attempt->saws.levelSawList());
    }

    void touch(engine::TouchPhase phase, engine::Vec2 at) { finger.touch(phase, at); }
    // Grabs the holder, waits for the camera, pulls it `by` world points from rest and holds there.
    void grabAndPull(engine::Vec2 by) {
        ASSERT_TRUE(finger.grabAndPull(by)) << "the launcher takes no touch";
    }
    void release() { finger.release(); }
    void shoot(engine::Vec2 by) {
        grabAndPull(by);
        release();
    }
    // The saw in flight, if any.
    Saw* flyingSaw() const {
        for (int i = 0; i < world->numChildren(); ++i)
            if (auto* saw = dynamic_cast<Saw*>(&world->child(i)); saw && !saw->removed()) return saw;
        return nullptr;
    }
    // Runs until the launcher takes a touch again, or `limit` has passed.
    bool runUntilArmed() { return finger.waitForGrip(); }
    void runUntilDecided(std::chrono::milliseconds limit = 10000ms) {
        for (auto t = 0ms; t < limit && decisions.empty(); t += 16ms) tick();
    }

    LauncherFinger finger{[this]() -> engine::Runtime& { return runtime(); },
                          [this] { return arrow ? arrow->grip() : std::nullopt; }};
};

}  // namespace gw::testing
