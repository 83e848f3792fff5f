/*
 * Runs emitters tick by tick against a seeded random source and checks how many particles live,
 * how they move and when an emitter removes itself. Each tick advances the fixture first and then
 * the emitters listed in the context, 60 times per simulated second. A test adds an emitter,
 * starts it and counts ticks; one that may remove itself is watched through a Ref, because the
 * plain reference is useless once the object is freed.
 */
#include "engine/display/particles.h"

#include "engine/base/random.h"
#include "engine/display/image.h"
#include "support/display_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using engine::Emission;
using engine::Emitter;
using engine::ParticleSettings;

struct ParticlesTest : ::testing::Test, engine::testing::DisplayFixture {
    engine::Random random{5};
    ParticleSettings debris{.picture = "image/glass.png",
                            .width = 12,
                            .height = 21,
                            .startSpeed = 250,
                            .speedChange = -240,
                            .direction = 0,
                            .directionSpread = 360,
                            .startAlpha = 1,
                            .fadeOutSpeed = -1,
                            .fadeOutDelay = 100ms,
                            .scaleOutSpeed = -1,
                            .scaleOutDelay = 200ms,
                            .turnAlongMotion = true,
                            .weight = 600,
                            .lifeTime = 1000ms,
                            .dropOutsideScreen = true};

    // Hides the fixture's own tick; without the second call no emitter would emit or move its
    // particles.
    void tick() {
        DisplayFixture::tick();
        engine::updateEmitters(context, random);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
};

TEST_F(ParticlesTest, ABurstEmitsItsShareThenRemovesItselfWhenItsParticlesAreGone) {
    engine::Group& world = root->add<engine::Group>();
    Emitter& e = world.add<Emitter>(debris, Emission{.perSecond = 80, .duration = 100ms});
    e.setPosition({240, 160});
    engine::Ref<Emitter> ref = e;
    e.start();
    ticks(6);
    EXPECT_EQ(e.particleCount(), 8);  // 80 a second for 100 ms
    EXPECT_FALSE(e.emitting());
    // Sixteen ticks in, the burst is over but the pieces, with 1000 ms to live, are still there.
    ticks(10);
    EXPECT_EQ(e.particleCount(), 8);
    const engine::Image& piece = static_cast<const engine::Image&>(e.child(0));
    EXPECT_LT(piece.alpha(), 1);
    EXPECT_GT((piece.position()).length(), 10);
    ticks(60);  // the life time is over
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.numChildren(), 0);
    EXPECT_TRUE(context.emitters.empty());
}

TEST_F(ParticlesTest, SameSeedSameBurst) {
    auto run = [&](std::uint64_t seed) {
        random.reseed(seed);
        Emitter& e = root->add<Emitter>(debris, Emission{.perSecond = 80, .duration = 100ms});
        // Keeps e valid for the reading below, even if its pieces are gone by then.
        e.setRemoveWhenDone(false);
        e.start();
        ticks(10);
        std::vector<float> xs;
        for (int i = 0; i < e.numChildren(); ++i) xs.push_back(e.child(i).x());
        e.removeSelf();
        return xs;
    };
    // The three runs happen from left to right, and each one reseeds, so none depends on the
    // numbers drawn before it.
    const auto a = run(9), b = run(9), c = run(10);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticlesTest, DelayStopClearAndTheKitsSwitch) {
    Emitter& delayed =
        root->add<Emitter>(debris, Emission{.perSecond = 60, .duration = 1000ms, .delay = 100ms});
    delayed.start();
    ticks(6);
    EXPECT_EQ(delayed.particleCount(), 0);
    ticks(6);
    // The first 6 ticks were the 100 ms delay; 60 a second is then one per tick.
    EXPECT_EQ(delayed.particleCount(), 6);
    delayed.stop();
    ticks(3);
    EXPECT_LE(delayed.particleCount(), 6);

    context.emittersRunning = false;  // a paused kit moves nothing
    const float x = delayed.child(0).x();
    ticks(5);
    EXPECT_EQ(delayed.child(0).x(), x);

    engine::Ref<Emitter> ref = delayed;
    engine::clearEmitters(context);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(context.emitters.empty());
}

TEST_F(ParticlesTest, ParticlesLeavingTheScreenAreDropped) {
    // Weight, slowing, fading and shrinking are switched off, so that only the screen's edge can
    // end a piece early.
    debris.weight = 0;
    debris.speedChange = 0;
    debris.startSpeed = 2000;
    debris.fadeOutSpeed = 0;
    debris.scaleOutSpeed = 0;
    Emitter& e = root->add<Emitter>(debris, Emission{.perSecond = 60, .duration = 50ms});
    e.setPosition({240, 160});
    engine::Ref<Emitter> ref = e;
    e.start();
    // At about 33 points a tick a piece has gone at most 133, short of the 160 to the nearest
    // edge.
    ticks(4);
    EXPECT_GT(e.particleCount(), 0);
    ticks(12);          // 2000 points a second leaves a 480-point stage in well under 200 ms
    EXPECT_FALSE(ref);  // gone long before the pieces' life time, with its pieces
}

}  // namespace
