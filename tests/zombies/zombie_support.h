/*
 * Places a zombie in the level, sends a chosen hitter at the origin and runs the game long enough
 * for the meeting to happen. The target has to be placed before the strike, which finds it by
 * contact or reach; only the sweep looks through the world's children. All helpers work on the
 * fixture's one world and attempt, so score and kills add up over several strikes in a test.
 */
#pragma once
// Zombies of every kind placed as the level places them, and the hitters that meet them.
#include "support/level_fixture.h"
#include "world/level_records.h"
#include "zombies/make_zombie.h"
#include "zombies/zombie.h"

namespace gw::testing {

enum class Hitter { saw, hammer, fire, knife, wheel, spike, bigSaw, tnt, fireBlast, explodingBlast, sweep };

class ZombieKindFixture : public LevelFixture {
protected:
    Zombie& standing(ZombieKind kind, engine::Vec2 at = {}, engine::Group* into = nullptr) {
        ZombieRecord record;
        record.kind = kind;
        record.position = at;
        record.dragger = at;
        Zombie& z = place(makeZombie(runtime().display(), *attempt, record), into);
        if (zombieKindRow(kind).halves) z.createParts();
        return z;
    }
    // A thrown hitter tagged as the game's own, crossing from the left.
    TestHitter& thrown(Tags tags, engine::Vec2 at, engine::Vec2 velocity, bool sensor = false) {
        auto& h = world->add<TestHitter>(*attempt, tags);
        h.setPosition(at);
        runtime().physics().addBody(h, {.shape = engine::shape::Circle{15},
                                        .sensor = sensor,
                                        .filter = {.group = -1},
                                        .gravityScale = 0,
                                        .linearVelocity = velocity});
        return h;
    }
    // `hitter` meets whatever stands at the origin.
    void strike(Hitter hitter) {
        // At 600 points a second the 60 points to the origin take 0.1 s, well within the second
        // run at the end.
        const engine::Vec2 from{-60, 0}, speed{600, 0};
        switch (hitter) {
            case Hitter::saw: fire(from, speed); break;
            case Hitter::hammer: fire(from, speed, SawKind::hammer); break;
            case Hitter::fire: fire(from, speed, SawKind::fire); break;
            case Hitter::spike: fire(from, speed, SawKind::spike); break;
            case Hitter::bigSaw:
                // As a sensor the saw reports its contacts but is not pushed back by what it
                // meets.
                engine::PhysicsWorld::bodyOf(fire(from, speed, SawKind::bigSaw))->setSensor(true);
                break;
            case Hitter::knife: thrown({Name::weapon, Type::knife, Type1::knife}, from, speed, true); break;
            case Hitter::wheel: thrown({Name::weapon, Type::wheel, Type1::none}, from, speed); break;
            case Hitter::tnt: setOffBlast(*attempt, *world, BlastSource::tnt, {30, 0}); break;
            case Hitter::fireBlast: setOffBlast(*attempt, *world, BlastSource::fireSaw, {30, 0}); break;
            case Hitter::explodingBlast:
                setOffBlast(*attempt, *world, BlastSource::explodingZombie, {30, 0});
                break;
            case Hitter::sweep:
                // Goes backwards so that a child removed or appended on the way does not shift
                // those still to be visited. Zombies deeper down, such as riders inside a path,
                // are not reached.
                for (int i = world->numChildren() - 1; i >= 0; --i)
                    if (auto* z = dynamic_cast<Zombie*>(&world->child(i))) z->sweptAway();
                break;
        }
        runFor(std::chrono::milliseconds(1000));
    }
    // Exactly this much game time, in whole ticks.
    void play(std::chrono::milliseconds time) {
        // Sixty ticks make a second and the division rounds down: 100 ms gives 6 ticks, 17 ms
        // gives 1, and anything shorter gives none.
        for (long i = 0; i < time.count() * 60 / 1000; ++i) tick();
    }
    void infect(Zombie& z) {
        z.infect(std::make_unique<engine::Rectangle>(runtime().display(), 36, 41),
                 std::make_unique<engine::Rectangle>(runtime().display(), 25, 30));
    }
    int goal(int GoalData::*counter) { return (*game().saves.goalData).*counter; }
};

}  // namespace gw::testing
