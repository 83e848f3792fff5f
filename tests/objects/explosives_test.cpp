// The TNT box and the barrel through real contacts: when they go off, what their blasts pay, and
// chains of one explosive setting off the next.
#include "objects/barrel.h"
#include "objects/object_fixture.h"
#include "objects/tnt.h"
#include "world/blast.h"

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

// Stands for an exploding zombie: a blast that reaches it sets off one of its own, and it dies.
class ExplodingStandIn : public engine::Circle, public LevelObject {
public:
    ExplodingStandIn(engine::DisplayContext& context, Attempt& play)
        : Circle(context, 20), LevelObject(play, {.name = Name::zombie, .type = Type::exploding}) {}
    engine::DisplayObject& display() override { return *this; }
    void caughtInBlast(Blast&) override {
        isRemoved = true;
        setOffBlast(attempt, *parent(), BlastSource::explodingZombie, position());
        attempt.killed();
        removeSelf();
    }
};

class ExplosivesTest : public ObjectFixture {
protected:
    // A TNT box whose plunger stands at `plunger` and whose bomb lies 120 points to its right.
    Tnt& tnt(engine::Vec2 plunger, int level = 1) {
        TntRecord record;
        for (int i = 0; i < 7; ++i)
            record.fuse.push_back(plunger + engine::Vec2{20.f * static_cast<float>(i), 0});
        return place(std::make_unique<Tnt>(display(), *attempt, record, level));
    }
    Barrel& barrel(engine::Vec2 where) {
        return place(std::make_unique<Barrel>(display(), *attempt, at(where)));
    }
};

TEST_F(ExplosivesTest, TwoTouchesLightTheFuseOnceAndTheBombGoesOffAfterThreeSeconds) {
    engine::Ref<Tnt> box = tnt({0, 0});
    fire({-40, 0}, {400, 0});
    runFor(200ms);
    fire({-40, 0}, {400, 0});
    runFor(200ms);
    EXPECT_TRUE(box->TNTPressed());
    EXPECT_EQ(soundsNamed("sounds/TNTButton.mp3"), 1);
    runFor(2800ms);  // lit, not yet gone off
    EXPECT_EQ(attempt->totalZombieScore(), 0);
    runFor(300ms);  // the blast pays 150 by itself, hitting nothing
    EXPECT_EQ(attempt->totalZombieScore(), 150);
    runFor(500ms);
    EXPECT_TRUE(!box);
}

TEST_F(ExplosivesTest, APauseHoldsTheSpark) {
    engine::Ref<Tnt> box = tnt({0, 0});
    fire({-40, 0}, {400, 0});
    runFor(100ms);
    attempt->pauseFlag = true;
    runFor(5000ms);
    attempt->pauseFlag = false;
    runFor(3000ms);
    EXPECT_EQ(attempt->totalZombieScore(), 0);
    runFor(600ms);
    EXPECT_EQ(attempt->totalZombieScore(), 150);
}

TEST_F(ExplosivesTest, ABarrelBlastPaysEachZombieItsBlastPointsAndOneHundredFiftyMore) {
    engine::Ref<Barrel> b = barrel({0, 0});
    zombie({-50, 0});
    zombie({50, 20});
    fire({0, -80}, {0, 400});
    runFor(400ms);
    EXPECT_EQ(attempt->totalZombieScore(), 2 * 175);
    EXPECT_EQ(kills.size(), 2u);
    EXPECT_EQ(soundsNamed("sounds/GrenadeBlast.mp3"), 1);
    runFor(1000ms);
    EXPECT_TRUE(!b);  // the shards with it
}

TEST_F(ExplosivesTest, ABarrelLightsATntWhoseBlastSetsOffAnExplodingZombie) {
    barrel({0, 0});
    tnt({60, 0});
    auto& standIn = world->add<ExplodingStandIn>(*attempt);
    standIn.setPosition({260, 40});  // by the bomb
    runtime().physics().addBody(standIn, {.sensor = true, .type = engine::BodyType::Static});
    zombie({320, 40});  // out of the bomb's reach, in the exploding zombie's
    fire({0, -80}, {0, 400});
    runFor(500ms);
    EXPECT_EQ(attempt->totalZombieScore(), 0);  // the barrel caught nobody
    runFor(3500ms);
    EXPECT_EQ(kills.size(), 2u);  // the stand-in and the zombie it reached
    EXPECT_EQ(attempt->totalZombieScore(), 150 + 50);
    EXPECT_EQ(game().saves.goalData->explosionZombieCount, 1);
}

}  // namespace
}  // namespace gw::testing
