#pragma once
// Three hanging mechanisms of bodies and joints: a heavy hook on a short chain, a rope between two
// fixed ends that the first weapon to touch it cuts once (20 points), and a pendulum of bones and
// a face that starts swinging on its own. Saws meet the hook and the pendulum only by physics.
#include "engine/display/image.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "objects/object_group.h"
#include "world/level_records.h"

#include <vector>

namespace gw {

class Hook : public ObjectGroup {
public:
    Hook(engine::DisplayContext& context, Attempt& play, const Placement& at);
    engine::Image& hook() const { return *hook_; }
    // The hook is metal; its chain is not.
    bool metalAt(const engine::DisplayObject& piece) const override { return &piece == hook_; }

private:
    engine::Image* hook_;
};

class Rope : public ObjectGroup, public engine::ContactListener {
public:
    Rope(engine::DisplayContext& context, Attempt& play, const RopeRecord& record);

    // Links from the left end: one for every full 14 points of its length, and one more.
    static int linkCount(float length);
    int links() const { return static_cast<int>(joints_.size()); }
    bool cut() const { return flag_; }
    engine::DisplayObject& rightBase() const { return *rightBase_; }

    void collision(const engine::Contact& contact) override;

private:
    std::vector<engine::DisplayObject*> links_;
    std::vector<engine::Ref<engine::Joint>> joints_;  // each link's pivot to the piece before it
    engine::DisplayObject* rightBase_;
    bool flag_ = false;
};

class Pendulum : public ObjectGroup {
public:
    Pendulum(engine::DisplayContext& context, Attempt& play, const PendulumRecord& record);
    // The bones and the face, which the big saw breaks one piece at a time.
    engine::Group& pendulumGroup() const { return *arm_; }
    engine::DisplayObject* face() const { return face_.get(); }

private:
    engine::Group* arm_;
    engine::Ref<engine::DisplayObject> face_;
};

}  // namespace gw
