// What the big saw, passing through everything, breaks: the mechanisms whole, a pendulum one piece
// at a time, the bouncers and wheels into pieces, while explosives, pickups and pipes stay.
#include "engine/display/image.h"
#include "engine/display/particles.h"
#include "objects/bouncers.h"
#include "objects/brain.h"
#include "objects/doors.h"
#include "objects/hanging.h"
#include "objects/object_fixture.h"
#include "objects/pipe.h"
#include "objects/snake.h"
#include "objects/tnt.h"

#include <cmath>
#include <functional>

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

// Debris is recognised by its picture: the bursts are emitters placed directly in the world, and
// their pieces are images that keep the path they were drawn from.
class BigSawTest : public ObjectFixture {
protected:
    // Whether pieces drawn with `picture` fly in the world within `reach` of its origin.
    bool debrisNear(const std::string& picture, float reach) {
        for (int i = 0; i < world->numChildren(); ++i) {
            const auto* burst = dynamic_cast<const engine::Emitter*>(&world->child(i));
            // The reach is measured on each axis separately, so it describes a square around the
            // world's origin and not a circle. Bursts further out are passed over, which ties the
            // debris to the place of the contact.
            if (!burst || std::abs(burst->x()) > reach || std::abs(burst->y()) > reach) continue;
            for (int j = 0; j < burst->numChildren(); ++j)
                if (const auto* piece = dynamic_cast<const engine::Image*>(&burst->child(j));
                    piece && piece->path() == picture)
                    return true;
        }
        return false;
    }
};

TEST_F(BigSawTest, ItBreaksMechanismsWholeAndLeavesExplosivesPickupsAndPipes) {
    struct Case {
        const char* what;
        // A function rather than a finished object, so that each object enters the world only when
        // its own turn comes and no earlier saw can meet it.
        std::function<engine::DisplayObject&()> place;
        bool breaks;
        // Left null for the objects that must survive; the test then expects no match near the
        // origin.
        const char* debris = nullptr;  // the picture of its pieces, burst where the saw met it
    };
    // Every object lies across or close to the line y = 0 around the origin, because that is the
    // path of the saw. A new case has to be placed there too, or the saw will miss it.
    const std::vector<Case> cases{
        {"hook",
         [&]() -> engine::DisplayObject& {
             return place(std::make_unique<Hook>(display(), *attempt, at({0, 0})));
         },
         true, "image/chain-object-top.png"},
        {"rope",
         [&]() -> engine::DisplayObject& {
             return place(std::make_unique<Rope>(display(), *attempt, RopeRecord{{-40, 10}, {40, 10}, {}}));
         },
         true, "image/rope-part.png"},
        {"lift door",
         [&]() -> engine::DisplayObject& {
             return place(std::make_unique<LiftDoor>(
                 display(), *attempt,
                 LiftDoorRecord{
                     .door = {.position = {0, 20}, .extra = {}}, .button = {{0, 150}, {}}, .extra = {}}));
         },
         true, "image/rope-part.png"},
        {"sliding door",
         [&]() -> engine::DisplayObject& {
             return place(
                 std::make_unique<SlidingDoor>(display(), *attempt, EndPoints{{0, -50}, {0, 50}, {}}));
         },
         true, "image/midel_line_pumkin.png"},
        {"wrench",
         [&]() -> engine::DisplayObject& {
             return place(std::make_unique<Wrench>(display(), *attempt, at({0, 0})));
         },
         true, "image/pieces/wrich.png"},
        {"booster",
         [&]() -> engine::DisplayObject& {
             return place(std::make_unique<Booster>(display(), *attempt, at({0, 0})));
         },
         true, "image/pieces/boostAnim.png"},
        {"bouncer",
         [&]() -> engine::DisplayObject& {
             return place(std::make_unique<Bouncer>(display(), *attempt, at({-20, 7})));
         },
         true, "image/pieces/bounceBackObj.png"},
        {"tnt",
         [&]() -> engine::DisplayObject& {
             TntRecord r;
             // Seven fuse points, 20 apart, from x = 14 to x = 134, all on the saw's path: it runs
             // along the fuse as well as through the charge.
             for (int i = 0; i < 7; ++i) r.fuse.push_back({14.f + 20 * static_cast<float>(i), 0});
             return place(std::make_unique<Tnt>(display(), *attempt, r, 1));
         },
         false},
        {"brain",
         [&]() -> engine::DisplayObject& {
             return place(std::make_unique<Brain>(display(), *attempt, at({0, 0})));
         },
         false},
        {"pipe",
         [&]() -> engine::DisplayObject& {
             return place(std::make_unique<Pipe>(display(), *attempt, PipeKind::fourWay, at({0, 0}),
                                                 std::make_shared<int>(0)));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The Ref turns empty when its object is destroyed, which is how breaking is detected. A
        // plain reference would dangle after the run.
        engine::Ref<engine::DisplayObject> object = c.place();
        // At 600 a second the saw covers 240 in the 400 ms below, from x = -150 to about 90, and
        // so passes right through the origin. It is held by plain reference and removed by hand
        // later, which relies on the big saw outliving every contact.
        Saw& saw = flyingSaw({-150, 0}, {600, 0}, SawKind::bigSaw, SawKind::bigSaw);
        runFor(400ms);
        EXPECT_EQ(!object, c.breaks);
        EXPECT_EQ(debrisNear(c.debris ? c.debris : "", 70), c.debris != nullptr);
        // A survivor is taken away here, otherwise the next saw would run into it as well.
        if (object) object->removeSelf();
        saw.removeSelf();
        runFor(50ms);
    }
}

TEST_F(BigSawTest, ItTakesAPendulumApartOnePieceAtATimeAndASnakesBodyWhole) {
    // The base is at y = -80 and the face 60 below it, with no force to set it swinging, so the
    // face is still in place when the saw arrives.
    PendulumRecord record{
        .base = {{0, -80}, {}}, .face = {{0, -20}, {}}, .force = 0, .damping = 0, .extra = {}};
    auto& pendulum = place(std::make_unique<Pendulum>(display(), *attempt, record));
    // The path at y = 20 runs just under the face's centre at -20, low enough to spare the upper
    // bones.
    flyingSaw({-150, 20}, {600, 0}, SawKind::bigSaw, SawKind::bigSaw);
    runFor(400ms);
    // Only the face is gone: the pendulum object itself stays in the world, so the reference to it
    // is still good.
    EXPECT_EQ(pendulum.face(), nullptr);
    EXPECT_GT(pendulum.pendulumGroup().numChildren(), 0);  // the bones above its path hang on

    auto& snake = place(std::make_unique<Snake>(display(), *attempt, EndPoints{{-100, 0}, {100, 0}, {}}));
    // Taken before the hit, since the body can't be asked for through the snake once it has been
    // destroyed.
    engine::Ref<engine::Group> body = snake.body();
    runFor(1000ms);
    // The snake has been moving for a second, so the saw is aimed at where its first part is now.
    // Starting 60 to the left, it needs about 100 ms of the 200 ms that follow.
    flyingSaw(snake.body().child(0).position() + engine::Vec2{-60, 0}, {600, 0}, SawKind::bigSaw,
              SawKind::bigSaw);
    runFor(200ms);
    EXPECT_TRUE(!body);
    // The reach is wider than in the other test because the body may be met anywhere between the
    // holes at x = -100 and 100.
    EXPECT_TRUE(debrisNear("image/snake/snake_part.png", 120));
    EXPECT_EQ(snake.numChildren(), 2);  // its holes stay
}

}  // namespace
}  // namespace gw::testing
