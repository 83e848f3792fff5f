#pragma once
// A one-shot switch that relocates zombies. Built after everything else, it takes note of the
// zombies standing in its source rectangle; the first hitter or blast on its button moves them
// all, over one second, by the offset that carries that rectangle onto its target, and it is spent.
#include "engine/display/image.h"
#include "engine/physics/contact.h"
#include "objects/object_group.h"
#include "world/level_records.h"

#include <vector>

namespace gw {

class FlipSwitch : public ObjectGroup, public engine::ContactListener {
public:
    // Collects the zombies of the attempt's world group that then lie in the source rectangle.
    FlipSwitch(engine::DisplayContext& context, Attempt& play, const FlipRecord& record);

    std::size_t collected() const { return zombies_.size(); }
    void collision(const engine::Contact& contact) override;
    void caughtInBlast(Blast& blast) override;

private:
    void flip();

    engine::Vec2 offset_;
    std::vector<engine::Ref<engine::DisplayObject>> zombies_;
    engine::Image* background_;
    engine::Image* off_;
    engine::Image* on_;
    bool pressed_ = false;
};

}  // namespace gw
