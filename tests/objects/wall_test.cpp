// Walls through real contacts: glass that shatters once, knives that stop, pieces for the big saw.
#include "objects/wall.h"
#include "objects/build_objects.h"
#include "support/level_fixture.h"
#include "world/blast.h"
#include "world/level_file.h"

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

// Walls come from the same factory for every kind, and are met by hitters, blasts or a direct call
// to break them apart.
class WallTest : public LevelFixture {
protected:
    Wall& wall(WallKind kind, engine::Vec2 at, float rotation = 0) {
        return place(makeWall(runtime().display(), *attempt, kind,
                              Placement{.position = at, .rotation = rotation, .extra = {}}));
    }
};

TEST_F(WallTest, GlassShattersOnceAndLetsEverySawThrough) {
    // Held by reference because the glass deletes itself during the test. The reference then tests
    // as empty.
    engine::Ref<Wall> glass = wall(WallKind::breakableWall, {0, 0});
    auto& first = fire({-60, 0}, {600, 0});
    runFor(100ms);
    ASSERT_TRUE(glass);  // fading
    EXPECT_TRUE(glass->isRemoved);
    // Fired while the glass is still fading, this saw must neither be turned aside nor make it
    // shatter again. Undisturbed, it gets to about x 30 in the 150 ms left, and the first saw to
    // about 90.
    auto& second = fire({-60, 0}, {600, 0});
    runFor(150ms);
    EXPECT_GT(first.x(), 60);  // neither was deflected
    EXPECT_GT(second.x(), 0);
    EXPECT_EQ(soundsNamed("sounds/GlassBreak.mp3"), 1);
    EXPECT_TRUE(!glass);  // gone once its fade is over
}

TEST_F(WallTest, ABlastShattersGlassAndLeavesTheOtherWalls) {
    engine::Ref<Wall> glass = wall(WallKind::breakableWall, {0, 0});
    engine::Ref<Wall> metal = wall(WallKind::metalWall, {30, 0});
    // The blast goes off between the two walls, 10 points from the glass and 20 from the metal, so
    // the metal wall survives by its kind and not by distance.
    setOffBlast(*attempt, *world, BlastSource::barrel, {10, 0});
    runFor(400ms);
    EXPECT_TRUE(!glass);
    EXPECT_FALSE(!metal);
    EXPECT_EQ(attempt->totalZombieScore(), 0);
}

TEST_F(WallTest, SawsBounceOffSolidWallsAndHardestOffTheBouncyOnes) {
    // Gives the speed at which a saw comes back: the sign is turned so that a rebound is positive
    // and a saw still flying on is negative. Wall and saw are both removed, so each kind is tried
    // alone.
    auto reboundOf = [this](WallKind kind) {
        Wall& w = wall(kind, {0, 0});
        auto& saw = fire({-60, 0}, {300, 0});
        runFor(400ms);
        const float speed = -engine::PhysicsWorld::bodyOf(saw)->linearVelocity().x;
        w.removeSelf();
        saw.removeSelf();
        return speed;
    };
    const float plain = reboundOf(WallKind::unbreakableWall);
    const float bouncy = reboundOf(WallKind::bouncyMetal);
    EXPECT_GT(plain, 0);
    EXPECT_GT(bouncy, 2 * plain);
}

TEST_F(WallTest, AKnifeStopsAtAMetalWallFadesAndGoes) {
    wall(WallKind::metalWall, {0, 0});
    auto& knifeShown = world->add<TestHitter>(
        *attempt, Tags{.name = Name::weapon, .type = Type::knife, .type1 = Type1::knife});
    engine::Ref<TestHitter> knife(knifeShown);
    knife->setPosition({-40, 0});
    runtime().physics().addBody(
        *knife, {.shape = engine::shape::Circle{4}, .gravityScale = 0, .linearVelocity = {400, 0}});
    runFor(100ms);
    // At 400 a second the knife would have covered its 40 points by now. It is fixed in place
    // first, and only later fades and is deleted.
    EXPECT_EQ(engine::PhysicsWorld::bodyOf(*knife)->type(), engine::BodyType::Static);
    runFor(400ms);
    EXPECT_FALSE(knife);
}

// A platform meets saws where it is drawn, at any turn: one flying just above a turned platform's
// raised end meets it, and one flying where an unturned platform would be, but this one is not,
// passes.
TEST_F(WallTest, APlatformMeetsSawsWhereItIsDrawnAtAnyTurn) {
    struct Case {
        float rotation, y;
        bool meets;
    };
    // The first case is the control: at y -36 an unturned platform is missed, while the same
    // height meets one turned by 31.
    for (const Case c : {Case{0, -36, false}, Case{31, -36, true}, Case{-31, 36, true}, Case{31, 0, true},
                         Case{90, -30, true}, Case{90, 0, true}}) {
        SCOPED_TRACE(fmt::format("turned {}, flying at y {}", c.rotation, c.y));
        // The platform goes through the level text and `buildObjects`, so the path from the file's
        // rotation to the body is tried as well. Doubled braces are literal ones, and the single
        // pair takes the rotation.
        const auto level = LevelFile::parse(
            fmt::format(
                R"({{"arrow": {{"x": -374, "y": 0}}, "totalSaw": 1, "sawOrder": [1], "minimumSaw": 1, "zombie": [],
                "platform": [{{"x": 0, "y": 0, "rotation": {}}}]}})",
                c.rotation),
            "level-1.txt");
        ASSERT_TRUE(level) << level.error();
        buildObjects(runtime().display(), *attempt, *level);
        auto& saw = fire({-120, c.y}, {400, 0});
        runFor(600ms);
        // A saw that meets nothing would be near x 120 after 600 ms, so 60 separates the passed
        // from the stopped.
        EXPECT_EQ(saw.x() < 60, c.meets) << "the saw is at " << saw.x() << ", " << saw.y();
        saw.removeSelf();
        // Counting down keeps the indexes still to come valid while children are being removed.
        for (int i = world->numChildren() - 1; i >= 0; --i) world->child(i).removeSelf();
        runFor(20ms);
    }
}

TEST_F(WallTest, TheBigSawBreaksEveryWallButThePlatform) {
    // Walks the table itself, so a kind added there is tested too and is expected to break.
    for (const WallRow& row : wallRows()) {
        SCOPED_TRACE(row.key);
        engine::Ref<Wall> w = wall(row.kind, {0, 0}, 30);
        EXPECT_EQ(w->rotation(), 30);
        EXPECT_EQ(w->breakApart(), row.kind != WallKind::platform);
        EXPECT_EQ(!w, row.kind != WallKind::platform);
        // Only the platform is still there to be removed before the next row.
        if (w) w->removeSelf();
    }
}

}  // namespace
}  // namespace gw::testing
