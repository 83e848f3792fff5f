#pragma once
// A brain placed as a bonus: the first hitter (or a fire saw's blast) collects it for 100 coins,
// 100 points and a goal counter. It wobbles and sparkles while it waits.
#include "engine/display/image.h"
#include "engine/physics/contact.h"
#include "objects/object_group.h"
#include "world/level_records.h"

namespace gw {

class Brain : public ObjectGroup, public engine::ContactListener {
public:
    Brain(engine::DisplayContext& context, Attempt& play, const Placement& at);

    bool collected() const { return collected_; }
    void collision(const engine::Contact& contact) override;
    void caughtInBlast(Blast& blast) override;

private:
    void collect();
    void wobble();

    engine::Ref<engine::Image> brain_, star_;
    bool collected_ = false;
};

}  // namespace gw
