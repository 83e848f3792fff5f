// The saw through real contacts: what it pays, how each kind acts, and that it leaves play once.
#include "launcher/saw.h"
#include "engine/display/sprite.h"
#include "objects/wall.h"
#include "support/level_fixture.h"
#include "world/blast.h"
#include "world/level_records.h"
#include "zombies/make_zombie.h"
#include "zombies/normal_zombie.h"
#include "zombies/zombie.h"

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

// Something of the level that a saw touches, known only by its tags.
class TestThing : public engine::Rectangle, public LevelObject {
public:
    TestThing(engine::DisplayContext& context, Attempt& play, Tags tagged)
        : Rectangle(context, 20, 40), LevelObject(play, tagged) {}
    // The thing is its own picture: one object is both the display object the world holds and the
    // level object whose tags the saw reads.
    engine::DisplayObject& display() override { return *this; }
};

class SawTest : public LevelFixture {
protected:
    // The first two are raised by the turn callbacks that saw() hands to each saw, the third by
    // the AddTouch event. Tests that run several cases must reset them or compare totals.
    int rearms = 0, shown = 0, touches = 0;

    // Two level saws in the tray, so that retiring one leaves one.
    SawTest() {
        // The new attempt is built before the assignment destroys the old one, so both exist for a
        // moment over the same world. The old one is therefore ended first.
        attempt->end();
        attempt = std::make_unique<Attempt>(
            game(), AttemptSetup{.world = *world, .tray = {SawKind::normal, SawKind::normal}, .enemies = 3});
        // The listeners have to be added here, after the replacement, because each attempt has its
        // own events. They are bound to the new attempt's lifetime.
        attempt->events().listen([this](const BalloonRemoved& e) { kills.push_back(e); },
                                 attempt->lifetime());
        attempt->events().listen([this](const AddTouch&) { ++touches; }, attempt->lifetime());
    }

    // Gravity is switched off so that the saw flies straight, and its position follows from speed
    // and time: from x = -60 at 600 a second it reaches 0 after 100 ms. Without `added` it counts
    // as a level saw from the tray; with it, as one from the stock.
    Saw& saw(SawKind kind, engine::Vec2 at, engine::Vec2 velocity, std::optional<SawKind> added = {}) {
        Saw& s =
            loadSaw(*attempt, {.kind = kind,
                               .added = added,
                               .at = at,
                               .turn = {.rearm = [this] { ++rearms; }, .showWeapon = [this] { ++shown; }}});
        auto* body = engine::PhysicsWorld::bodyOf(s);
        body->setGravityScale(0);
        body->setLinearVelocity(velocity);
        return s;
    }
    Zombie& zombie(engine::Vec2 at) {
        Zombie& z = place(makeNormalZombie(runtime().display(), *attempt, ZombieKind::normal, at));
        z.createParts();
        return z;
    }
    Wall& wall(WallKind kind, engine::Vec2 at) {
        return place(makeWall(runtime().display(), *attempt, kind,
                              Placement{.position = at, .rotation = 0, .extra = {}}));
    }
    TestThing& thing(Tags tags, engine::Vec2 at) {
        auto& t = world->add<TestThing>(*attempt, tags);
        t.setPosition(at);
        // A sensor reports the contact without pushing back, so the saw flies on through the
        // thing.
        runtime().physics().addBody(t, {.sensor = true, .type = engine::BodyType::Static});
        return t;
    }
    template <class T>
    int childrenOf() const {
        int n = 0;
        for (int i = 0; i < world->numChildren(); ++i) n += dynamic_cast<T*>(&world->child(i)) != nullptr;
        return n;
    }
};

TEST_F(SawTest, BouncyWallsPayOnceEachAndTheSeventhBounceRetiresTheSaw) {
    engine::Ref<Wall> left = wall(WallKind::bouncyWall, {-70, 0});
    engine::Ref<Wall> right = wall(WallKind::bouncyMetal, {70, 0});
    engine::Ref<Saw> s = saw(SawKind::normal, {0, 0}, {600, 0});
    engine::PhysicsWorld::bodyOf(*s)->setAngularVelocity(0);  // so that it rebounds straight
    int most = 0;
    for (int t = 0; t < 300 && s; ++t) {
        tick();
        // The tick may have removed the saw, so it is checked again before it is read. The seventh
        // bounce removes it within its tick, and that is why the highest count ever seen is 6.
        if (s) most = std::max(most, s->bounceCnt);
    }
    ASSERT_FALSE(s);
    EXPECT_EQ(most, 6);  // the seventh contact retires it
    EXPECT_TRUE(left->score && right->score);
    // Each wall pays 15 on its first contact and nothing on later ones: six or more bounces still
    // give 2 x 15 = 30.
    EXPECT_EQ(attempt->totalZombieScore(), 30);
    EXPECT_EQ(attempt->saws.sawRemove(), 1);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(rearms, 0);  // the turn flow re-arms 500 ms later
    runFor(520ms);
    EXPECT_EQ(rearms, 1);
}

TEST_F(SawTest, OnlyAWeaponSawFromTheStockPaysAHundredForAZombie) {
    struct Case {
        std::optional<SawKind> added;
        int score;
    };
    // The flying saw is a normal one in all four cases; only the kind it was added as differs. The
    // kill pays 25, and normal and hammer add 100 to it, while a big saw or a tray saw adds
    // nothing.
    for (const Case c : {Case{SawKind::normal, 125}, Case{SawKind::hammer, 125}, Case{std::nullopt, 25},
                         Case{SawKind::bigSaw, 25}}) {
        const int before = attempt->totalZombieScore();
        zombie({0, 0});
        engine::Ref<Saw> s = saw(SawKind::normal, {-60, 0}, {600, 0}, c.added);
        runFor(200ms);
        EXPECT_EQ(attempt->totalZombieScore() - before, c.score)
            << (c.added ? sawKindName(*c.added) : "tray");
        // The saw may survive the hit, and one left in flight could touch the next case's zombie.
        if (s) s->retire();
    }
}

TEST_F(SawTest, TheExplodingFortuneAndGhostZombiesEarnNoStockBonusForTheirBodyHasNoName) {
    struct Case {
        ZombieKind kind;
        int score;  // what the kill pays alone
    };
    for (const Case c :
         {Case{ZombieKind::exploding, 50}, Case{ZombieKind::fortune, 400}, Case{ZombieKind::ghost, 200}}) {
        const int before = attempt->totalZombieScore();
        ZombieRecord record;
        record.kind = c.kind;
        record.type = std::string(zombieKindRow(c.kind).type);
        place(makeZombie(runtime().display(), *attempt, record));
        // Added as a normal saw, it would earn the extra 100 on a normal zombie. Here the total
        // must stay at what the kill alone pays, for example 50 and not 150.
        engine::Ref<Saw> s = saw(SawKind::normal, {-60, 0}, {600, 0}, SawKind::normal);
        runFor(600ms);
        EXPECT_EQ(attempt->totalZombieScore() - before, c.score) << zombieKindRow(c.kind).type;
        if (s) s->retire();
        runFor(600ms);
    }
}

TEST_F(SawTest, ASpikeSawStopsOnAZombieAndIsRetiredTenMillisecondsLater) {
    engine::Ref<Zombie> touched = zombie({0, 0});
    // It stands 80 above the line of flight, so the saw cannot touch it. It goes because it is of
    // the same kind as the zombie that was hit.
    engine::Ref<Zombie> sameKind = zombie({150, -80});
    engine::Ref<Saw> s = saw(SawKind::spike, {-60, 0}, {600, 0}, SawKind::spike);
    int ticks = 0;
    while (touched && ticks++ < 60) tick();
    ASSERT_FALSE(touched);
    EXPECT_FALSE(sameKind);  // the spike rule is the zombie's
    ASSERT_TRUE(s);          // stopped where it touched, and gone at the next tick
    // The body turns static at the touch, but the saw itself goes only at the next tick, so for
    // one tick a stopped saw is still in the world.
    EXPECT_EQ(engine::PhysicsWorld::bodyOf(*s)->type(), engine::BodyType::Static);
    tick();
    EXPECT_FALSE(s);
    EXPECT_EQ(attempt->saws.sawRemove(), 2);  // a power is no level saw
}

TEST_F(SawTest, TheBigSawBreaksWhatBreaksAndPassesThroughEverything) {
    engine::Ref<Wall> metal = wall(WallKind::metalWall, {-40, 0});
    engine::Ref<Wall> bouncy = wall(WallKind::bouncyWall, {0, 0});
    engine::Ref<Wall> platform = wall(WallKind::platform, {50, 0});
    engine::Ref<Zombie> z = zombie({110, 0});
    engine::Ref<Saw> s = saw(SawKind::bigSaw, {-100, 0}, {600, 0}, SawKind::bigSaw);
    // Unhindered, the saw covers 600 x 0.45 = 270 and ends near x = 170, beyond all four targets.
    // Any wall that slowed or turned it would show in the position and speed checked below.
    runFor(450ms);
    EXPECT_FALSE(metal);
    EXPECT_FALSE(bouncy);
    EXPECT_TRUE(platform);  // not a thing that breaks
    EXPECT_FALSE(z);
    EXPECT_EQ(attempt->totalZombieScore(),
              15 + 25 + 100);  // the bouncy wall's first contact, the kill, the bonus
    ASSERT_TRUE(s);
    EXPECT_GT(s->x(), 150);
    EXPECT_NEAR(engine::PhysicsWorld::bodyOf(*s)->linearVelocity().x, 600, 1);
    EXPECT_EQ(soundsNamed("sounds/ObjectBreak.mp3"), 2);
}

TEST_F(SawTest, AGhostIsNoZombieBodyToTheBigSawAndASpikeSawPassesItWhileItIsGone) {
    ZombieRecord record;
    record.kind = ZombieKind::ghost;
    engine::Ref<Zombie> ghost = place(makeZombie(runtime().display(), *attempt, record));
    engine::Ref<Saw> big = saw(SawKind::bigSaw, {-80, 0}, {600, 0}, SawKind::bigSaw);
    runFor(300ms);
    // A killed ghost may still exist for a while with isRemoved set, so either state counts as
    // dead.
    EXPECT_TRUE(!ghost || ghost->isRemoved);
    EXPECT_EQ(attempt->totalZombieScore(), 200);  // the kill, and no bonus on top
    ASSERT_TRUE(big);
    big->retire();

    engine::Ref<Zombie> hidden = place(makeZombie(runtime().display(), *attempt, record));
    runFor(7600ms);  // gone 7.53 s after it was placed
    engine::Ref<Saw> spike = saw(SawKind::spike, {-60, 0}, {600, 0}, SawKind::spike);
    runFor(200ms);
    ASSERT_TRUE(spike);
    // At 600 a second for 200 ms the saw gets from -60 to about 60. A spike saw that had met a
    // zombie would have stopped near 0 with a static body.
    EXPECT_GT(spike->x(), 40);  // flew on through
    EXPECT_EQ(engine::PhysicsWorld::bodyOf(*spike)->type(), engine::BodyType::Dynamic);
    EXPECT_TRUE(hidden && !hidden->isRemoved);
}

TEST_F(SawTest, AFireSawPassesABoosterAndBlastsOnceAtTheNextContact) {
    engine::Ref<TestThing> booster = thing({.name = Name::boost}, {0, 0});
    wall(WallKind::unbreakableWall, {80, 0});
    engine::Ref<Zombie> near = zombie({80, -60});
    engine::Ref<Saw> s = saw(SawKind::fire, {-60, 0}, {600, 0}, SawKind::fire);
    // After 120 ms the saw is near x = 12: it has reached the booster but not the wall at 80, so
    // no blast may exist yet. The next 150 ms take it to the wall.
    runFor(120ms);
    EXPECT_EQ(childrenOf<Blast>(), 0);
    EXPECT_TRUE(booster->score);
    runFor(150ms);
    // The saw outlives its own blast as a hidden object, with isBlast marking it as spent, and is
    // removed only after the blast has run out.
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isBlast);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(childrenOf<Blast>(), 1);
    EXPECT_EQ(soundsNamed("sounds/ExplodingZombie.mp3"), 1);
    runFor(400ms);
    EXPECT_FALSE(near);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].kind, Type1::normal);  // the fire saw's blast names its victim
    EXPECT_EQ(attempt->totalZombieScore(), 35 + 20);
    runFor(600ms);
    EXPECT_FALSE(s);
    EXPECT_EQ(childrenOf<Blast>(), 0);
    EXPECT_EQ(attempt->saws.sawRemove(), 2);
}

TEST_F(SawTest, AHammerPassesThroughAFrozenZombieAndThawsItForFifty) {
    engine::Ref<Zombie> z = zombie({0, 0});
    z->freeze();
    engine::Ref<Saw> s = saw(SawKind::hammer, {-60, 0}, {600, 0});
    runFor(300ms);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->tags.type, Type::unFreezed);
    EXPECT_EQ(attempt->totalZombieScore(), 50 + 50);  // what freezing paid, then the thaw
    EXPECT_EQ(soundsNamed("sounds/FreezeBreak.mp3"), 1);
    ASSERT_TRUE(s);
    EXPECT_GT(s->x(), 60);  // it went through
}

TEST_F(SawTest, ASawAtRestLeavesPlayOnce) {
    // A saw that comes to rest re-arms the launcher only if it was the last one and the level is
    // not won. The weapon is shown and the touch reported once in all three cases.
    struct Case {
        const char* what;
        int sawsLeft;  // level saws in play beside this one
        bool won;
        int rearms;
    };
    for (const Case c : {Case{"others in play", 1, false, 0}, Case{"the last", 0, false, 1},
                         Case{"after a win", 0, true, 0}}) {
        rearms = shown = touches = 0;
        attempt->levelCompleteFlag = c.won;
        while (attempt->saws.sawRemove() > c.sawsLeft + 1) attempt->saws.retire();
        engine::Ref<Saw> s = saw(SawKind::normal, {0, 0}, {0, 0});
        runFor(520ms);
        EXPECT_FALSE(s) << c.what;
        // The count carries over between the cases: it goes from 2 to 1, then to 0, and in the
        // last case it is 0 already and must not fall below that.
        EXPECT_EQ(attempt->saws.sawRemove(), c.sawsLeft) << c.what;
        EXPECT_EQ(rearms, c.rearms) << c.what;
        EXPECT_EQ(shown, 1) << c.what;
        EXPECT_EQ(touches, 1) << c.what;
        runFor(1000ms);
        EXPECT_EQ(touches, 1) << c.what;
        EXPECT_EQ(rearms, c.rearms) << c.what;
    }
}

TEST_F(SawTest, ARetiredSawIsCountedOnceWhateverRetiresItAgain) {
    engine::Ref<Saw> s = saw(SawKind::normal, {0, 0}, {300, 0});
    // The saw is used again after it has been retired, so retiring must not destroy the object
    // within the call. The second and third calls must find it already retired: the count drops
    // from 2 to 1 once, and the launcher is re-armed once.
    Saw& held = *s;
    retireSaw(held);
    retireSaw(held);
    held.retire(true);
    EXPECT_EQ(attempt->saws.sawRemove(), 1);
    // A saw retired this way reports no touch, unlike one that comes to rest or bounces out.
    EXPECT_EQ(touches, 0);
    runFor(1000ms);
    EXPECT_EQ(rearms, 1);
}

TEST_F(SawTest, SparksFlyOnMetalOnlyFromAHardHit) {
    for (const float speed : {600.f, 15.f}) {
        engine::Ref<Wall> metal = wall(WallKind::metalWall, {60, 0});
        engine::Ref<Saw> s = saw(SawKind::normal, {33, 0}, {speed, 0});
        int sparks = 0;
        for (int t = 0; t < 20; ++t) {
            tick();
            // The spark removes itself when its animation ends, so the highest count over the 20
            // ticks is kept; a single look at the end could miss it.
            sparks = std::max(sparks, childrenOf<engine::Sprite>());
        }
        EXPECT_EQ(sparks, speed > 100 ? 1 : 0) << speed;
        EXPECT_EQ(soundsNamed("sounds/SawCollision.mp3"), sparks) << speed;
        if (s) s->retire();
        // The wall and the saw are cleared and the spark given time to finish, so that the slow
        // round starts with no sprite left to be counted as its own.
        metal->removeSelf();
        runFor(600ms);
        EXPECT_EQ(childrenOf<engine::Sprite>(), 0) << "a spark goes when its animation ends";
    }
}

}  // namespace
}  // namespace gw::testing
