#include "engine/input/input.h"

#include "engine/display/display_object.h"
#include "engine/display/group.h"

#include <algorithm>

namespace engine {

InputBlock& InputBlock::operator=(InputBlock&& o) noexcept {
    if (this != &o) {
        release();
        count_ = std::move(o.count_);
        o.count_.reset();
    }
    return *this;
}

void InputBlock::release() {
    if (auto count = count_.lock()) --*count;
    count_.reset();
}

Input::Input(DisplayObject& root, Scheduler& scheduler, EventBus& events)
    : root_(root), scheduler_(scheduler), events_(events) {}

Input::Finger* Input::finger(int id) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

void Input::touchDown(int id, Vec2 point) {
    if (finger(id)) return;  // a repeated press of a finger already down
    if (!multitouch_ && !fingers_.empty()) return;
    fingers_.push_back({id, point, {}, blocked()});
    dispatch(id, TouchPhase::Began, point);
}

void Input::touchMove(int id, Vec2 point) {
    dispatch(id, TouchPhase::Moved, point);
}

void Input::touchUp(int id, Vec2 point) {
    const Finger* f = finger(id);
    if (!f) return;
    const bool tap = !f->swallowed && !blocked() && (point - f->start).length() <= kTapSlop;
    // The tap goes to what lay under the finger as it was lifted, not to what a handler of the
    // release put there (a scene entered at once, say).
    std::vector<Ref<DisplayObject>> tapped = tap ? hitsAt(point) : std::vector<Ref<DisplayObject>>{};
    dispatch(id, TouchPhase::Ended, point);
    std::erase_if(fingers_, [id](const Finger& g) { return g.id == id; });
    // Swallowed when a handler of the release blocked input.
    if (tap && !blocked()) dispatchTap(point, tapped);
}

void Input::touchCancel(int id, Vec2 point) {
    dispatch(id, TouchPhase::Cancelled, point);
    std::erase_if(fingers_, [id](const Finger& g) { return g.id == id; });
}

void Input::cancelAll() {
    std::vector<std::pair<int, Vec2>> down;
    for (const Finger& f : fingers_) down.emplace_back(f.id, f.start);
    for (const auto& [id, at] : down) touchCancel(id, at);
}

void Input::dispatch(int id, TouchPhase phase, Vec2 point) {
    Finger* f = finger(id);
    if (!f || f->swallowed || blocked()) return;
    TouchEvent e{phase, id, point, f->start, nullptr, false, this};
    dispatchTouch(*f, e);
}

void Input::dispatchTouch(Finger& f, TouchEvent& e) {
    if (DisplayObject* target = f.focus.get()) {
        e.target = target;
        e.focused = true;
        target->touch(e);
        return;
    }
    for (const Ref<DisplayObject>& hit : hitsAt(e.position)) {
        DisplayObject* o = hit.get();
        if (!o || !o->hasInputHandlers()) continue;
        e.target = o;
        if (o->touch(e)) return;
    }
    e.target = nullptr;
    tell(touchListeners_, static_cast<const TouchEvent&>(e), true);
}

// Handlers may remove anything, so each candidate is checked just before it is asked.
std::vector<Ref<DisplayObject>> Input::hitsAt(Vec2 point) const {
    std::vector<Ref<DisplayObject>> hits;
    for (DisplayObject* o : objectsAt(root_, point)) hits.emplace_back(o);
    return hits;
}

void Input::dispatchTap(Vec2 point, const std::vector<Ref<DisplayObject>>& hits) {
    const GameTime now = scheduler_.now();
    const bool follows = lastTapCount_ > 0 && now - lastTapAt_ <= kDoubleTapTime;
    lastTapCount_ = follows ? lastTapCount_ + 1 : 1;
    lastTapAt_ = now;

    TapEvent e{point, lastTapCount_, nullptr};
    for (const Ref<DisplayObject>& hit : hits) {
        DisplayObject* o = hit.get();
        // What lay in front went away with the release (a popup closed by its button): the tap
        // was that popup's, and must not reach what lay beneath it.
        if (!o) return;
        if (!o->hasInputHandlers()) continue;
        e.target = o;
        if (o->tap(e)) return;
    }
    e.target = nullptr;
    tell(tapListeners_, e, true);
}

bool Input::key(Key key, KeyPhase phase) {
    return tell(keyListeners_, KeyEvent{key, phase}, false);
}

void Input::system(SystemEventType type) {
    events_.send(SystemEvent{type});
}

void Input::setFocus(DisplayObject* object, int touchId) {
    if (Finger* f = finger(touchId)) f->focus = object;
}

DisplayObject* Input::focus(int touchId) const {
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [touchId](const Finger& f) { return f.id == touchId; });
    return it == fingers_.end() ? nullptr : it->focus.get();
}

InputBlock Input::block() {
    ++*blocks_;
    InputBlock token(blocks_);
    // Whoever holds a touch hears that it is over; nothing else of it is delivered.
    std::vector<std::pair<Ref<DisplayObject>, TouchEvent>> cancelled;
    for (Finger& f : fingers_) {
        if (f.swallowed) continue;
        f.swallowed = true;
        if (f.focus)
            cancelled.push_back(
                {f.focus, {TouchPhase::Cancelled, f.id, f.start, f.start, f.focus.get(), true, this}});
        f.focus.reset();
    }
    for (auto& [target, e] : cancelled)
        if (DisplayObject* o = target.get()) o->touch(e);
    return token;
}

template <class E>
bool Input::tell(Listeners<E>& listeners, const E& e, bool stopWhenHandled) {
    std::erase_if(listeners, [](const auto& l) { return l->owner.expired(); });
    const Listeners<E> snapshot = listeners;  // listeners may come and go while they are told
    bool handled = false;
    for (const auto& l : snapshot) {
        if (l->owner.expired()) continue;
        handled = l->fn(e) || handled;
        if (handled && stopWhenHandled) break;
    }
    return handled;
}

void Input::onTouch(std::function<bool(const TouchEvent&)> fn, const Lifetime& owner) {
    touchListeners_.push_back(
        std::make_shared<Listener<TouchEvent>>(Listener<TouchEvent>{std::move(fn), owner.watch()}));
}

void Input::onTap(std::function<bool(const TapEvent&)> fn, const Lifetime& owner) {
    tapListeners_.push_back(
        std::make_shared<Listener<TapEvent>>(Listener<TapEvent>{std::move(fn), owner.watch()}));
}

void Input::onKey(std::function<bool(const KeyEvent&)> fn, const Lifetime& owner) {
    keyListeners_.push_back(
        std::make_shared<Listener<KeyEvent>>(Listener<KeyEvent>{std::move(fn), owner.watch()}));
}

}  // namespace engine
