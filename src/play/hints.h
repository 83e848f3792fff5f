#pragma once
// The tutorial hints that open on their levels, and the free tutorial powers.
//
// Seventeen levels open with a hint over the whole scene: a message box, a pointer that bobs at
// what it explains, and a backdrop that takes every touch while play stands still. The hints of
// levels 8, 12 and 22 introduce a power: tapping its picture over its HUD button selects the
// free power the boost screen gave for the level and closes the hint. The suspend handler is
// registered when the hint closes, or at once on a level without one.
#include "engine/display/group.h"

#include <functional>

namespace gw {

class Level;
struct HintRow;

class Hints {
public:
    // Opens the level's hint, or registers the suspend handler when it has none.
    explicit Hints(Level& level);
    ~Hints();
    Hints(const Hints&) = delete;
    Hints& operator=(const Hints&) = delete;

    bool open() const { return static_cast<bool>(group_); }
    // Levels 8, 12 and 22: the free power is taken and the hint closes. Elsewhere nothing happens.
    void takeFreePower();

private:
    void build(const HintRow& row);
    void addPointer(const HintRow& row);
    void addFinger();
    void addPower(const HintRow& row);
    void fadeIn();
    void onRelease(engine::DisplayObject& area, std::function<void()> fn);
    void closeByTap();    // the common close: the world pans back to the launcher
    void back();          // the back key
    void closeAndPlay();  // play goes on, and suspending pauses it again
    void close();

    Level& level_;
    const HintRow* row_ = nullptr;
    engine::Ref<engine::Group> group_;
    bool shown_ = false;  // faded in fully: the common close now listens
};

}  // namespace gw
