/*
 * Runs a blast from its creation to its removal, with the differences between sources held in one
 * table. setOffBlast adds the circle and places it, the constructor starts a timer, and arm gives
 * the circle its sensor body and starts the removal timer. In between, collision hands the blast
 * to the level objects it begins to touch. Both timers are tied to the attempt and to the blast,
 * so neither fires once one of the two is gone.
 */
#include "world/blast.h"

#include "engine/display/group.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"
#include "world/zombie_points.h"

#include <array>

namespace gw {

namespace {
using namespace std::chrono_literals;
// The rows must stand in the order of BlastSource, because blastRow uses the source's number as
// the index. Times add up: a tnt circle gets its body 100 ms after it is made and goes 400 ms
// later, at 500 ms.
constexpr std::array kBlasts{
    BlastRow{BlastSource::fireSaw, 100, 10ms, 500ms},
    BlastRow{BlastSource::tnt, 90, 100ms, 400ms},
    BlastRow{BlastSource::barrel, 80, 1ms, 700ms},
    BlastRow{BlastSource::explodingZombie, 70, 10ms, 500ms},
    BlastRow{BlastSource::explodingSpike, 70, 10ms, 500ms},
};
constexpr int kFireSawCatch = 20;
constexpr int kFireSawInfectedCatch = 100;
constexpr int kBarrelBonus = 150;
constexpr int kExplodingCatch = 50;
constexpr int kExplodingSpikeCatch = 75;
constexpr float kWheelPush = 512;
}  // namespace

const BlastRow& blastRow(BlastSource source) {
    return kBlasts[static_cast<std::size_t>(source)];
}

Blast::Blast(engine::DisplayContext& context, Attempt& play, BlastSource source)
    : Circle(context, blastRow(source).radius),
      LevelObject(play, {.name = Name::blast}),
      row_(blastRow(source)) {
    setAlpha(0.01f);
    setFillColor({0, 200 / 255.f, 0, 100 / 255.f});
    // The delay also lets setOffBlast place the circle first, since the constructor runs before
    // setPosition.
    attempt.after(row_.armAfter, *this, [this] { arm(); });
}

void Blast::arm() {
    // A sensor reports contacts without pushing what it touches, and zero gravity keeps the circle
    // where it was set.
    attempt.physics().addBody(*this, {.shape = engine::shape::Circle{row_.radius},
                                      .sensor = true,
                                      .sleepingAllowed = false,
                                      .gravityScale = 0});
    attempt.after(row_.lasts, *this, [this] { removeSelf(); });
}

// An infected zombie caught by a fire saw pays 20 + 100 = 120. For tnt and barrel the infection
// adds nothing here; their pay follows the victim's kind.
int Blast::catchPoints(Type1 victim, bool infected) const {
    switch (row_.source) {
        case BlastSource::fireSaw: return kFireSawCatch + (infected ? kFireSawInfectedCatch : 0);
        case BlastSource::tnt: return zombiePoints(victim).blasted;
        case BlastSource::barrel: return zombiePoints(victim).blasted + kBarrelBonus;
        case BlastSource::explodingZombie: return kExplodingCatch + (infected ? kInfectedDeathBonus : 0);
        case BlastSource::explodingSpike: return kExplodingSpikeCatch + (infected ? kInfectedDeathBonus : 0);
    }
    return 0;
}

engine::Vec2 Blast::pushOn(engine::Vec2 at) const {
    const engine::Vec2 d = at - position();
    return {d.x >= 0 ? kWheelPush - d.x : -kWheelPush + d.x, d.y};
}

void Blast::collision(const engine::Contact& contact) {
    // Acting on the start of a contact alone keeps its end from asking the same object again.
    if (!contact.began()) return;
    LevelObject* other = levelObjectOf(contact.other);
    if (other && other != this && !other->isRemoved) other->caughtInBlast(*this);
}

Blast& setOffBlast(Attempt& attempt, engine::Group& parent, BlastSource source, engine::Vec2 at) {
    auto& blast = parent.add<Blast>(attempt, source);
    blast.setPosition(at);
    return blast;
}

}  // namespace gw
