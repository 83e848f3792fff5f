#pragma once
// Timed and switched obstacles: a lift door that a weapon on its blinking switch swings open or
// shut, a sliding door whose halves retract into their posts and come out again every 1500 ms,
// and a wrench that spins for ever about its bolt. None scores or sends anything.
#include "engine/display/image.h"
#include "engine/display/transitions.h"
#include "engine/physics/contact.h"
#include "objects/object_group.h"
#include "world/level_records.h"

#include <array>
#include <vector>

namespace gw {

class LiftDoor : public ObjectGroup, public engine::ContactListener {
public:
    LiftDoor(engine::DisplayContext& context, Attempt& play, const LiftDoorRecord& record);

    engine::Image& door() const { return *door_; }
    bool isOpened() const { return opened_; }
    void collision(const engine::Contact& contact) override;

private:
    void swing();
    void blink();

    engine::Image* door_;
    std::array<engine::Image*, 4> switch_{};  // off, off, on, on
    engine::TransitionHandle turn_;
    Swing direction_;
    bool opened_;
    int blink_ = 0;
};

class SlidingDoor : public ObjectGroup {
public:
    SlidingDoor(engine::DisplayContext& context, Attempt& play, const EndPoints& posts);

    // Slabs in each half, the part of the barrier that blocks saws.
    int slabs() const { return static_cast<int>(halves_[0].slabs.size()); }
    bool open() const { return open_; }
    bool breakApart() override;

private:
    struct Half {
        engine::Image* post;
        engine::Image* lit;
        engine::Image* door;
        std::vector<engine::DisplayObject*> slabs;  // from its post towards the middle
    };
    void retract();
    void extend();

    std::array<Half, 2> halves_{};
    bool open_ = false;
};

class Wrench : public ObjectGroup {
public:
    Wrench(engine::DisplayContext& context, Attempt& play, const Placement& at);
    engine::Image& wrich() const { return *wrench_; }

private:
    void rotateObj();
    engine::Image* wrench_;
};

}  // namespace gw
