#pragma once
// The input dispatcher. The runtime feeds it raw fingers (stage points), keys and the app's system
// events; it hands each touch front to back to the display objects under the finger until one
// handles it, then to the app-wide listeners. Taps are a separate stream: a release within 6 points
// of its press, counted 2 when it comes within 300 ms of the previous tap. A touch whose target
// holds its focus goes to that target alone. With multitouch off (the default) only the first
// finger is heard. While an input block is held, touches and taps are swallowed.
#include "engine/base/events.h"
#include "engine/base/geometry.h"
#include "engine/base/lifetime.h"
#include "engine/display/input_events.h"
#include "engine/time/scheduler.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class DisplayObject;

enum class Key { Back, Enter, Space, Left, Right, Up, Down };
enum class KeyPhase { Down, Up };
struct KeyEvent {
    Key key = Key::Back;
    KeyPhase phase = KeyPhase::Up;
};

// Sent on the event bus as the app starts, is suspended, resumes and exits.
enum class SystemEventType { Start, Suspend, Resume, Exit };
struct SystemEvent {
    SystemEventType type = SystemEventType::Start;
};

inline constexpr float kTapSlop = 6;             // points between press and release
inline constexpr Millis kDoubleTapTime = 300ms;  // between two taps that count as one double tap

// Swallows touches and taps for as long as it is held (a scene effect, a spinner).
class [[nodiscard]] InputBlock {
public:
    InputBlock() = default;
    InputBlock(InputBlock&& o) noexcept = default;
    InputBlock& operator=(InputBlock&& o) noexcept;
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
    ~InputBlock() { release(); }
    void release();
    explicit operator bool() const { return count_.lock() != nullptr; }

private:
    friend class Input;
    explicit InputBlock(std::weak_ptr<int> count) : count_(std::move(count)) {}
    std::weak_ptr<int> count_;
};

class Input final : public TouchRouter {
public:
    Input(DisplayObject& root, Scheduler& scheduler, EventBus& events);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Runtime only: one finger's raw phases, in stage points.
    void touchDown(int finger, Vec2 point);
    void touchMove(int finger, Vec2 point);
    void touchUp(int finger, Vec2 point);
    void touchCancel(int finger, Vec2 point);
    // Runtime only: every finger down is cancelled where it went down (the app lost the fingers).
    void cancelAll();
    // Runtime only: every key listener hears the key; true when one of them handled it.
    bool key(Key key, KeyPhase phase);
    // Runtime only: sends a SystemEvent on the event bus.
    void system(SystemEventType type);

    void setMultitouch(bool on) { multitouch_ = on; }
    bool multitouch() const { return multitouch_; }

    // The rest of touch `touchId` goes to `object` alone; nullptr gives it back to hit-testing.
    // A removed object loses the focus by itself.
    void setFocus(DisplayObject* object, int touchId) override;
    DisplayObject* focus(int touchId) const;
    int fingersDown() const { return static_cast<int>(fingers_.size()); }

    // Touches in progress are cancelled for their focused targets and swallowed to their end.
    InputBlock block();
    bool blocked() const { return *blocks_ > 0; }

    // App-wide listeners, heard in the order they were added until their owner ends: touches and
    // taps that no display object handled, and every key.
    void onTouch(std::function<bool(const TouchEvent&)> fn, const Lifetime& owner);
    void onTap(std::function<bool(const TapEvent&)> fn, const Lifetime& owner);
    void onKey(std::function<bool(const KeyEvent&)> fn, const Lifetime& owner);

private:
    struct Finger {
        int id;
        Vec2 start;
        Ref<DisplayObject> focus;
        bool swallowed = false;  // began under a block, or a block began during it
    };
    template <class E>
    struct Listener {
        std::function<bool(const E&)> fn;
        std::weak_ptr<const void> owner;
    };
    template <class E>
    using Listeners = std::vector<std::shared_ptr<Listener<E>>>;

    Finger* finger(int id);
    void dispatch(int finger, TouchPhase phase, Vec2 point);
    void dispatchTouch(Finger& finger, TouchEvent& e);
    void dispatchTap(Vec2 point, const std::vector<Ref<DisplayObject>>& hits);
    std::vector<Ref<DisplayObject>> hitsAt(Vec2 point) const;
    template <class E>
    static bool tell(Listeners<E>& listeners, const E& e, bool stopWhenHandled);

    DisplayObject& root_;
    Scheduler& scheduler_;
    EventBus& events_;
    bool multitouch_ = false;
    std::vector<Finger> fingers_;
    std::shared_ptr<int> blocks_ = std::make_shared<int>(0);
    GameTime lastTapAt_{};
    int lastTapCount_ = 0;
    Listeners<TouchEvent> touchListeners_;
    Listeners<TapEvent> tapListeners_;
    Listeners<KeyEvent> keyListeners_;
};

}  // namespace engine
