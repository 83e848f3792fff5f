#pragma once
// The display tree. A Group owns its children; everyone else holds a Ref<T>, which reads empty
// once the object is removed. removeSelf() takes effect at once (detached, undrawn, its timers,
// transitions and body gone) and the memory is freed at the end of the tick, so any handler may
// remove anything, itself included.
#include "engine/base/geometry.h"
#include "engine/base/lifetime.h"
#include "engine/display/canvas.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class DisplayObject;
class Group;
class Scheduler;
class Transitions;
class TransitionHandle;
class TimerHandle;
class Sprite;
class Emitter;
struct TransitionSpec;
struct TouchEvent;
struct TapEvent;

// What display objects share in one run: where pictures come from, game time, transitions, the
// animations the runtime advances each tick, and the place where removed objects wait to be freed.
struct DisplayContext {
    DisplayContext(Resources& r, Scheduler& s, Transitions& t) : resources(r), scheduler(s), transitions(t) {}
    DisplayContext(const DisplayContext&) = delete;
    DisplayContext& operator=(const DisplayContext&) = delete;

    Resources& resources;
    Scheduler& scheduler;
    Transitions& transitions;
    Vec2 stageSize{480, 320};  // the logical stage, in points

    std::vector<std::unique_ptr<DisplayObject>> graveyard;
    std::vector<Ref<Sprite>> sprites;    // playing sprites, advanced by advanceSprites()
    std::vector<Ref<Emitter>> emitters;  // running emitters, advanced by updateEmitters()
    bool emittersRunning = true;         // the particle kit's automatic update

    // Runtime only, at the end of a tick. Objects freed here may not remove others.
    void freeRemoved();
};

// Implemented by the physics layer for an object that carries a body. The link must outlive the
// object, or be cleared with setBodyLink(nullptr) before it goes.
class BodyLink {
public:
    virtual ~BodyLink() = default;
    virtual void displayMoved() = 0;    // position or rotation set by code
    virtual void displayRemoved() = 0;  // the object left the tree
};

class DisplayObject {
public:
    explicit DisplayObject(DisplayContext& context) : context_(&context) {}
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // Placement, in the parent's points. Setting position or rotation moves a body with it.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 p);
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    float rotation() const { return rotation_; }  // degrees, clockwise
    void setRotation(float degrees);
    // Used by the physics layer to follow its body without being told back.
    void setPlacementFromBody(Vec2 p, float degrees) { position_ = p, rotation_ = degrees; }
    float xScale() const { return scale_.x; }
    float yScale() const { return scale_.y; }
    void setScale(float s) { scale_ = {s, s}; }
    void setScale(float sx, float sy) { scale_ = {sx, sy}; }
    Vec2 anchor() const { return anchor_; }  // 0 to 1 within the object's size; centred by default
    void setAnchor(Vec2 a) { anchor_ = a; }
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // Objects at alpha 0 take no touches unless they opt in.
    bool hitTestableWhenTransparent() const { return hitTestable_; }
    void setHitTestableWhenTransparent(bool v) { hitTestable_ = v; }

    // Size before scaling, in local points. Groups report the bounds of their children.
    virtual Vec2 size() const { return size_; }
    float width() const { return size().x; }
    float height() const { return size().y; }
    virtual void setSize(Vec2 s) { size_ = s; }
    void setWidth(float w) { setSize({w, size().y}); }
    void setHeight(float h) { setSize({size().x, h}); }
    // The object's own rectangle in local points (anchor respected).
    virtual Rect localBounds() const;
    Rect contentBounds() const;  // axis-aligned, in stage points

    Affine localTransform() const;    // local points to the parent's
    Affine contentTransform() const;  // local points to stage points
    Vec2 localToContent(Vec2 p) const;
    Vec2 contentToLocal(Vec2 p) const;

    Group* parent() const { return parent_; }
    void removeSelf();
    bool removed() const { return !lifetime_.alive(); }
    void toFront();
    void toBack();
    const Lifetime& lifetime() const { return lifetime_; }
    DisplayContext& context() const { return *context_; }

    // Timers and transitions that end when this object is removed.
    TransitionHandle transition(const TransitionSpec& params);
    TimerHandle after(std::chrono::milliseconds delay, std::function<void()> fn);
    TimerHandle every(std::chrono::milliseconds period, std::function<void()> fn, int times = 0);

    // Input. A handler returns true when it has handled the event, which then goes no further.
    std::function<bool(TouchEvent&)> onTouch;
    std::function<bool(const TapEvent&)> onTap;
    virtual bool touch(TouchEvent& e);
    virtual bool tap(const TapEvent& e);
    virtual bool hitTest(Vec2 localPoint) const { return localBounds().contains(localPoint); }
    bool hasInputHandlers() const { return onTouch || onTap || handlesInput_; }
    // Shown, and not so transparent that touches pass through.
    bool takesInput() const { return visible_ && (alpha_ > 0 || hitTestable_); }
    // In the tree and drawn: neither it nor any group above it is hidden or fully transparent.
    bool isShown() const;

    // Draws this object (and, for a group, its children) if it is visible and not transparent.
    void render(Canvas& canvas, const Affine& parentToOutput, float parentAlpha) const;

    BodyLink* bodyLink() const { return bodyLink_; }
    void setBodyLink(BodyLink* link) { bodyLink_ = link; }

protected:
    // Draws the object itself, already placed: `toOutput` maps local points to output pixels.
    virtual void draw(Canvas& canvas, const Affine& toOutput, float alpha) const {
        (void)canvas, (void)toOutput, (void)alpha;
    }
    // Subclasses that override touch() or tap() say so, so that hit-testing finds them.
    void setHandlesInput(bool v) { handlesInput_ = v; }
    virtual void endLifetime();  // groups end their children's too

private:
    friend class Group;
    DisplayContext* context_;
    Group* parent_ = nullptr;
    Lifetime lifetime_;
    Vec2 position_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5f, 0.5f};
    Vec2 size_;
    float alpha_ = 1;
    bool visible_ = true;
    bool hitTestable_ = false;
    bool handlesInput_ = false;
    BodyLink* bodyLink_ = nullptr;
};

// The axis-aligned box around a rectangle carried through a transform.
Rect transformedBounds(const Affine& t, Rect r);
// The smallest rectangle holding both; an empty one adds nothing.
Rect unite(Rect a, Rect b);

}  // namespace engine
