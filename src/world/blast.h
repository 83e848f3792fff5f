#pragma once
// The one blast, whatever set it off: a short-lived, unseen sensor circle named "blast". It
// notices what it reaches and asks each level object to answer (caughtInBlast); the sources
// differ only in the numbers of their row.
#include "engine/display/shapes.h"
#include "engine/physics/contact.h"
#include "world/level_object.h"

namespace gw {

enum class BlastSource {
    fireSaw,          // a fire saw bursting at its first contact
    tnt,              // a TNT box's bomb
    barrel,           // an exploding barrel
    explodingZombie,  // an exploding zombie set off by a hit or another blast
    explodingSpike,   // an exploding zombie standing in the level, set off by the spike rule
};

struct BlastRow {
    BlastSource source;
    float radius;
    engine::Millis armAfter;  // the circle gets its body this long after it is made
    engine::Millis lasts;     // and is removed this long after that
};
const BlastRow& blastRow(BlastSource source);

class Blast : public engine::Circle, public LevelObject, public engine::ContactListener {
public:
    // Made at `at` in `parent`'s frame; use setOffBlast.
    Blast(engine::DisplayContext& context, Attempt& play, BlastSource source);

    engine::DisplayObject& display() override { return *this; }
    BlastSource source() const { return row_.source; }
    // What catching a zombie of that kind pays.
    int catchPoints(Type1 victim, bool infected) const;
    // Only the fire saw's blast collects brains, swings lift doors and names its victims' kind.
    bool fromFireSaw() const { return row_.source == BlastSource::fireSaw; }
    // The push that every blast gives a rolling wheel at `at` (world points).
    engine::Vec2 pushOn(engine::Vec2 at) const;

    void collision(const engine::Contact& contact) override;

private:
    void arm();
    const BlastRow& row_;
};

// Sets off a blast centred on `at` (in `parent`'s points).
Blast& setOffBlast(Attempt& attempt, engine::Group& parent, BlastSource source, engine::Vec2 at);

}  // namespace gw
