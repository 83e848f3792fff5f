/*
 * Holds the placement, removal and rendering that display objects share. Points and alpha pass
 * through the chain of parents: contentTransform() climbs it to reach the stage, and render()
 * multiplies its way down. removeSelf() detaches the object, ends its lifetime, tells a linked
 * body, and parks the memory in the context's graveyard until freeRemoved() empties it. Timers are
 * handed lifetime_, which ties them to the same moment.
 */
#include "engine/display/display_object.h"

#include "engine/display/group.h"
#include "engine/display/input_events.h"
#include "engine/display/transitions.h"
#include "engine/time/scheduler.h"

#include <algorithm>

namespace engine {

void DisplayContext::freeRemoved() {
    // A freed object's destructor may not remove others, but be safe if one does.
    while (!graveyard.empty()) {
        // The list is moved out first, so an object pushed during destruction lands in the
        // context's emptied vector, not the one being cleared, and the loop runs again for it.
        auto dead = std::move(graveyard);
        graveyard.clear();
        dead.clear();
    }
}

DisplayObject::~DisplayObject() {
    // Destroyed without removeSelf (a root, or a group freed whole): the body still has to go.
    if (lifetime_.alive()) {
        lifetime_.end();
        if (bodyLink_) bodyLink_->displayRemoved();
    }
}

void DisplayObject::setPosition(Vec2 p) {
    position_ = p;
    // Told after the new value is stored, so the body can read it back.
    if (bodyLink_) bodyLink_->displayMoved();
}

void DisplayObject::setRotation(float degrees) {
    rotation_ = degrees;
    if (bodyLink_) bodyLink_->displayMoved();
}

Rect DisplayObject::localBounds() const {
    const Vec2 s = size();
    // A 100 by 40 object with anchor (0.5, 0.5) gives {-50, -20, 100, 40}.
    return {-anchor_.x * s.x, -anchor_.y * s.y, s.x, s.y};
}

Rect DisplayObject::contentBounds() const {
    return transformedBounds(contentTransform(), localBounds());
}

Affine DisplayObject::localTransform() const {
    return Affine::compose(position_, rotation_, scale_.x, scale_.y);
}

Affine DisplayObject::contentTransform() const {
    Affine t = localTransform();
    // Each parent multiplies on the left, so a point passes through the nearest transform first
    // and the root's last.
    for (const Group* p = parent_; p; p = p->parent_) t = p->localTransform() * t;
    return t;
}

Vec2 DisplayObject::localToContent(Vec2 p) const {
    return contentTransform().apply(p);
}
Vec2 DisplayObject::contentToLocal(Vec2 p) const {
    return contentTransform().inverse().apply(p);
}

bool DisplayObject::isShown() const {
    if (removed()) return false;
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible_ || o->alpha_ <= 0) return false;
    return true;
}

void DisplayObject::removeSelf() {
    if (removed()) return;
    // Keeps the object alive while endLifetime() runs. An object without a parent is not owned
    // here, so it is ended but not queued for freeing.
    std::unique_ptr<DisplayObject> owned;
    if (parent_) owned = parent_->detach(*this);
    endLifetime();
    // Freed at the end of the tick, so the handler that removed it can still return through it.
    if (owned) context_->graveyard.push_back(std::move(owned));
}

void DisplayObject::endLifetime() {
    lifetime_.end();
    if (bodyLink_) bodyLink_->displayRemoved();
}

void DisplayObject::toFront() {
    if (parent_) parent_->move(*this, parent_->children_.size() - 1);
}

void DisplayObject::toBack() {
    if (parent_) parent_->move(*this, 0);
}

TransitionHandle DisplayObject::transition(const TransitionSpec& params) {
    return context_->transitions.to(*this, params);
}

TimerHandle DisplayObject::after(std::chrono::milliseconds delay, std::function<void()> fn) {
    return context_->scheduler.after(delay, std::move(fn), lifetime_);
}

TimerHandle DisplayObject::every(std::chrono::milliseconds period, std::function<void()> fn, int times) {
    return context_->scheduler.every(period, std::move(fn), lifetime_, times);
}

bool DisplayObject::touch(TouchEvent& e) {
    return onTouch && onTouch(e);
}
bool DisplayObject::tap(const TapEvent& e) {
    return onTap && onTap(e);
}

void DisplayObject::render(Canvas& canvas, const Affine& parentToOutput, float parentAlpha) const {
    // Alpha multiplies down the tree: 0.5 inside a parent at 0.5 draws at 0.25. A group that
    // reaches 0 skips its whole subtree.
    const float a = parentAlpha * alpha_;
    if (!visible_ || a <= 0) return;
    draw(canvas, parentToOutput * localTransform(), a);
}

Rect transformedBounds(const Affine& t, Rect r) {
    // All four corners are needed because rotation can make any of them the extreme: a 10 by 20
    // rectangle turned 90 degrees has a 20 by 10 box.
    const Vec2 corners[] = {t.apply({r.x, r.y}), t.apply({r.right(), r.y}), t.apply({r.x, r.bottom()}),
                            t.apply({r.right(), r.bottom()})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect unite(Rect a, Rect b) {
    // Only a rectangle with neither width nor height is skipped; a flat one still counts. {0, 0,
    // 10, 10} with {20, 5, 10, 10} gives {0, 0, 30, 15}.
    if (a.width <= 0 && a.height <= 0) return b;
    if (b.width <= 0 && b.height <= 0) return a;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

}  // namespace engine
