#pragma once
// A window onto content larger than itself, dragged with a finger. It keeps gliding after the
// release, slowed by friction, and springs back when pulled past an edge (or stops at the edge
// with bounce off). Either axis can be locked. Buttons and other widgets inside it keep their
// presses; once the finger moves on past a few points in a direction the view scrolls, the view
// takes the touch over. The view's position is its top-left corner; it clips what it shows.
#include "engine/display/group.h"
#include "engine/display/input_events.h"
#include "engine/time/scheduler.h"

#include <deque>
#include <functional>
#include <optional>

namespace engine {

class ScrollView;

enum class ScrollPhase { Began, Moved, Ended };
enum class Edge { Top, Bottom, Left, Right };

struct ScrollEvent {
    ScrollPhase phase;
    Vec2 offset;  // how far the content is scrolled
    ScrollView& target;
};

inline constexpr float kScrollTakeOver = 10;  // points a finger moves before the view takes it

struct ScrollViewStyle {
    Vec2 size{480, 320};
    std::optional<Vec2> scrollSize{};  // the scrolled area; by default the content's own extent
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    bool isBounceEnabled = true;
    float friction = 0.972f;                 // share of the speed kept each tick while gliding
    std::optional<Color> backgroundColor{};  // none: transparent, and it still takes touches
    float topPadding = 0, bottomPadding = 0, leftPadding = 0, rightPadding = 0;
    Vec2 snapInterval{};  // above zero: the view comes to rest on multiples of it
    std::function<void(const ScrollEvent&)> listener{};
};

class ScrollView : public Group {
public:
    ScrollView(DisplayContext& context, ScrollViewStyle style);

    // What scrolls: place it from (0, 0) on.
    Group& content() const { return *content_; }
    Vec2 viewSize() const { return style_.size; }

    // How far the content is scrolled: (0, 0) at the top left, growing right and down.
    Vec2 scrollOffset() const { return offset_; }
    Vec2 maxOffset() const;
    void scrollToPosition(Vec2 offset, Millis time = 400ms, std::function<void()> onComplete = {});
    void scrollTo(Edge edge, Millis time = 400ms, std::function<void()> onComplete = {});

    void setHorizontalLocked(bool locked) { style_.horizontalScrollDisabled = locked; }
    void setVerticalLocked(bool locked) { style_.verticalScrollDisabled = locked; }
    bool moving() const { return mode_ != Mode::Idle; }

    // Whether a touch that a widget inside holds has gone far enough for the view to take it.
    bool wantsTouch(const TouchEvent& e) const;
    // Takes the rest of that touch, dragging from where the finger is now.
    void takeOver(TouchEvent& e);

    bool touch(TouchEvent& e) override;

private:
    enum class Mode { Idle, Dragging, Gliding, Returning, Tweening };
    struct Sample {
        GameTime at;
        Vec2 offset;
    };

    void beginDrag(TouchEvent& e);
    void drag(Vec2 point);
    void release();
    void step();  // each tick
    void glide(float dt);
    void settle();
    void setOffset(Vec2 offset);
    Vec2 clamp(Vec2 offset) const;
    Vec2 snapped(Vec2 offset) const;
    void tellListener(ScrollPhase phase);

    ScrollViewStyle style_;
    Group* content_;
    Vec2 offset_;
    Mode mode_ = Mode::Idle;
    Vec2 dragPoint_, dragOffset_;
    std::deque<Sample> samples_;
    Vec2 velocity_;
    Vec2 tweenFrom_, tweenTo_;
    GameTime tweenStart_{}, tweenLength_{};
    std::function<void()> tweenDone_;
};

// The nearest scroll view that holds the object, or nullptr.
ScrollView* enclosingScrollView(const DisplayObject& object);

}  // namespace engine
