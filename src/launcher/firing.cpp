/*
 * Turns a released pull into a flying saw and follows the shot until that saw is gone. fireArrow()
 * spends the saw, loads and pushes it, then builds the next launcher while the fired one waits
 * hidden. Spending comes before building, since buildNext() asks the same queue what comes next.
 * The frame listener set up in watch() then takes fortune bonuses, lets the camera follow and
 * hands the turn to TurnFlow at the end.
 */
#include "launcher/firing.h"

#include "core/constants.h"
#include "core/game.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "launcher/arrow_context.h"
#include "launcher/saw.h"
#include "launcher/shot_camera.h"
#include "launcher/turn_flow.h"
#include "world/attempt.h"

#include <memory>

namespace gw {

using engine::Vec2;
using namespace std::chrono_literals;

namespace {

constexpr float kForceX = 22, kForceY = 19;
constexpr int kTapHintLevel = 25;
constexpr engine::Millis kTapHintAfter = 750ms, kFortuneRearm = 50ms;
// A Skip chosen for the player starts once the saw just fired is in the world for it to sweep.
constexpr engine::Millis kChosenSkipStarts = 100ms;
constexpr engine::Millis kFingerCycle = 1500ms, kSecondFinger = 300ms, kFirstFingerAgain = 1000ms;
constexpr Vec2 kStageCentre{240, 160}, kStageSize{480, 320};

}  // namespace

// The push points against the pull: a saw that starts at (100, 150) with the holder released at
// (60, 160) gets (880, -190), to the right and up.
Vec2 launchForce(Vec2 spawn, Vec2 release) {
    return {kForceX * (spawn.x - release.x), kForceY * (spawn.y - release.y)};
}

void Firing::fireArrow(Launcher& launcher, Vec2 release) {
    Attempt& attempt = context_.attempt;
    attempt.sawLoaded = false;
    attempt.swipeFlag = false;
    attempt.giftPowerToCome = false;
    consume(launcher);

    // spawnPoint() reads where the holder is now, so the launcher must be back at rest before
    // fireArrow() is called. With the holder of an ordinary saw still at `release`, the difference
    // would be (0, 25) for every pull.
    const Vec2 at = launcher.spawnPoint();
    launcher.fireArrowFlag = true;
    Saw& saw = loadSaw(attempt, {.kind = launcher.sawType(),
                                 .added = launcher.sawAdded(),
                                 .at = at,
                                 .rotation = 0,
                                 .turn = {.rearm = [this] { turn_.rearm(); },
                                          .showWeapon = [this] { context_.showWeapon(); }}});
    if (auto* body = engine::PhysicsWorld::bodyOf(saw)) body->applyForce(launchForce(at, release));

    if (context_.setup.place.level == kTapHintLevel && context_.tapHintArmed) {
        context_.tapHintArmed = false;
        context_.after(kTapHintAfter, [this, s = engine::Ref<Saw>(saw)] { showTapHint(s); });
    }

    // The fired launcher stays, hidden, until its saw is gone; the next one takes its place now.
    engine::Ref<Launcher> fired = context_.current;
    // Emptied before buildNext(), because rebuild() removes the current launcher and the fired one
    // has to stay until the shot ends.
    context_.current.reset();
    attempt.sawLoaded = true;
    buildNext();
    launcher.setVisible(false);
    saw.toFront();  // the saw flies in front of the launcher that follows it

    watch(saw, fired);
    if (saw.sawType() == SawKind::tapDown) turn_.listenForDrop(saw);
    context_.trayChanged();
}

// A launcher with an added kind takes from that stock, any other from the level's own saws. The
// rescue check comes after the spending, so it sees the stock without this saw.
void Firing::consume(const Launcher& launcher) {
    Attempt& attempt = context_.attempt;
    if (const auto kind = launcher.sawAdded()) {
        if (context_.spendStock(*kind) == 0) stockRanOut(*kind);
    } else {
        attempt.saws.fireLevelSaw();
    }
    if (attempt.rescueScreen && context_.stock().noneUsable()) {
        if (context_.setup.hooks.pulsePauseButton) context_.setup.hooks.pulsePauseButton();
        attempt.retryAnimStarted = true;
    }
}

void Firing::stockRanOut(SawKind kind) {
    Attempt& attempt = context_.attempt;
    // While the player is being rescued the next source is chosen for them.
    const auto next = attempt.saws.stockRanOut(kind, context_.stock(), attempt.rescueScreen);
    if (next == SawKind::spike || next == SawKind::bigSaw) attempt.goalUnlockFlag = true;
    // The hook may be unset, and then a chosen Skip starts nothing here.
    if (next == SawKind::skip && context_.setup.hooks.startSkip)
        context_.after(kChosenSkipStarts, context_.setup.hooks.startSkip);
}

void Firing::buildNext() {
    Attempt& attempt = context_.attempt;
    SawQueue& saws = attempt.saws;
    // Either kind of attempt left is enough for a new launcher, but none is built once the game is
    // over or the level complete; the current launcher then stays empty.
    if ((saws.attempts() > 0 || saws.rescueAttempts() > 0) && !attempt.gameOverFlag &&
        !attempt.levelCompleteFlag) {
        const auto next = saws.nextAfterShot();
        if (next.rescueEnded) {
            attempt.retryAnimStarted = true;
            attempt.rescueScreen = true;
        }
        context_.rebuild(next.list);
        return;
    }
    if (attempt.gameOverScreen && saws.rescueAttempts() == 0) {
        // The last rescue saw has been fired.
        saws.setRescueAttempts(1);
        attempt.retryAnimStarted = true;
    }
}

void Firing::watch(Saw& saw, engine::Ref<Launcher> fired) {
    // The listener has to remove itself, but its id is known only after eachFrame() returns. The
    // shared cell lets the closure read the id that is written into it afterwards.
    auto id = std::make_shared<std::uint64_t>(0);
    // Shared so that what playAreaCheck() notes in one frame is still there in the next.
    auto flight = std::make_shared<TurnFlow::Flight>(TurnFlow::Flight{.fired = fired});
    *id = context_.eachFrame([this, id, flight, s = engine::Ref<Saw>(saw)] {
        takeFortunes();
        engine::Group* world = context_.world();
        if (s && world && s->parent() == world) camera_.follow(*s);
        // Either sign ends the shot: the saw object is gone, or it is still shown but has lost its
        // body. The return below keeps playAreaCheck() from being given such a saw.
        if (!s || !engine::PhysicsWorld::bodyOf(*s)) {
            // Removed before the turn moves on, so that shotEnded() runs once for this saw.
            context_.removeFrameListener(*id);
            turn_.shotEnded(flight->fired);
            return;
        }
        turn_.playAreaCheck(*s, *flight);
    });
    // This way out only ends the watching; it does not call shotEnded(), so whoever uses it has to
    // see to the turn.
    saw.setWatchStop([this, id] { context_.removeFrameListener(*id); });
}

// Runs every frame of a flight, so it leaves early when there is nothing to take. fortuneOpen is
// down while the bonuses are taken, which keeps a nested call from taking them twice.
void Firing::takeFortunes() {
    Attempt& attempt = context_.attempt;
    if (!context_.fortuneOpen || context_.fortuneClosed || attempt.saws.fortune().empty()) return;
    context_.fortuneOpen = false;
    // A bonus that came when no shot was left finds no next launcher: one is built for it.
    const bool noLauncher = !context_.current;
    if (attempt.saws.takeFortunes() > 0 && noLauncher && attempt.saws.attempts() > 0) {
        context_.after(kFortuneRearm, [this] {
            // Looked up again after the 50 ms, in which the world may have gone or another
            // launcher may have been built.
            if (!context_.world() || context_.current) return;
            context_.setLevelButtonsActive(true);
            context_.rebuild(context_.selectedList());
            context_.trayChanged();
        });
    }
    context_.fortuneOpen = true;
}

// Stops the physics and covers the stage until the player taps. Without a world on a parent it
// returns before pausing, since no shade would be there to resume the game.
void Firing::showTapHint(engine::Ref<Saw> saw) {
    engine::Group* world = context_.world();
    if (!world || !world->parent()) return;
    Attempt& attempt = context_.attempt;
    Game& game = context_.game;
    attempt.physics().pause();
    attempt.pauseFlag = true;

    // The hint goes beside the world, not into it, so the camera's place does not shift it. The
    // fingers go into the world, because they point at the saw.
    engine::Group& above = *world->parent();
    auto& hint = above.add<engine::Group>();
    auto& shade = hint.add<engine::Rectangle>(kStageSize.x, kStageSize.y);
    shade.setFillColor(engine::kBlack);
    shade.setAlpha(0.01f);
    shade.setPosition(kStageCentre);
    // Touches end at the shade, so the launcher beneath cannot be pulled while the hint is up.
    shade.onTouch = [](engine::TouchEvent&) { return true; };
    hint.add<engine::Image>("image/instructions/massage-box.png", Vec2{271, 84}).setPosition({330, 240});
    hint.add<engine::Image>("image/instructions/Tap-to-continue.png", Vec2{107, 18}).setPosition({330, 282});
    const engine::TextStyle style{
        .font = std::string(fontName), .size = 16, .align = engine::TextAlign::Center};
    for (auto [line, y] :
         {std::pair{"After Releasing Saw,", 225.f}, std::pair{"Tap On Screen To Drop Saw Down.", 245.f}}) {
        auto& text = hint.add<engine::Text>(line, style);
        text.setFillColor(engine::Color::rgb255(58, 18, 2));
        text.setPosition({330, y});
    }

    engine::Ref<engine::Group> fingers;
    if (saw) {
        auto& group = world->add<engine::Group>();
        // Roughly undoes the world's scale: at 0.8 the group gets 1.2, which shows the fingers at
        // 0.96 of their size.
        group.setScale(1 + (1 - world->xScale()));
        const Vec2 at = saw->position();
        auto finger = [&](const char* picture, Vec2 size) -> engine::Image& {
            auto& image = group.add<engine::Image>(picture, size);
            image.setAnchor({0, 0});
            image.setPosition(at + Vec2{10, 10});
            image.setRotation(-35);
            return image;
        };
        engine::Ref<engine::Image> first = finger("image/instructions/finger1.png", {17, 40});
        engine::Ref<engine::Image> second = finger("image/instructions/finger2.png", {18, 43});
        auto& path = group.add<engine::Image>("image/instructions/down-trajectory.png", Vec2{9, 23});
        path.setAnchor({0.5f, 0});
        path.setPosition(at + Vec2{7, 25});
        // The two fingers take turns, as a finger that taps: a cycle begins 1500 ms after they
        // appear, and every 1500 ms after that.
        auto cycle = [&group, first, second] {
            if (!first) return;
            group.after(kSecondFinger, [first, second] {
                if (first) first->setVisible(false);
                if (second) second->setVisible(true);
            });
            group.after(kFirstFingerAgain, [first, second] {
                if (first) first->setVisible(true);
                if (second) second->setVisible(false);
            });
        };
        // Counted from their appearance, the second finger has its turn from 1800 to 2500 ms, then
        // from 3300 to 4000 ms.
        group.after(kFingerCycle, [&group, cycle] {
            cycle();
            group.every(kFingerCycle, cycle);
        });
        fingers = group;
    }
    hint.toFront();

    shade.onTap = [this, &game, life = context_.watch(), hint = engine::Ref<engine::Group>(hint),
                   fingers](const engine::TapEvent&) {
        // Hidden now and gone at the next tick: the tap still has its way to what lies beneath.
        for (engine::Ref<engine::Group> shown : {hint, fingers}) {
            if (!shown) continue;
            shown->setVisible(false);
            shown->after(1ms, [shown] {
                if (shown) shown->removeSelf();
            });
        }
        // The hint can outlive the component. Up to here the closure uses only its own captures;
        // past this line it needs `this`, which is used only while the component runs.
        if (life.expired()) return false;
        Attempt& a = context_.attempt;
        a.physics().start();
        a.pauseFlag = false;
        game.playSound(Sound::tapSound);
        a.events().send(Resumed{});
        return false;  // the same tap drops a tap-down saw
    };
}

}  // namespace gw
