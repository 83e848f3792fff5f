/*
 * Keeps an ordered list of owned children, index 0 at the bottom, and carries drawing, hit testing
 * and removal through it. insertOwned() and detach() change parent_ and children_ together, and
 * adopt() joins the two to move a child between groups. Drawing walks the list upwards and
 * collectAt() walks it downwards, so what is drawn last is found first. Bounds are worked out from
 * the children on each call, and clip_ does not affect them.
 */
#include "engine/display/group.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

Group::~Group() {
    // Children go first, top down, while their parent is still whole.
    while (!children_.empty()) children_.pop_back();
}

void Group::insertOwned(std::unique_ptr<DisplayObject> child, std::optional<int> index) {
    if (!child) return;
    child->parent_ = this;
    const auto n = static_cast<int>(children_.size());
    // Out-of-range indexes are clamped: with 3 children, 7 becomes 3 (the top) and -2 becomes 0.
    const int at = std::clamp(index.value_or(n), 0, n);
    children_.insert(children_.begin() + at, std::move(child));
}

bool Group::adopt(DisplayObject& child, std::optional<int> index) {
    if (child.removed() || removed()) {
        log("display: a removed object cannot be moved into a group");
        return false;
    }
    // Adopting an ancestor would make a group own its own owner. contains() does not count the
    // group itself, hence the separate test.
    if (&child == this || (dynamic_cast<Group*>(&child) && static_cast<Group&>(child).contains(*this))) {
        log("display: a group cannot be moved into itself");
        return false;
    }
    // Ownership is taken over from the old parent's list, so without a parent there is nothing to
    // take.
    if (!child.parent_) {
        log("display: only an object that lives in a group can be moved into another");
        return false;
    }
    // The child is detached before the index is applied. Within one group holding A, B, C,
    // adopting A at 1 leaves B, C and then gives B, A, C.
    insertOwned(child.parent_->detach(child), index);
    return true;
}

std::unique_ptr<DisplayObject> Group::detach(DisplayObject& child) {
    const int i = indexOf(child);
    if (i < 0) return nullptr;
    // Ownership leaves the slot before the erase, which would otherwise destroy the child. The
    // caller must keep the result for the same reason.
    auto owned = std::move(children_[static_cast<std::size_t>(i)]);
    children_.erase(children_.begin() + i);
    owned->parent_ = nullptr;
    return owned;
}

void Group::move(DisplayObject& child, std::size_t to) {
    const int i = indexOf(child);
    if (i < 0) return;
    auto owned = std::move(children_[static_cast<std::size_t>(i)]);
    children_.erase(children_.begin() + i);
    // `to` counts positions with the child already taken out: moving A to 2 in A, B, C gives B, C,
    // A. parent_ stays as it was.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(to, children_.size())),
                     std::move(owned));
}

int Group::indexOf(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

bool Group::contains(const DisplayObject& descendant) const {
    for (const Group* p = descendant.parent_; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void Group::removeAll() {
    // Its children's lifetimes have ended as well, so their removeSelf() would return at once and
    // the loop below would never finish.
    if (removed()) return;  // a removed group keeps its children until it is freed
    while (!children_.empty()) children_.back()->removeSelf();
}

bool Group::setMask(std::string_view picture, Vec2 scale, Vec2 centre) {
    const auto window = context().resources.maskWindow(picture);
    if (!window) {
        clip_.reset();
        return false;
    }
    const float x0 = centre.x + window->x * scale.x, x1 = centre.x + window->right() * scale.x;
    const float y0 = centre.y + window->y * scale.y, y1 = centre.y + window->bottom() * scale.y;
    // A negative scale swaps the edges, so they are sorted again: a window from -10 to 30 at scale
    // -1 about 100 gives edges 110 and 70, stored as x 70, width 40.
    clip_ = Rect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    return true;
}

void Group::endLifetime() {
    DisplayObject::endLifetime();
    // The children stay in the list and are freed with the group; the virtual call carries the
    // ending into nested groups.
    for (auto& c : children_)
        if (!c->removed()) c->endLifetime();
}

Rect Group::localBounds() const {
    Rect r;
    // Hidden children count too, and a group without children returns the default Rect.
    for (const auto& c : children_) r = unite(r, transformedBounds(c->localTransform(), c->localBounds()));
    return r;
}

Vec2 Group::size() const {
    const Rect r = localBounds();
    return {r.width, r.height};
}

bool Group::hitTest(Vec2 localPoint) const {
    if (clip_ && !clip_->contains(localPoint)) return false;
    for (const auto& c : children_)
        if (c->takesInput() && c->hitTest(c->localTransform().inverse().apply(localPoint))) return true;
    return false;
}

void Group::draw(Canvas& canvas, const Affine& toOutput, float alpha) const {
    // beginLayer() is tested last, so a layer is opened only when needed and endLayer() is owed
    // only if it returned true.
    const bool layer = flattened_ && alpha < 1 && canvas.beginLayer();
    if (clip_) canvas.pushClip(*clip_, toOutput);
    // Inside a layer the children draw at full strength and endLayer() applies alpha once;
    // otherwise each child takes it itself.
    for (const auto& c : children_) c->render(canvas, toOutput, layer ? 1 : alpha);
    // The clip was pushed inside the layer, so it is popped before the layer ends.
    if (clip_) canvas.popClip();
    if (layer) canvas.endLayer(alpha);
}

namespace {

// Appends what lies under `point` (in `object`'s parent's points); true when anything did.
bool collectAt(const DisplayObject& object, Vec2 parentPoint, std::vector<DisplayObject*>& out) {
    if (!object.takesInput()) return false;
    const Vec2 p = object.localTransform().inverse().apply(parentPoint);
    const auto* group = dynamic_cast<const Group*>(&object);
    if (!group) {
        if (!object.hitTest(p)) return false;
        out.push_back(const_cast<DisplayObject*>(&object));
        return true;
    }
    if (group->clip() && !group->clip()->contains(p)) return false;
    bool any = false;
    // |= has no short circuit, so the lower children are searched even after a hit.
    for (int i = group->numChildren() - 1; i >= 0; --i) any |= collectAt(group->child(i), p, out);
    // Added after its children, which gives the front-to-back order; a group with nothing under
    // the point is left out.
    if (any) out.push_back(const_cast<DisplayObject*>(&object));
    return any;
}

}  // namespace

std::vector<DisplayObject*> objectsAt(const DisplayObject& root, Vec2 stagePoint) {
    std::vector<DisplayObject*> out;
    // The root's own placement is part of the stage transform; start from its parent's points.
    const Vec2 p = root.parent() ? root.parent()->contentTransform().inverse().apply(stagePoint) : stagePoint;
    collectAt(root, p, out);
    return out;
}

}  // namespace engine
