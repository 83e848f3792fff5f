/*
 * Joins the parts of the launcher component and passes calls on to the context, the camera, the
 * turn flow or the aim. The constructor hooks the aim into the context and then builds the first
 * launcher; later rebuilds wire theirs through the same hook. stop() ends a running aim and then
 * the context, and the destructor calls it too.
 */
#include "launcher/arrow.h"

#include "engine/display/group.h"
#include "launcher/aim.h"
#include "launcher/arrow_context.h"
#include "launcher/camera.h"
#include "launcher/firing.h"
#include "launcher/saw.h"
#include "launcher/shot_camera.h"
#include "launcher/turn_flow.h"
#include "world/attempt.h"

namespace gw {

namespace {

// Whether a finger put down at a stage point would reach the launcher before anything in front of
// it (a popup, an ad) takes it.
bool firstToBeTouched(const Launcher& launcher, engine::Vec2 stagePoint) {
    // Searching from the topmost ancestor brings in what lies outside the world, such as a popup.
    // The first hit with input handlers decides.
    const engine::DisplayObject* root = &launcher;
    while (root->parent()) root = root->parent();
    for (const engine::DisplayObject* hit : engine::objectsAt(*root, stagePoint)) {
        if (!hit->hasInputHandlers()) continue;
        return hit == &launcher.holder() || hit == &launcher.touchArea();
    }
    return false;
}

}  // namespace

// The order of the members matters: they are built as declared and take references to earlier
// ones, so moving one up could hand it an object not yet built. Destruction runs the other way
// round.
struct Arrow::Parts {
    explicit Parts(ArrowSetup setup)
        : context(std::move(setup)),
          camera(context),
          turn(context, camera),
          firing(context, turn, camera),
          aim(context, firing) {}

    ArrowContext context;
    ShotCamera camera;
    TurnFlow turn;
    Firing firing;
    Aim aim;
};

Arrow::Arrow(ArrowSetup setup) : parts_(std::make_unique<Parts>(std::move(setup))) {
    ArrowContext& context = parts_->context;
    // Both hooks are set before the rebuild below, or the first launcher would get no touch
    // handlers.
    context.onBuilt = [this](Launcher& launcher) { parts_->aim.wire(launcher); };
    context.releaseFocus = [this] { parts_->aim.releaseFocus(); };
    Attempt& attempt = context.attempt;
    attempt.events().listen(
        [&attempt, life = context.watch()](const AddTouch&) {
            if (!life.expired()) attempt.arrowActive = false;
        },
        attempt.lifetime());
    context.rebuild(context.selectedList());
}

Arrow::~Arrow() {
    stop();
}

void Arrow::rebuild(LauncherList list) {
    // The context's rebuild removes the old launcher before it looks for a world, so after stop()
    // it would take one away and build none.
    if (!parts_->context.stopped()) parts_->context.rebuild(list);
}

void Arrow::hideCurrent() {
    if (Launcher* launcher = current()) launcher->setVisible(false);
}

void Arrow::showSawDisplay() {
    parts_->context.showWeapon();
}

bool Arrow::hasLauncher() const {
    return current() != nullptr;
}

Launcher* Arrow::current() const {
    return parts_->context.current.get();
}

bool Arrow::aiming() const {
    return parts_->aim.aimingNow();
}

bool Arrow::somethingMoves() const {
    return parts_->camera.somethingMoves();
}

bool Arrow::turnTimerRunning() const {
    return parts_->turn.turnTimerRunning();
}

void Arrow::pauseTurnTimer() {
    parts_->turn.pauseTurnTimer();
}

void Arrow::resumeTurnTimer() {
    parts_->turn.resumeTurnTimer();
}

void Arrow::removeHint() {
    engine::Ref<engine::DisplayObject>& banner = parts_->context.banner;
    if (banner) banner->removeSelf();
    banner.reset();
}

std::optional<engine::LauncherGrip> Arrow::grip() const {
    const ArrowContext& context = parts_->context;
    engine::Group* world = context.world();
    Launcher* launcher = current();
    if (!world || !launcher || context.camera.panning() || !world->isShown()) return std::nullopt;
    // During an aim these checks are skipped, since the finger already holds the sling.
    if (!aiming() &&
        (context.attempt.arrowActive || !launcher->isShown() || !launcher->sawPicture().isShown()))
        return std::nullopt;
    // Where a finger puts the holder at rest now: the holder follows the finger's point in the world,
    // so while an aim is on and the camera has come to the launcher, this has moved with the world.
    const engine::Vec2 holder = world->localToContent(launcher->fingerFor(launcher->restPoint()));
    if (!aiming() && !firstToBeTouched(*launcher, holder)) return std::nullopt;
    return engine::LauncherGrip{.holder = holder, .stagePointsPerWorldPoint = world->xScale()};
}

void Arrow::stop() {
    if (parts_->context.stopped()) return;
    // Released first, so that cancel() works on a context still running. A second stop() has
    // already returned above.
    parts_->aim.releaseFocus();
    parts_->context.stop();
}

}  // namespace gw
