// The world building of a level's objects: every list in the level file's order, each record
// turned where its list says so, the wheels given their bodies half a second later.
#include "objects/build_objects.h"
#include "objects/bouncers.h"
#include "objects/flip_switch.h"
#include "objects/object_fixture.h"
#include "objects/pipe.h"
#include "objects/wall.h"
#include "world/level_file.h"
#include "world/level_fixtures.h"
#include "zombies/moving_path.h"

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

class BuildObjectsTest : public ObjectFixture {
protected:
    template <class T>
    std::vector<T*> built() {
        std::vector<T*> found;
        for (int i = 0; i < world->numChildren(); ++i)
            if (auto* t = dynamic_cast<T*>(&world->child(i))) found.push_back(t);
        return found;
    }
};

TEST_F(BuildObjectsTest, EveryListIsBuiltInOrderAndTurnedWhereItsListSays) {
    auto level = LevelFile::parse(kEveryKind, "every-kind");
    ASSERT_TRUE(level) << level.error();
    buildObjects(display(), *attempt, *level);

    const auto walls = built<Wall>();
    ASSERT_EQ(walls.size(), 8u);
    EXPECT_EQ(walls[0]->row().kind, WallKind::bouncyWall);
    EXPECT_EQ(walls[0]->rotation(), 45);
    EXPECT_EQ(walls[2]->row().kind, WallKind::platform);
    EXPECT_EQ(walls[2]->rotation(), 30);
    EXPECT_EQ(walls[3]->row().kind, WallKind::breakableWall);  // after the mechanisms
    ASSERT_EQ(built<Bouncer>().size(), 1u);
    EXPECT_EQ(built<Bouncer>()[0]->rotation(), 90);
    ASSERT_EQ(built<Pipe>().size(), 2u);
    EXPECT_EQ(built<Pipe>()[1]->rotation(), 180);
    ASSERT_EQ(built<FlipSwitch>().size(), 1u);
    EXPECT_EQ(&world->child(world->numChildren() - 1), built<FlipSwitch>()[0]);  // last

    Wheel& wheel = *built<Wheel>().at(0);
    runFor(400ms);
    EXPECT_EQ(engine::PhysicsWorld::bodyOf(wheel), nullptr);
    runFor(200ms);
    EXPECT_NE(engine::PhysicsWorld::bodyOf(wheel), nullptr);
    runFor(2000ms);  // everything runs together

    // The Skip sweep passes every member of the world group by: nothing is left behind but what
    // was spent before it came.
    std::vector<engine::Ref<engine::DisplayObject>> members;
    for (int i = 0; i < world->numChildren(); ++i) members.emplace_back(world->child(i));
    for (auto& member : members)
        if (auto* object = member ? dynamic_cast<LevelObject*>(member.get()) : nullptr) object->sweptAway();
    runFor(2000ms);
    // A path is only its riders' track: the sweep takes the riders and leaves the track.
    for (const LevelObject* left : built<LevelObject>()) {
        if (!dynamic_cast<const MovingPath*>(left)) {
            EXPECT_TRUE(left->isRemoved);  // a spent switch too
        }
    }
}

}  // namespace
}  // namespace gw::testing
