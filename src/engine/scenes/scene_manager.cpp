/*
 * Turns requests to go to a scene, or to show or hide an overlay, into lists of steps and runs
 * them one change at a time. A request is queued, planned once the change before it is through,
 * and run until it ends or reaches a wait; the wait's timer or a newer request then takes it
 * further. The steps share the Change they belong to, and check that a scene is still alive before
 * calling its handlers. An exited scene is parked in retired_ and freed later.
 */
#include "engine/scenes/scene_manager.h"

#include "engine/base/log.h"
#include "engine/scenes/effects.h"
#include "engine/scenes/stage.h"

namespace engine {

// A scene that has been entered, until it is freed.
struct SceneManager::Live {
    std::string name;
    std::unique_ptr<Scene> scene;
    Ref<Group> view;
    Ref<DisplayObject> blocker;  // a modal overlay's
    bool firstEntry = false;
    // Set before the destroy handler runs, so steps that still hold this entry pass over it.
    bool destroyed = false;
};

// One change of scene or overlay, as a list of steps. A step with a wait lets an effect play.
struct SceneManager::Change {
    struct Step {
        std::function<void()> action;
        Millis wait{};
    };
    // A view in motion and the pose it must end at, kept so that settle can finish the effect
    // early.
    struct Motion {
        std::shared_ptr<Live> live;
        ViewPose end;
    };
    std::vector<Step> steps;
    // Index of the step to run next; a change parked on a wait picks up from here.
    std::size_t next = 0;
    std::string name;
    Effect effect = Effect::None;
    Millis time{};
    bool modal = false;
    std::any params;
    // Null until the enter step has run, and still null if the factory built nothing. Steps
    // therefore read it through the Change when they run, not when they are planned.
    std::shared_ptr<Live> incoming;
    std::vector<Motion> moving;
    InputBlock block;
    TimerHandle timer;
    // waiting: parked on an effect. timerDone: that effect's time is up. rushing: another request
    // is queued, so the remaining waits are skipped; it is not cleared again for this change.
    bool waiting = false, timerDone = false, rushing = false;

    bool animated() const { return effect != Effect::None && time > Millis::zero(); }
    void then(std::function<void()> fn) { steps.push_back({std::move(fn), {}}); }
    void wait(Millis t) { steps.push_back({{}, t}); }
};

SceneManager::SceneManager(Stage& stage, Input& input) : stage_(stage), input_(input) {
    // Freed a tick after their exit, when no handler of theirs can still be running.
    stage_.context().scheduler.eachFrame([this] { retired_.clear(); }, lifetime_);
}

SceneManager::~SceneManager() {
    lifetime_.end();
}

void SceneManager::add(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

bool SceneManager::has(std::string_view name) const {
    return factories_.contains(std::string(name));
}

// Unless a change's steps are running at this moment, this starts at once: create and the first
// show phase can run before it returns. Called from a handler during a change, it only queues.
void SceneManager::gotoScene(std::string_view name, SceneOptions o) {
    request({Request::Kind::Goto, std::string(name), o.effect, o.time, false, std::move(o.params)});
}

void SceneManager::showOverlay(std::string_view name, OverlayOptions o) {
    request(
        {Request::Kind::ShowOverlay, std::string(name), o.effect, o.time, o.isModal, std::move(o.params)});
}

void SceneManager::hideOverlay(Effect effect, Millis time) {
    request({Request::Kind::HideOverlay, {}, effect, time, false, {}});
}

std::string SceneManager::sceneName(SceneSlot slot) const {
    switch (slot) {
        case SceneSlot::Current: return current_ ? current_->name : std::string();
        case SceneSlot::Overlay: return overlay_ ? overlay_->name : std::string();
        case SceneSlot::Previous: return previous_;
    }
    return {};
}

Scene* SceneManager::current() const {
    return current_ ? current_->scene.get() : nullptr;
}
Scene* SceneManager::overlay() const {
    return overlay_ ? overlay_->scene.get() : nullptr;
}
bool SceneManager::busy() const {
    return change_ != nullptr || !pending_.empty();
}

// Forgets only that the scene has been entered, so its next entry counts as a first one. A scene
// now on the stage stays there.
void SceneManager::removeScene(std::string_view name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) loaded_.erase(it);
}

void SceneManager::removeHidden() {
    std::erase_if(loaded_, [this](const std::string& n) {
        return !(current_ && current_->name == n) && !(overlay_ && overlay_->name == n);
    });
}

// Drops queued and half-done changes without running their remaining steps, then takes down the
// overlay before the scene under it. There is no wait for the next frame: retired scenes are freed
// here.
void SceneManager::closeAll() {
    pending_.clear();
    change_.reset();
    // The list copies both pointers, so exit can reset overlay_ and current_ while the loop is
    // still using them.
    for (const auto& live : {overlay_, current_}) {
        if (!alive(live)) continue;
        live->scene->hide(Phase::Will);
        exit(live);
    }
    retired_.clear();
}

void SceneManager::request(Request r) {
    // A hide request carries no name. For the others, unknown names stop here, since enter looks
    // the factory up with at(), which throws when there is none.
    if (r.kind != Request::Kind::HideOverlay && !has(r.name)) {
        log("no scene is called \"{}\"", r.name);
        return;
    }
    pending_.push_back(std::move(r));
    pump();
}

// Runs changes one after the other. A request made by a handler while steps run is queued here
// and taken up once the running change is through; it cuts that change's effects short.
void SceneManager::pump() {
    // A handler that asks for a change gets here while the outer loop is still running its step;
    // that loop finds the queued request by itself.
    if (pumping_) return;
    pumping_ = true;
    while (true) {
        if (change_) {
            // Lets runSteps go past a wait whose timer has not fired yet.
            if (!pending_.empty()) change_->rushing = true;
            // False means parked on a wait. The change is kept, and the timer or the next request
            // calls pump again.
            if (!runSteps(*change_)) break;
            change_.reset();
            continue;
        }
        if (pending_.empty()) break;
        Request r = std::move(pending_.front());
        pending_.pop_front();
        // Planned only now because planning reads current_ and overlay_, which the change before
        // may have replaced.
        change_ = plan(std::move(r));
    }
    pumping_ = false;
}

bool SceneManager::runSteps(Change& c) {
    if (c.waiting) {
        if (!c.timerDone && !c.rushing) return false;
        // When rushing, the timer may still be pending and must not fire into a later change.
        c.timer.cancel();
        c.waiting = false;
        settle(c);
    }
    while (c.next < c.steps.size()) {
        Change::Step& step = c.steps[c.next++];
        if (step.wait > Millis::zero()) {
            // The step before has just started an effect; it is ended on the spot. A rushed Fade,
            // for example, puts the old view at alpha 0 and goes straight on to its exit.
            if (c.rushing) {
                settle(c);
                continue;
            }
            c.waiting = true;
            c.timerDone = false;
            // Input stays blocked while the effect plays, until settle releases it.
            c.block = input_.block();
            c.timer = stage_.context().scheduler.after(
                step.wait,
                [this] {
                    if (change_) change_->timerDone = true;
                    pump();
                },
                lifetime_);
            return false;
        }
        step.action();
        // The handler just called may have asked for another change; the waits still ahead are
        // then skipped.
        if (!pending_.empty()) c.rushing = true;
    }
    return true;
}

// Ends the running effect where it would have ended.
void SceneManager::settle(Change& c) {
    for (const Change::Motion& m : c.moving) {
        if (Group* view = m.live->view.get()) {
            // Cancelled first, or the transition would go on moving the view away from the pose
            // set next.
            stage_.context().transitions.cancelFor(*view);
            place(*view, m.end, stage_.size());
        }
    }
    // Emptied so that the second half of a sequential effect does not settle the views of the
    // first.
    c.moving.clear();
    c.block.release();
}

std::unique_ptr<SceneManager::Change> SceneManager::plan(Request r) {
    // The steps keep references to this Change, so it lives on the heap, where handing over the
    // pointer does not move it.
    auto c = std::make_unique<Change>();
    c->name = std::move(r.name);
    c->effect = r.effect;
    c->time = r.time;
    c->modal = r.modal;
    c->params = std::move(r.params);
    switch (r.kind) {
        case Request::Kind::Goto:
            // Closed without an effect, as the requested one belongs to what is coming in.
            planOverlayClose(*c, false);
            planGoto(*c);
            break;
        case Request::Kind::ShowOverlay:
            planOverlayClose(*c, false);
            planShowOverlay(*c);
            break;
        case Request::Kind::HideOverlay: planOverlayClose(*c, c->animated()); break;
    }
    return c;
}

void SceneManager::planOverlayClose(Change& c, bool animated) {
    auto ov = overlay_;
    auto parent = current_;
    // With no overlay no steps are added, so hiding nothing does nothing.
    if (!ov) return;
    c.then([ov] {
        if (alive(ov)) ov->scene->hide(Phase::Will);
    });
    if (animated) {
        c.then(
            [this, &c, ov] { animate(c, ov, ViewPose{}, overlayExitPose(c.effect, stage_.size()), c.time); });
        c.wait(c.time);
    }
    c.then([this, ov] { exit(ov); });
    // Comes after exit, so the parent already finds overlay() empty. In a goto it hears this
    // before its own hide.
    c.then([ov, parent] {
        if (alive(parent)) parent->scene->overlayEnded(OverlayEvent{ov->name});
    });
}

void SceneManager::planGoto(Change& c) {
    auto old = current_;
    const EffectMotion m = motionOf(c.effect, stage_.size());
    const bool animated = c.animated();
    // With no old scene there is nothing to overlap, so any effect takes the sequential path.
    const bool sequential = !old || m.sequential;
    auto hideWill = [old] {
        if (alive(old)) old->scene->hide(Phase::Will);
    };
    auto exitOld = [this, old] { exit(old); };
    auto enterNew = [this, &c] { c.incoming = enter(c, false); };
    auto showWill = [&c] {
        if (alive(c.incoming))
            c.incoming->scene->show(Phase::Will, SceneEvent{c.params, c.incoming->firstEntry});
    };
    auto showDid = [&c] {
        if (alive(c.incoming))
            c.incoming->scene->show(Phase::Did, SceneEvent{c.params, c.incoming->firstEntry});
    };

    if (old) c.then(hideWill);
    if (!animated) {
        if (old) c.then(exitOld);
        c.then(enterNew);
        c.then(showWill);
        c.then(showDid);
        return;
    }
    if (sequential) {
        // With no scene to leave, the new one takes the whole time to come in.
        const Millis in = old ? c.time / 2 : c.time;
        if (old) {
            // Taken as the remainder, so the two parts add up to the whole time: 500 ms gives 250
            // out and 250 in.
            const Millis out = c.time - in;
            c.then([this, &c, old, m, out] { animate(c, old, ViewPose{}, m.outgoingTo, out); });
            c.wait(out);
            c.then(exitOld);
        }
        c.then(enterNew);
        c.then(showWill);
        c.then([this, &c, m, in] { animate(c, c.incoming, m.incomingFrom, ViewPose{}, in); });
        c.wait(in);
        c.then(showDid);
        return;
    }
    // Here both scenes exist side by side: the new one is created and becomes current_ before the
    // old one hears its last hide and destroy.
    c.then(enterNew);
    c.then(showWill);
    c.then([this, &c, old, m] {
        // The new view was added later and would otherwise cover the old one.
        if (m.outgoingOnTop && alive(old) && old->view) old->view->toFront();
        animate(c, c.incoming, m.incomingFrom, ViewPose{}, c.time);
        animate(c, old, ViewPose{}, m.outgoingTo, c.time);
    });
    c.wait(c.time);
    // Runs before the last show, as on the other paths, so the new scene then finds the old one
    // gone and its name under Previous.
    c.then(exitOld);
    c.then(showDid);
}

void SceneManager::planShowOverlay(Change& c) {
    auto parent = current_;
    c.then([this, &c] { c.incoming = enter(c, true); });
    c.then([&c] {
        if (alive(c.incoming))
            c.incoming->scene->show(Phase::Will, SceneEvent{c.params, c.incoming->firstEntry});
    });
    // The parent hears of the overlay before its effect plays; with no scene below, the step does
    // nothing.
    c.then([&c, parent] {
        if (alive(parent) && alive(c.incoming)) parent->scene->overlayBegan(OverlayEvent{c.incoming->name});
    });
    if (c.animated()) {
        c.then([this, &c] {
            animate(c, c.incoming, motionOf(c.effect, stage_.size()).incomingFrom, ViewPose{}, c.time);
        });
        c.wait(c.time);
    }
    c.then([&c] {
        if (alive(c.incoming))
            c.incoming->scene->show(Phase::Did, SceneEvent{c.params, c.incoming->firstEntry});
    });
}

std::shared_ptr<SceneManager::Live> SceneManager::enter(Change& c, bool asOverlay) {
    auto live = std::make_shared<Live>();
    live->name = c.name;
    live->scene = factories_.at(c.name)();
    // c.incoming then stays null, and the later steps for it do nothing.
    if (!live->scene) {
        log("the scene \"{}\" could not be built", c.name);
        return nullptr;
    }
    Group& layer = asOverlay ? stage_.overlayLayer() : stage_.sceneLayer();
    if (asOverlay && c.modal) {
        // Takes every touch and tap that reaches it, so nothing below the overlay hears one.
        auto& blocker = layer.add<DisplayObject>();
        blocker.setAnchor({0, 0});
        blocker.setSize(stage_.size());
        blocker.setAlpha(0);
        blocker.setHitTestableWhenTransparent(true);
        blocker.onTouch = [](TouchEvent&) { return true; };
        blocker.onTap = [](const TapEvent&) { return true; };
        live->blocker = blocker;
    }
    // Added after the blocker, so the overlay's own objects lie above it and get touches first.
    Group& view = layer.add<Group>();
    // The view holds its starting pose through create and the first show, until animate sets it
    // moving.
    if (c.animated()) {
        const EffectMotion m = motionOf(c.effect, stage_.size());
        place(view, m.incomingFrom, stage_.size());
    }
    live->view = view;
    Scene& scene = *live->scene;
    scene.manager_ = this;
    scene.view_ = view;
    scene.name_ = c.name;
    scene.overlay_ = asOverlay;
    // insert tells whether the name was new: the first entry gives true, later ones false until
    // the name is removed.
    live->firstEntry = loaded_.insert(c.name).second;
    (asOverlay ? overlay_ : current_) = live;
    // Runs last, so the handler can already use its view, its name and the manager, and finds
    // itself in its slot.
    scene.create(SceneEvent{c.params, live->firstEntry});
    return live;
}

void SceneManager::exit(const std::shared_ptr<Live>& live) {
    // Makes a second exit of the same scene do nothing.
    if (!alive(live)) return;
    live->scene->hide(Phase::Did);
    live->destroyed = true;
    live->scene->destroy();
    if (auto* view = live->view.get()) view->removeSelf();
    if (auto* blocker = live->blocker.get()) blocker->removeSelf();
    // Ended after destroy, so the handler can still use timers and listeners bound to it.
    live->scene->lifetime_.end();
    // Compared, not simply cleared: after an overlapping goto, current_ already holds the new
    // scene.
    if (overlay_ == live) overlay_.reset();
    if (current_ == live) current_.reset();
    if (!live->scene->overlay_) previous_ = live->name;
    retired_.push_back(live);
}

// Puts the view at its start, begins the transition and records the end pose for settle. The
// caller must add the wait that lets it play.
void SceneManager::animate(Change& c, const std::shared_ptr<Live>& live, const ViewPose& from,
                           const ViewPose& to, Millis time) {
    if (!alive(live)) return;
    Group* view = live->view.get();
    if (!view) return;
    place(*view, from, stage_.size());
    stage_.context().transitions.to(*view, towards(to, stage_.size(), time));
    c.moving.push_back({live, to});
}

bool SceneManager::alive(const std::shared_ptr<Live>& live) {
    return live && live->scene && !live->destroyed;
}

}  // namespace engine
