/*
 * Turns a drag on the launcher's holder into a shot or a cancelled pull. wire() sends the touches
 * of the holder and the touch area to touch(), which hands them to began(), moved() or ended()
 * when the launcher is ready. One finger on one launcher owns an aim: began() sets aiming_ and
 * touchId_ together, and both ways out, cancel() and fire(), clear aiming_ through letGo().
 * aimValues() serves the preview and the release check alike, so both work from the same pull.
 */
#include "launcher/aim.h"

#include "core/alerts.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "core/toasts.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/display/shapes.h"
#include "engine/input/input.h"
#include "launcher/arrow_context.h"
#include "launcher/camera.h"
#include "launcher/energy_point.h"
#include "launcher/firing.h"
#include "world/attempt.h"

#include <algorithm>

namespace gw {

using engine::Vec2;
using namespace std::chrono_literals;

namespace {

constexpr int kSlingChannel = 31;
constexpr engine::Millis kPanToLauncher = 400ms, kNoteFadeIn = 500ms;
constexpr float kAimingHalfWidth = 478, kAimingHalfHeight = 290;
constexpr float kWindowLow = -10, kWindowHigh = 80;
constexpr float kHolderCentre = 25;  // below the holder's top
constexpr float kSpeedPerPoint = 0.65f;
constexpr float kPreviewStep = 0.3f, kPreviewMultiplier = 2;
constexpr std::size_t kPreviewDots = 9;
constexpr int kPowersGoalTarget = 5;
const std::vector<std::string> kSlideOutLines{"Finger slid outside of game play area,",
                                              "please release sling earlier to fire weapon."};

// The tilt of each layout, which bends the preview.
constexpr float layoutTilt(int layout) {
    return layout == 1 ? 15.f : layout == 2 ? 30.f : 0.f;
}

}  // namespace

// Bends the preview only; the angle that decides the shot stays as measured. With a tilt of 30, an
// angle of 30 keeps 30, 15 gives 0, 0 gives -30 and -5 gives -35, so the two branches meet at 0
// without a jump. Above the tilt nothing changes.
AimValues aimValues(Vec2 holder, Vec2 rest, int layout) {
    AimValues aim;
    aim.angle = -engine::angleBetween(holder, rest);
    aim.previewAngle = aim.angle;
    if (const float tilt = layoutTilt(layout); tilt > 0) {
        if (aim.angle > 0 && aim.angle <= tilt)
            aim.previewAngle = 2 * aim.angle - tilt;
        else if (aim.angle <= 0)
            aim.previewAngle = aim.angle - tilt;
    }
    aim.launch = holder + Vec2{0, kHolderCentre};
    // The distance runs to the holder's centre, not its top, so a holder at rest already gives
    // 0.65 * 25 = 16.25. Pulled 100 straight to the left, it gives about 67.
    aim.speed = kSpeedPerPoint * engine::distance(rest, aim.launch);
    return aim;
}

bool insideAimingArea(Vec2 p) {
    return p.x > -kAimingHalfWidth && p.x < kAimingHalfWidth && p.y > -kAimingHalfHeight &&
           p.y < kAimingHalfHeight;
}

bool insideFiringWindow(float angle) {
    return angle > kWindowLow && angle < kWindowHigh;
}

void Aim::wire(Launcher& launcher) {
    // The handler keeps a Ref and not a plain reference, so a touch that comes after the launcher
    // is gone is answered with false.
    auto handler = [this, target = engine::Ref<Launcher>(launcher)](engine::TouchEvent& e) {
        return target ? touch(*target, e) : false;
    };
    launcher.holder().onTouch = handler;
    launcher.touchArea().onTouch = handler;
}

bool Aim::touch(Launcher& launcher, engine::TouchEvent& e) {
    Attempt& attempt = context_.attempt;
    engine::Group* world = context_.world();
    const bool holding = aiming_.get() == &launcher && e.id == touchId_;
    if (!world || attempt.arrowActive || !launcher.sawPicture().isVisible()) {
        // The launcher stopped taking touches during an aim: the finger's lift puts it back.
        const bool lifted = e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled;
        if (holding && lifted) {
            context_.game.stopSound(kSlingChannel);
            cancel(launcher, &e);
        }
        return true;
    }
    if (context_.banner) context_.banner->removeSelf();
    const Vec2 at = world->contentToLocal(e.position);
    switch (e.phase) {
        case engine::TouchPhase::Began:
            if (!aiming_) began(launcher, e);
            break;
        case engine::TouchPhase::Moved:
            if (holding) moved(launcher, e, at);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (holding) ended(launcher, e, at);
            break;
    }
    return true;
}

void Aim::began(Launcher& launcher, const engine::TouchEvent& e) {
    Game& game = context_.game;
    Attempt& attempt = context_.attempt;
    game.playSound(Sound::slingStretchSound, {.loops = 0, .channel = kSlingChannel});
    game.runtime.input().setMultitouch(false);
    shotsAtStart_ = attempt.saws.attempts();
    attempt.focusFlag = true;
    attempt.swipeFlag = true;
    context_.camera.panToLeftEdge(kPanToLauncher);
    // The rest point must be read before the first follow() moves the holder, as angle and speed
    // are measured from it.
    rest_ = launcher.holder().position();
    aiming_ = launcher;
    touchId_ = e.id;
    e.setFocus(&launcher.holder());
}

void Aim::moved(Launcher& launcher, const engine::TouchEvent& e, Vec2 at) {
    launcher.follow(at);
    if (!insideAimingArea(at)) {
        slideOutNote();
        cancel(launcher, &e);
        return;
    }
    drawPreview(aimValues(launcher.holder().position(), rest_, launcher.layout()));
}

void Aim::ended(Launcher& launcher, const engine::TouchEvent& e, Vec2 at) {
    context_.game.stopSound(kSlingChannel);
    // A release does not call follow(), so the angle is that of the last move. The window leaves
    // out its ends: -10 and 80 cancel, 79.9 may fire.
    const float angle = aimValues(launcher.holder().position(), rest_, launcher.layout()).angle;
    engine::log("angle {}", angle);
    if (!insideFiringWindow(angle)) return cancel(launcher, &e);
    if (!insideAimingArea(at)) {
        slideOutNote();
        return cancel(launcher, &e);
    }
    // A level saw fires only while one is left: the count of shots never goes below 0.
    if (!launcher.sawAdded() && context_.attempt.saws.attempts() <= 0) return cancel(launcher, &e);
    fire(launcher, e);
}

// Multitouch, off since began(), comes back here, so each way out of an aim has to pass through.
// When no event is at hand, as in releaseFocus(), the focus is released by the stored touch id.
void Aim::letGo(const engine::TouchEvent* e) {
    context_.game.runtime.input().setMultitouch(true);
    if (e)
        e->setFocus(nullptr);
    else
        context_.game.runtime.input().setFocus(nullptr, touchId_);
    aiming_.reset();
}

// The preview is hidden and not removed; the next drawPreview() replaces it.
void Aim::cancel(Launcher& launcher, const engine::TouchEvent* e) {
    if (context_.preview) context_.preview->setVisible(false);
    letGo(e);
    launcher.backToRest();
}

void Aim::releaseFocus() {
    if (Launcher* launcher = aiming_.get()) cancel(*launcher, nullptr);
}

void Aim::fire(Launcher& launcher, const engine::TouchEvent& e) {
    Game& game = context_.game;
    Attempt& attempt = context_.attempt;
    // Powers bought in the level are no longer refunded once a shot is out.
    game.refunds.BackCoins = 0;
    game.refunds.BackGems = 0;
    attempt.focusFlag = false;
    ++attempt.shotsFired;
    attempt.kills.newShot();
    // Not cancel(): that would put the sling back to rest before its release position is read
    // below.
    letGo(&e);

    if ((launcher.sawType() == SawKind::bigSaw || launcher.sawType() == SawKind::spike) &&
        attempt.goalUnlockFlag)
        attempt.countGoal(&GoalData::use5PowersCount, kPowersGoalTarget, Goal::powersUsed);
    // Cleared after every shot, whatever the saw, so a later big saw or spike counts only if the
    // flag has been set again.
    attempt.goalUnlockFlag = false;
    takeEnergyPoint(attempt, context_.setup.economy, context_.setup.place);

    // The last shot keeps the retry and pause buttons for the out-of-shots decision.
    const int last = attempt.saws.selected() ? 0 : 1;
    if (shotsAtStart_ == last && attempt.saws.rescueAttempts() == 1 && !attempt.gameOverScreen) {
        context_.setLevelButtonsActive(false);
    }

    const Vec2 release = launcher.holder().position();
    launcher.restForShot();
    // Without handlers the fired launcher cannot start another aim; the next one built gets its
    // own in wire().
    launcher.holder().onTouch = nullptr;
    launcher.touchArea().onTouch = nullptr;
    launcher.relax();
    firing_.fireArrow(launcher, release);
    if (context_.current) context_.current->sawPicture().setVisible(false);
}

// The first slide-out pauses the attempt behind an alert, and the saved flag turns later ones into
// a banner. The alert may close after the attempt is gone, so the callback checks the watch before
// it writes pauseFlag.
void Aim::slideOutNote() {
    Game& game = context_.game;
    if (!game.saves.gameData->instForSlideShown.value_or(false)) {
        context_.attempt.pauseFlag = true;
        auto closed = [life = context_.attempt.lifetime().watch(), &attempt = context_.attempt] {
            if (!life.expired()) attempt.pauseFlag = false;
        };
        popIn(showAlert(game, "Note", kSlideOutLines, AlertKind::resumePlay, closed), kNoteFadeIn);
        game.saves.gameData.edit().instForSlideShown = true;
        return;
    }
    if (engine::Group* world = context_.world(); world && world->parent())
        context_.banner = showSlideInst(game, kSlideOutLines, *world->parent());
}

void Aim::drawPreview(const AimValues& aim) {
    engine::Group* world = context_.world();
    if (!world) return;
    if (context_.preview) context_.preview->removeSelf();
    auto& dots = world->add<engine::Group>();
    const auto points =
        context_.trajectory
            .calcTrajectoryPoints(aim.speed, aim.previewAngle, kPreviewStep, kPreviewMultiplier)
            .points;
    // At most 9 dots: 4 points give 4, while 9, 10 or more give 9.
    const std::size_t count = points.size() < 10 ? points.size() : kPreviewDots;
    const float spacing = points.size() > 1
                              ? distancePoints(Vec2{points[0].x, points[0].y}, Vec2{points[1].x, points[1].y})
                              : 0;
    const DotColour colour = previewColour(spacing);
    for (std::size_t n = 1; n <= count; ++n) {
        const TrajectoryPoint& p = points[n - 1];
        auto& dot = dots.add<engine::Circle>(n % 3 == 0 ? 6.f : 4.f);
        dot.setFillColor(colour.fill);
        dot.setStrokeColor(colour.outline);
        dot.setStrokeWidth(1);
        // y is negated because the trajectory counts upwards and the display downwards.
        dot.setPosition(aim.launch + Vec2{p.x, -p.y});
    }
    dots.toFront();
    context_.preview = dots;
}

}  // namespace gw
