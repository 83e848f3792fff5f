// The Skip sweep over a small world: what its line takes and breaks, what it pays, what stays,
// its one win, and that nothing of it outlives the attempt.
#include "launcher/skip_sweep.h"
#include "economy/economy.h"
#include "engine/display/image.h"
#include "engine/display/particles.h"
#include "engine/input/input.h"
#include "launcher/camera.h"
#include "objects/wall.h"
#include "support/level_fixture.h"
#include "zombies/normal_zombie.h"
#include "zombies/zombie.h"

namespace gw::testing {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

// Where an angel stands: the sweep knows it by its tags alone.
class TestAngel : public engine::Circle, public LevelObject {
public:
    TestAngel(engine::DisplayContext& context, Attempt& play)
        : Circle(context, 15), LevelObject(play, zombieTags(ZombieKind::angel)) {}
    engine::DisplayObject& display() override { return *this; }
};

class SkipSweepTest : public LevelFixture {
protected:
    engine::Lifetime watching;  // outlives the attempt, to hear what it would still send
    std::vector<LevelDecided> decisions;

    SkipSweepTest() {
        attempt->events().listen([this](const LevelDecided& d) { decisions.push_back(d); }, watching);
    }

    Zombie& zombie(Vec2 at, ZombieKind kind = ZombieKind::normal, engine::Group* into = nullptr) {
        Zombie& z = place(makeNormalZombie(runtime().display(), *attempt, kind, at), into);
        z.createParts();
        return z;
    }
    Wall& wall(WallKind kind, Vec2 at) {
        return place(makeWall(runtime().display(), *attempt, kind, Placement{.position = at, .extra = {}}));
    }
    TestAngel& angel(Vec2 at) {
        auto& a = world->add<TestAngel>(*attempt);
        a.setPosition(at);
        return a;
    }
    void startSweep() { runtime().stage().root().insert(sweepAcross(*attempt)); }
    // Runs until `ms` after the sweep began (it began at `began` ticks).
    void runUntil(std::int64_t began, std::chrono::milliseconds ms) {
        while (runtime().scheduler().tick() - began < ms.count() * 60 / 1000) tick();
    }
    int goal(int GoalData::*counter) { return (*game().saves.goalData).*counter; }
    int emitters() {
        int n = 0;
        for (int i = 0; i < world->numChildren(); ++i)
            n += dynamic_cast<engine::Emitter*>(&world->child(i)) != nullptr;
        return n;
    }
};

TEST_F(SkipSweepTest, TheLineTakesWhatItPassesScoresItAndWinsOnceAfterSixSecondsOfCrossing) {
    engine::Ref<Zombie> first = zombie({-100, 0});
    engine::Ref<Zombie> infected = zombie({300, 0}, ZombieKind::normal1);
    infected->infect(std::make_unique<engine::Rectangle>(runtime().display(), 36, 41),
                     std::make_unique<engine::Rectangle>(runtime().display(), 25, 30));
    engine::Ref<Zombie> beyond = zombie({600, 0});
    auto& path = world->add<TestPath>(*attempt);
    path.setPosition({-50, 100});
    engine::Ref<Zombie> rider = zombie({400, 0}, ZombieKind::normal, &path);  // at world x 350
    engine::Ref<TestAngel> saved = angel({100, -60});
    engine::Ref<Wall> metal = wall(WallKind::metalWall, {100, 80});
    engine::Ref<Wall> glass = wall(WallKind::breakableWall, {200, 80});
    engine::Ref<Wall> far = wall(WallKind::metalWall, {620, 80});
    // Not a level object, but in the way with a body of its own, as the launcher is.
    auto& plainThing = world->add<engine::Circle>(10.f);
    plainThing.setPosition({250, -80});
    runtime().physics().addBody(plainThing,
                                {.shape = engine::shape::Circle{10}, .type = engine::BodyType::Static});
    engine::Ref<engine::DisplayObject> plain = plainThing;

    const int killed = goal(&GoalData::killZombieCount);
    const int angels = goal(&GoalData::saveAngelCount);
    const int powers = goal(&GoalData::use5PowersCount);
    attempt->goalUnlockFlag = true;  // a spike was chosen and not fired
    const auto began = runtime().scheduler().tick();
    startSweep();
    EXPECT_TRUE(game().app.BackKeyFlag);
    EXPECT_TRUE(attempt->pauseFlag);
    EXPECT_EQ(goal(&GoalData::use5PowersCount), powers + 1);
    EXPECT_FALSE(attempt->goalUnlockFlag);

    runUntil(began, 3550ms);  // dropped, unfolded, grown: nothing taken yet
    EXPECT_TRUE(first && infected);
    runUntil(began, 3700ms);
    EXPECT_TRUE(!first);
    EXPECT_EQ(goal(&GoalData::saveAngelCount), angels + 1);
    // The line stands at 580 * elapsed / 5000 of the crossing: x 200 at 1724 ms, x 300 at 2586 ms.
    runUntil(began, 3600ms + 1700ms);
    EXPECT_TRUE(!metal && glass);  // x 100: broken without pieces
    EXPECT_EQ(emitters(), 0);
    runUntil(began, 3600ms + 1800ms);
    EXPECT_TRUE(!glass);
    EXPECT_EQ(emitters(), 1);  // beyond x 150 the glass flies apart
    runUntil(began, 3600ms + 2550ms);
    EXPECT_TRUE(infected && rider);
    runUntil(began, 3600ms + 2650ms);
    EXPECT_TRUE(!infected && !plain && rider);
    runUntil(began, 3600ms + 3100ms);
    EXPECT_TRUE(!rider);
    EXPECT_FALSE(!path.lifetime().alive());  // the path itself stays

    runUntil(began, 8650ms);  // the crossing is over
    EXPECT_FALSE(attempt->pauseFlag);
    EXPECT_TRUE(beyond && far && saved);
    EXPECT_TRUE(decisions.empty());
    runUntil(began, 9550ms);
    EXPECT_TRUE(decisions.empty());
    runUntil(began, 9650ms);
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_TRUE(decisions[0].won);
    EXPECT_TRUE(attempt->levelCompleteFlag);
    EXPECT_FALSE(game().app.BackKeyFlag);
    runFor(3000ms);
    EXPECT_EQ(decisions.size(), 1u);

    EXPECT_EQ(attempt->totalZombieScore(), 125 + (125 + 25) + 125);
    EXPECT_EQ(shownScore, attempt->totalZombieScore());
    EXPECT_TRUE(kills.empty());  // the sweep counts no kill: it wins by itself
    EXPECT_EQ(goal(&GoalData::killZombieCount), killed + 3);
    EXPECT_EQ(goal(&GoalData::saveAngelCount), angels + 1);  // once, though it stood behind the line
    EXPECT_EQ(soundsNamed("sounds/ObjectBreak.mp3"), 3);
}

TEST_F(SkipSweepTest, BeyondX150AWallFliesApartButAClosedPipeGoesWhole) {
    struct Case {
        WallKind kind;
        int bursts;
    };
    for (const Case c : {Case{WallKind::closePipe, 0}, Case{WallKind::unbreakableWall, 1},
                         Case{WallKind::curvyPipe, 1}, Case{WallKind::platform, 0}}) {
        const int before = emitters();
        engine::Ref<Wall> w = wall(c.kind, {300, 0});
        w->sweptAway();
        EXPECT_TRUE(!w) << wallRow(c.kind).key;
        EXPECT_EQ(emitters() - before, c.bursts) << wallRow(c.kind).key;
    }
    EXPECT_EQ(soundsNamed("sounds/ObjectBreak.mp3"), 4);
}

TEST_F(SkipSweepTest, TheSoundsOfEachPhaseComeOnce) {
    const auto began = runtime().scheduler().tick();
    startSweep();
    runUntil(began, 10000ms);
    const auto started = audio().takeStarted();
    for (const char* name : {"sounds/SawFalling.mp3", "sounds/PipeOpen.mp3", "sounds/SawMoving.mp3"})
        EXPECT_EQ(std::count(started.begin(), started.end(), std::string(name)), 1) << name;
}

TEST_F(SkipSweepTest, NothingOfTheSweepOutlivesItsAttempt) {
    engine::Ref<Zombie> z = zombie({500, 0});
    const auto began = runtime().scheduler().tick();
    startSweep();
    runUntil(began, 5000ms);
    attempt->end();
    runFor(8000ms);
    EXPECT_TRUE(decisions.empty());
    EXPECT_FALSE(attempt->levelCompleteFlag);
    EXPECT_TRUE(z);  // the line stopped where the attempt ended
}

TEST_F(SkipSweepTest, ADecisionBeforeItsWinStandsAndFreesTheBackKey) {
    const auto began = runtime().scheduler().tick();
    startSweep();
    runUntil(began, 5000ms);
    attempt->events().send(LevelDecided{.won = false});  // a saw still in flight hit an angel
    EXPECT_FALSE(game().app.BackKeyFlag);                // the loss's popup needs it
    runUntil(began, 12000ms);
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_FALSE(decisions[0].won);
    EXPECT_FALSE(attempt->levelCompleteFlag);
}

TEST_F(SkipSweepTest, StartingSkipSpendsOneSelectsItTakesTheEnergyPointAndBlocksTheHud) {
    auto& background = world->add<engine::Image>("image/themes/bg_1.png", Vec2{960, 640});
    world->setScale(0.55f);
    Camera camera(*attempt, *world, background);
    auto& gameGroup = runtime().stage().root().add<engine::Group>();
    auto& hud = gameGroup.add<engine::Group>();
    int hudTaps = 0;
    auto& button = hud.add<engine::Rectangle>(36.f, 45.f);
    button.setPosition({184, 302});
    button.onTap = [&](const engine::TapEvent&) { return ++hudTaps, true; };
    int trayChanges = 0;
    attempt->events().listen([&](const TrayChanged&) { ++trayChanges; }, attempt->lifetime());

    Economy& economy = run->app.economy();
    const int energy = game().wallet.energy();
    attempt->powers.skip = 2;
    bool suspendDropped = false, swipesBack = false;
    startSkip({.attempt = *attempt,
               .economy = economy,
               .camera = camera,
               .place = {.level = 10, .highestUnlockedLevel = 10},
               .gameGroup = gameGroup,
               .hud = hud,
               .dropSuspendHandler = [&] { suspendDropped = true; },
               .listenForSwipes = [&] { swipesBack = true; }});
    EXPECT_EQ(attempt->saws.selected(), SawKind::skip);
    EXPECT_EQ(attempt->powers.skip, 1);
    EXPECT_GE(trayChanges, 1);
    EXPECT_TRUE(suspendDropped);
    EXPECT_TRUE(attempt->energyFlag);
    EXPECT_EQ(game().wallet.energy(), energy - 1);
    EXPECT_EQ(&hud, &gameGroup.child(gameGroup.numChildren() - 1));  // the HUD above the sweep

    runFor(450ms);
    EXPECT_FLOAT_EQ(world->x(), camera.leftEdgeX());
    EXPECT_FALSE(swipesBack);
    runFor(150ms);
    EXPECT_TRUE(swipesBack);

    runtime().input().touchDown(0, {184, 302});
    runtime().input().touchUp(0, {184, 302});
    tick();
    EXPECT_EQ(hudTaps, 0);
    runFor(10000ms);
    EXPECT_EQ(attempt->saws.selected(), SawKind::skip);  // to the end: no out-of-shots decision
    EXPECT_TRUE(attempt->levelCompleteFlag);
}

}  // namespace
}  // namespace gw::testing
