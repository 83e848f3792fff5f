// The hit effects build what they show and take it away again; only the burst's names carry state.
#include "launcher/hit_effects.h"
#include "engine/display/image.h"
#include "engine/display/particles.h"
#include "engine/display/sprite.h"
#include "support/level_fixture.h"

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

class HitEffectsTest : public LevelFixture {
protected:
    // Counts direct children of type T that are visible. A child that was removed and one that was
    // merely hidden both drop out of the count, so callers cannot tell the two apart.
    template <class T>
    int shownOf(engine::Group& group) const {
        int n = 0;
        for (int i = 0; i < group.numChildren(); ++i) {
            auto* c = dynamic_cast<T*>(&group.child(i));
            n += c && c->isVisible();
        }
        return n;
    }
};

TEST_F(HitEffectsTest, ASplatsStainFadesAwayAndItsSpurtIsHiddenOnceItHasPlayed) {
    doSplat(*world, {10, 20}, attempt->decoration());
    EXPECT_EQ(shownOf<engine::Image>(*world), 1);
    EXPECT_EQ(shownOf<engine::Sprite>(*world), 1);
    runFor(720ms);
    EXPECT_EQ(shownOf<engine::Sprite>(*world), 0);
    EXPECT_EQ(shownOf<engine::Image>(*world), 1);
    // The stain outlasts the spurt: it still shows at 720 ms and is gone by 720 + 1400 = 2120 ms.
    runFor(1400ms);
    EXPECT_EQ(shownOf<engine::Image>(*world), 0);
}

TEST_F(HitEffectsTest, ABurstIsNamedAfterItsPictureOrWithANumberOfItsOwn) {
    const Debris glass{"image/pieces/breakble-par.png", {7, 7}};
    DebrisBurst& a = ParticlesAnim(*world, *attempt, glass, {0, 0}, false);
    DebrisBurst& b = ParticlesAnim(*world, *attempt, glass, {0, 0}, false);
    DebrisBurst& c = ParticlesAnim(*world, *attempt, glass, {0, 0}, true);
    DebrisBurst& d = ParticlesAnim(*world, *attempt, glass, {0, 0}, true);
    EXPECT_EQ(a.emitterName(), b.emitterName());
    EXPECT_EQ(a.emitterName(), glass.picture);
    EXPECT_EQ(a.typeName(), glass.picture + "ptype");
    // The number moves on only for bursts that ask for one with the last argument. a and b came
    // first but used none up, so c gets 1 and d gets 2.
    EXPECT_EQ(c.emitterName(), glass.picture + "1");
    EXPECT_EQ(d.typeName(), glass.picture + "ptype2");

    runFor(100ms);
    auto& emitter = dynamic_cast<engine::Emitter&>(a.child(0));
    EXPECT_GE(emitter.particleCount(), 7);  // about eight pieces show
    runFor(1200ms);
    EXPECT_EQ(a.numChildren(), 0);  // the emitter went with its pieces; the group stays for its caller
}

TEST_F(HitEffectsTest, APrizeBurstShowsTheKindsPicturesAndIsGoneAfterTwoSeconds) {
    struct Case {
        Prize kind;
        int pictures;  // the two rays and the kind's own
    };
    for (const Case c :
         {Case{Prize::coins, 3}, Case{Prize::hammer, 4}, Case{Prize::angel, 3}, Case{Prize::nothing, 2}}) {
        // The Ref turns false once the group is destroyed, which lets the test ask whether the
        // burst is gone without touching a dead object. The two waits add up to 2010 ms, just past
        // its two seconds.
        engine::Ref<engine::Group> burst = coinAnimcall(runtime().stage().root(), c.kind, {100, 100});
        EXPECT_EQ(burst->numChildren(), c.pictures);
        runFor(1000ms);
        EXPECT_NE(burst->child(0).rotation(), 0);  // the rays turn
        EXPECT_NEAR(burst->child(0).xScale(), 1, 0.02);
        runFor(1010ms);
        EXPECT_FALSE(burst);
    }
}

TEST_F(HitEffectsTest, RingsStartTwoHundredMillisecondsApartAndAreGoneAfterTheLast) {
    for (const bool yellow : {false, true}) {
        spikPowerAnim(*world, {0, 0}, yellow);
        ASSERT_EQ(world->numChildren(), 3);
        EXPECT_EQ(dynamic_cast<engine::Image&>(world->child(2)).path(),
                  yellow ? "sprites/Yellow-ring.png" : "sprites/White-ring.png");
        // All three rings are in the world from the start, but only the first is visible; the
        // second appears by 220 ms. By 1520 ms the world is empty again, which the next colour
        // needs for its count of three to hold.
        EXPECT_EQ(shownOf<engine::Image>(*world), 1);
        runFor(220ms);
        EXPECT_EQ(shownOf<engine::Image>(*world), 2);
        runFor(1300ms);
        EXPECT_EQ(world->numChildren(), 0);
    }
}

}  // namespace
}  // namespace gw::testing
