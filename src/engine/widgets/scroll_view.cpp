/*
 * Scrolls by moving content_ behind a clipped window, with offset_ as the one position that every
 * mode writes through setOffset. The mode decides what moves it: touch while Dragging, step on
 * each tick while Gliding, Returning or Tweening. A release goes to Gliding even at zero speed.
 * The glide ends in Returning if it lies past an edge, else in settle, which tweens to a snap
 * point or goes Idle. A new touch or a call to scrollToPosition replaces the mode that is running.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/display/shapes.h"
#include "engine/display/transitions.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTick = 1.f / kTicksPerSecond;
constexpr GameTime kVelocityWindow = 100ms;  // the finger's speed is read over its last moves
constexpr float kRestSpeed = 5;              // points per second below which a glide ends
constexpr float kEdgeDrag = 0.5f;            // past an edge the content follows at half speed
constexpr float kEdgeDamping = 0.75f;        // speed kept per tick while gliding past an edge
constexpr float kReturnRate = 0.25f;         // share of the way back to the edge, per tick
constexpr Millis kSnapTime = 200ms;

float seconds(GameTime t) {
    return std::chrono::duration<float>(t).count();
}

}  // namespace

ScrollView::ScrollView(DisplayContext& context, ScrollViewStyle style)
    : Group(context), style_(std::move(style)) {
    setHandlesInput(true);
    setClip(Rect{0, 0, style_.size.x, style_.size.y});
    // The background is added before the content, so it lies beneath, and it spans the window so
    // that a finger between the content's items still meets the view.
    DisplayObject* back = nullptr;
    if (style_.backgroundColor) {
        auto& r = add<Rectangle>(style_.size.x, style_.size.y);
        r.setFillColor(*style_.backgroundColor);
        back = &r;
    } else {
        back = &add<DisplayObject>();
        back->setSize(style_.size);
        back->setAlpha(0);
        back->setHitTestableWhenTransparent(true);
    }
    back->setAnchor({0, 0});
    content_ = &add<Group>();
    setOffset({});
    // The callback captures this, so it is tied to the view's own lifetime.
    context.scheduler.eachFrame([this] { step(); }, lifetime());
}

// Content 500 high with paddings of 10 and 10 in a window of 320 gives 520 - 320 = 200; content
// that fits gives 0. Without a scrollSize the extent is measured from (0, 0), so whatever lies
// above or to the left of that adds nothing.
Vec2 ScrollView::maxOffset() const {
    Vec2 extent;
    if (style_.scrollSize) {
        extent = *style_.scrollSize;
    } else {
        const Rect b = content_->localBounds();
        extent = {std::max(0.f, b.right()), std::max(0.f, b.bottom())};
    }
    const Vec2 total{style_.leftPadding + extent.x + style_.rightPadding,
                     style_.topPadding + extent.y + style_.bottomPadding};
    return {std::max(0.f, total.x - style_.size.x), std::max(0.f, total.y - style_.size.y)};
}

Vec2 ScrollView::clamp(Vec2 o) const {
    const Vec2 m = maxOffset();
    return {std::clamp(o.x, 0.f, m.x), std::clamp(o.y, 0.f, m.y)};
}

// With an interval of 32, an offset of 70 snaps to 64. The clamp comes last because the limit need
// not be a multiple: with a limit of 120, 118 rounds to 128 and is brought back to 120.
Vec2 ScrollView::snapped(Vec2 o) const {
    const Vec2 s = style_.snapInterval;
    if (s.x > 0) o.x = std::round(o.x / s.x) * s.x;
    if (s.y > 0) o.y = std::round(o.y / s.y) * s.y;
    return clamp(o);
}

void ScrollView::setOffset(Vec2 o) {
    offset_ = o;
    content_->setPosition({style_.leftPadding - o.x, style_.topPadding - o.y});
}

// With no time to take, the jump is made and onComplete runs before the call returns. Otherwise
// onComplete waits for the tween's last tick, and a touch that interrupts the tween keeps it from
// running.
void ScrollView::scrollToPosition(Vec2 offset, Millis time, std::function<void()> onComplete) {
    const Vec2 target = clamp(offset);
    if (time <= Millis::zero()) {
        setOffset(target);
        mode_ = Mode::Idle;
        if (onComplete) onComplete();
        return;
    }
    mode_ = Mode::Tweening;
    tweenFrom_ = offset_;
    tweenTo_ = target;
    tweenStart_ = context().scheduler.now();
    tweenLength_ = time;
    tweenDone_ = std::move(onComplete);
}

void ScrollView::scrollTo(Edge edge, Millis time, std::function<void()> onComplete) {
    const Vec2 m = maxOffset();
    // The other axis keeps its present offset.
    Vec2 target = offset_;
    switch (edge) {
        case Edge::Top: target.y = 0; break;
        case Edge::Bottom: target.y = m.y; break;
        case Edge::Left: target.x = 0; break;
        case Edge::Right: target.x = m.x; break;
    }
    scrollToPosition(target, time, std::move(onComplete));
}

// Each axis is judged alone, and a locked one does not count: a move of (8, 8) is not enough,
// though it is over 11 points long, while (0, 11) is.
bool ScrollView::wantsTouch(const TouchEvent& e) const {
    const Vec2 d = e.position - e.start;
    return (!style_.horizontalScrollDisabled && std::abs(d.x) > kScrollTakeOver) ||
           (!style_.verticalScrollDisabled && std::abs(d.y) > kScrollTakeOver);
}

void ScrollView::takeOver(TouchEvent& e) {
    e.setFocus(this);
    beginDrag(e);
}

bool ScrollView::touch(TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::Began:
            e.setFocus(this);
            beginDrag(e);
            break;
        case TouchPhase::Moved:
            // The mode can change during a drag, as when the listener calls scrollToPosition; the
            // moves that follow are then ignored.
            if (mode_ != Mode::Dragging) break;
            drag(e.position);
            tellListener(ScrollPhase::Moved);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (mode_ != Mode::Dragging) break;
            e.setFocus(nullptr);
            release();
            tellListener(ScrollPhase::Ended);
            break;
    }
    return true;
}

void ScrollView::beginDrag(TouchEvent& e) {
    mode_ = Mode::Dragging;
    dragPoint_ = e.position;
    dragOffset_ = offset_;
    velocity_ = {};
    samples_.clear();
    // The starting sample gives even a single move something to be measured against.
    samples_.push_back({context().scheduler.now(), offset_});
    tellListener(ScrollPhase::Began);
}

void ScrollView::drag(Vec2 point) {
    Vec2 d = point - dragPoint_;
    if (style_.horizontalScrollDisabled) d.x = 0;
    if (style_.verticalScrollDisabled) d.y = 0;
    // Worked out from the start of the drag, not from the last offset, so that the resistance past
    // an edge is not applied again on each move. The sign is turned because a finger moving up
    // scrolls down.
    Vec2 target = dragOffset_ - d;
    const Vec2 m = maxOffset();
    // With a limit of 200, a target of 240 becomes 220 and one of -30 becomes -15; with bounce off
    // they become 200 and 0.
    auto resist = [this](float v, float max) {
        if (v < 0) return style_.isBounceEnabled ? v * kEdgeDrag : 0.f;
        if (v > max) return style_.isBounceEnabled ? max + (v - max) * kEdgeDrag : max;
        return v;
    };
    target = {resist(target.x, m.x), resist(target.y, m.y)};
    setOffset(target);
    const GameTime now = context().scheduler.now();
    samples_.push_back({now, offset_});
    while (samples_.size() > 2 && samples_.front().at < now - 2 * kVelocityWindow) samples_.pop_front();
}

void ScrollView::release() {
    const GameTime now = context().scheduler.now();
    velocity_ = {};
    // The speed over the finger's last moves; none when it rested before letting go.
    auto first = std::find_if(samples_.begin(), samples_.end(),
                              [now](const Sample& s) { return s.at >= now - kVelocityWindow; });
    // A first sample 80 ms old at offset 100 and a present offset of 140 give 40 / 0.08 = 500
    // points per second.
    if (first != samples_.end() && samples_.back().at >= now - kVelocityWindow) {
        const float dt = seconds(now - first->at);
        // Game time stands still within a tick, so a press and release in the same tick give a dt
        // of zero.
        if (dt > 0) velocity_ = (offset_ - first->offset) * (1 / dt);
    }
    mode_ = Mode::Gliding;
}

void ScrollView::step() {
    switch (mode_) {
        case Mode::Idle:
        case Mode::Dragging: break;
        case Mode::Gliding: glide(kTick); break;
        case Mode::Returning: {
            const Vec2 target = clamp(offset_);
            // From 20 points past the edge the distance left goes 15, 11.25 and so on; below half
            // a point the view jumps to the edge, here on the 13th tick.
            const Vec2 next = offset_ + (target - offset_) * kReturnRate;
            if ((target - next).length() < 0.5f) {
                setOffset(target);
                settle();
            } else {
                setOffset(next);
            }
            break;
        }
        case Mode::Tweening: {
            const float t =
                std::min(1.f, seconds(context().scheduler.now() - tweenStart_) / seconds(tweenLength_));
            setOffset(tweenFrom_ + (tweenTo_ - tweenFrom_) * ease(Easing::OutQuad, t));
            if (t >= 1) {
                mode_ = Mode::Idle;
                // The callback is moved out and the mode set first, so that it can start another
                // scroll with a callback of its own.
                auto done = std::move(tweenDone_);
                tweenDone_ = nullptr;
                if (done) done();
            }
            break;
        }
    }
}

void ScrollView::glide(float dt) {
    // At 600 points per second the content moves 10 points in this tick, and the default friction
    // leaves 583.2 for the next.
    Vec2 o = offset_ + velocity_ * dt;
    velocity_ = velocity_ * style_.friction;
    const Vec2 inside = clamp(o);
    auto edge = [this](float& pos, float& speed, float limit) {
        // Equal means that the clamp changed nothing, so this axis is within its range.
        if (pos == limit) return;
        if (style_.isBounceEnabled) {
            // This comes on top of the friction: with the default, 0.972 x 0.75 = 0.729 of the
            // speed is left per tick. The position may stay past the edge, and Returning brings it
            // back later.
            speed *= kEdgeDamping;
        } else {
            pos = limit;
            speed = 0;
        }
    };
    edge(o.x, velocity_.x, inside.x);
    edge(o.y, velocity_.y, inside.y);
    setOffset(o);
    if (velocity_.length() >= kRestSpeed) return;
    velocity_ = {};
    if (clamp(offset_) != offset_) {
        mode_ = Mode::Returning;
    } else {
        settle();
    }
}

// Without a snap interval an offset in range is its own target, so the view goes Idle at once. The
// snap tween ends in Idle and does not come back here.
void ScrollView::settle() {
    const Vec2 target = snapped(offset_);
    if (target != offset_) {
        scrollToPosition(target, kSnapTime);
    } else {
        mode_ = Mode::Idle;
    }
}

// Called only for a finger's drag; glides, returns and tweens move the content without telling the
// listener.
void ScrollView::tellListener(ScrollPhase phase) {
    if (style_.listener) style_.listener(ScrollEvent{phase, offset_, *this});
}

ScrollView* enclosingScrollView(const DisplayObject& object) {
    // The search starts at the parent, so a scroll view passed in is not its own answer.
    for (Group* g = object.parent(); g; g = g->parent())
        if (auto* s = dynamic_cast<ScrollView*>(g)) return s;
    return nullptr;
}

}  // namespace engine
