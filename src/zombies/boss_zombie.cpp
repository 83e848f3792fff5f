/*
 * Runs the boss, a group whose body walks a route, stops to eat hot dogs and grows, and shrinks
 * under plain hits until its health is gone. The body carries the physics shape, but its contacts,
 * blasts and sweeps are handed to the boss. Contacts and blasts meet in hitBy(), which pays the
 * score and ends in die() or plainHit(); the sweep has an ending of its own. `walking_` pauses the
 * route for turns and meals, and `dead_` shuts out later hits. Size and health are separate
 * values, changed at different moments.
 */
#include "zombies/boss_zombie.h"

#include "core/game.h"
#include "engine/display/transitions.h"
#include "engine/physics/physics_world.h"
#include "launcher/hit_effects.h"
#include "world/attempt.h"
#include "world/level_records.h"
#include "zombies/zombie.h"

#include <cmath>

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis kWakes = 1200ms;
constexpr engine::Millis kTurn = 1000ms;
constexpr engine::Millis kChews = 250ms;
constexpr engine::Millis kSwallows = 500ms;
constexpr engine::Millis kGrows = 1000ms;
// The whole meal: 250 chewing + 500 swallowing + 1000 growing = 1750 ms. Change one of those and
// this must follow, or the boss walks off before it has finished growing.
constexpr engine::Millis kMeal = 1750ms;
constexpr engine::Millis kBurst = 500ms;
constexpr float kBodyScale = 0.6f;
constexpr float kBodyRadius = 18;
// Measured between centres. The two physics circles touch at 18 + 10 = 28, so a meal can begin
// just before the bodies meet.
constexpr float kMealReach = 30;
constexpr float kSizeStep = 0.1f;
constexpr double kMealHealth = 0.4;
constexpr double kHitHealth = 0.5;
constexpr int kPerHalfHealth = 100;
constexpr int kPowerBonus = 250;
constexpr int kPlainHit = 100;
constexpr int kSweepBonus = 100;
constexpr engine::Vec2 kSize{87, 87};
const HalfPicture kUpper{"sprites/monster/monster-dead-up.png", {74, 45}};
const HalfPicture kLower{"sprites/monster/monster-dead-down.png", {71, 28}};
}  // namespace

// The boss's own body: a zombie to whatever touches it, reporting to the boss. The infection
// hides it and lays its pictures where it stood; the boss has no cure, and they stay till it dies.
class BossZombie::Body : public engine::Image, public LevelObject, public Infectable {
public:
    Body(engine::DisplayContext& context, Attempt& play, BossZombie& boss)
        : Image(context, "sprites/monster/1.png", kSize),
          LevelObject(play, {.name = Name::zombie, .type1 = Type1::bossZombie}),
          boss_(boss) {}
    engine::DisplayObject& display() override { return *this; }
    void caughtInBlast(Blast& blast) override { boss_.caughtInBlast(blast); }
    void sweptAway() override { boss_.sweptAway(); }
    // `infected_` is never cleared, so the boss takes one infection at most.
    bool canBeInfected() const override { return !boss_.dead_ && !infected_ && isShown(); }
    void infect(std::unique_ptr<engine::DisplayObject> bodyOverlay,
                std::unique_ptr<engine::DisplayObject> faceOverlay) override {
        infected_ = true;
        setVisible(false);
        // Walks over pointers because the elements of a braced list are const and could not be
        // moved from. The boss's group takes the overlays, so they go when it goes.
        for (auto* overlay : {&bodyOverlay, &faceOverlay})
            boss_.insert(std::move(*overlay)).setPosition(position());
    }

private:
    BossZombie& boss_;
    bool infected_ = false;
};

// A hot dog hangs where it was placed until the boss eats it or a weapon cuts it.
class BossZombie::HotDog : public engine::Image, public LevelObject, public engine::ContactListener {
public:
    HotDog(engine::DisplayContext& context, Attempt& play, BossZombie& boss)
        : Image(context, "sprites/monster/hot_dog.png", engine::Vec2{34, 23}),
          LevelObject(play, {}),
          boss_(boss) {}
    engine::DisplayObject& display() override { return *this; }
    void collision(const engine::Contact& contact) override {
        const LevelObject* other = levelObjectOf(contact.other);
        // `isRemoved` keeps a second contact from cutting the same dog again, and `boss_` is
        // tested because the burst below uses the boss's own pieces.
        if (!contact.began() || isRemoved || !other || other->tags.name != Name::weapon || !boss_) return;
        boss_->burstAt(*this);
        attempt.playSound(Sound::hotDogCutSound);
        eaten();
    }
    void eaten() {
        isRemoved = true;
        removeSelf();
    }

private:
    engine::Ref<BossZombie> boss_;
};

BossZombie::BossZombie(engine::DisplayContext& context, Attempt& play, const BossRecord& record)
    : Group(context),
      LevelObject(play, {.name = Name::bossZombie, .type1 = Type1::bossZombie}),
      route_(record.corners) {
    body_ = &add<Body>(attempt, *this);
    body_->setScale(kBodyScale);
    body_->setVisible(false);
    // A route without sides has no start or heading to ask for.
    if (route_.sides() > 0) {
        body_->setPosition(route_.start(0));
        body_->setRotation(route_.heading(0));
    }
    // The listener is the boss, not the body, so what touches the body arrives in
    // BossZombie::collision().
    attempt.physics()
        .addBody(
            *body_,
            {.shape = engine::shape::Circle{kBodyRadius}, .sensor = true, .type = engine::BodyType::Static})
        .setListener(*this);
    for (engine::Vec2 at : record.cakes) {
        auto& dog = add<HotDog>(attempt, *this);
        dog.setPosition(at);
        attempt.physics().addBody(dog, {.shape = engine::shape::Circle{10},
                                        .sensor = true,
                                        .sleepingAllowed = false,
                                        .gravityScale = 0});
        // Held as a checked reference: a weapon can remove a dog without telling this list, so
        // walk() tests each entry before use.
        dogs_.emplace_back(dog);
    }
    monster_ =
        &add<engine::Sprite>(engine::ImageSheet::grid("sprites/monster/monster.png", kSize, 4, {174, 174}),
                             std::vector{engine::SpriteSequence{
                                 .name = "seq1", .frames = {1, 2, 3, 2, 1}, .time = 500ms, .loopCount = 1}});
    monster_->setVisible(false);
    rotating_ = &add<engine::Image>("sprites/monster/rotate.png", kSize);
    rotating_->setVisible(false);
    // Five small pieces and three large ones, made once, kept transparent and used again by each
    // burst.
    for (int i = 0; i < 8; ++i) {
        const bool small = i < 5;
        const int n = small ? attempt.decoration().uniformInt(1, 2) : attempt.decoration().uniformInt(3, 4);
        auto& piece = add<engine::Image>("sprites/monster/chicken_piece" + std::to_string(n) + ".png",
                                         small ? engine::Vec2{12, 12} : engine::Vec2{30, 22});
        piece.setScale(0.5f);
        piece.setAlpha(0);
        pieces_.push_back(&piece);
    }
    attempt.after(kWakes, *this, [this] {
        body_->setVisible(true);
        walking_ = true;
        eachFrameWhile(attempt, *this, [this] { walk(); });
    });
}

int BossZombie::healthPoints() const {
    // Only full halves pay. Health 1.0 gives 200; one meal makes it 1.4, still 200, and a second
    // makes it 1.8, which gives 300.
    return kPerHalfHealth * static_cast<int>(std::floor(health_ / kHitHealth));
}

void BossZombie::createParts() {}  // its halves are placed afresh where it dies

void BossZombie::walk() {
    if (!walking_ || dead_ || attempt.gameOverFlag || attempt.levelCompleteFlag || attempt.pauseFlag) return;
    // At a corner the walk stops until the turn has finished; with `walking_` false the following
    // frames return at the top.
    if (walker_.step(route_)) {
        walking_ = false;
        body_->transition({.rotation = route_.heading(walker_.side), .time = kTurn}).then([this] {
            walking_ = true;
        });
    }
    for (auto it = dogs_.rbegin(); it != dogs_.rend(); ++it) {
        HotDog* dog = it->get();
        // meal() clears `walking_`, so the dogs still to be looked at fail this test and one meal
        // runs at a time. It erases from `dogs_` only later, from a timer, so the iterator stays
        // valid here.
        if (dog && walking_ && (dog->position() - body_->position()).length() <= kMealReach) meal(*dog);
    }
    // The eating and resizing pictures follow the body even while hidden, so that a swap shows
    // them in its place and at its size.
    monster_->setPosition(body_->position());
    monster_->setRotation(body_->rotation());
    monster_->setScale(body_->xScale());
    rotating_->setPosition(body_->position());
    rotating_->setScale(body_->xScale());
    body_->setPosition(walker_.at(route_));
}

void BossZombie::meal(HotDog& dog) {
    walking_ = false;
    body_->setVisible(false);
    monster_->setVisible(true);
    monster_->setSequence("seq1");
    monster_->play();
    attempt.playSound(Sound::bossEatSound);
    // The timers below outlive this call and a weapon can cut the dog meanwhile, so they hold a
    // checked reference and not the parameter.
    engine::Ref<HotDog> eaten(dog);
    attempt.after(kChews, *this, [this, eaten] {
        if (!eaten) return;
        burstAt(*eaten);
        // The dog is only made invisible: its body stays in the world until collision() removes it
        // and adds the health.
        eaten->setAlpha(0);
        attempt.after(kSwallows, *this, [this] {
            monster_->setVisible(false);
            changeSize(body_->xScale() + kSizeStep, true);
        });
    });
    attempt.after(kMeal, *this, [this, eaten] {
        // Also clears out entries whose dog has already gone.
        std::erase_if(dogs_, [&](const engine::Ref<HotDog>& d) { return !d || d.get() == eaten.get(); });
        walking_ = true;
    });
}

// The body keeps its old scale, hidden, while the rotating picture grows or shrinks; it takes the
// new one when the transition ends.
void BossZombie::changeSize(float to, bool showAfter) {
    body_->setVisible(false);
    rotating_->setVisible(true);
    rotating_->transition({.xScale = to, .yScale = to, .time = kGrows}).then([this, to, showAfter] {
        // The boss can be killed while the transition runs, and its pictures are then left alone.
        if (dead_) return;
        body_->setScale(to);
        if (showAfter) body_->setVisible(true);
        rotating_->setVisible(false);
    });
}

// There is one set of pieces, so a burst that starts within 500 ms of another takes them over from
// it.
void BossZombie::burstAt(const engine::DisplayObject& at) {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        engine::Image& piece = *pieces_[i];
        piece.setPosition(at.position());
        if (i < 5) piece.setRotation(at.rotation());
        piece.setAlpha(1);
        const float dx = static_cast<float>(attempt.decoration().uniformInt(-50, 50));
        const float dy = static_cast<float>(attempt.decoration().uniformInt(-50, 50));
        piece.transition({.x = at.x() + dx, .y = at.y() + dy, .alpha = 0, .time = kBurst});
    }
}

void BossZombie::collision(const engine::Contact& contact) {
    if (!contact.began() || dead_) return;
    LevelObject* other = levelObjectOf(contact.other);
    if (!other || other == body_) return;
    // Dogs come before classifyHit(), since touching one is a meal and not a hit. Health rises
    // here, the size in meal().
    if (auto* dog = dynamic_cast<HotDog*>(other)) {
        if (dog->isRemoved) return;
        health_ += kMealHealth;
        std::erase_if(dogs_, [dog](const engine::Ref<HotDog>& d) { return d.get() == dog; });
        dog->eaten();
        return;
    }
    hitBy({classifyHit(other->tags), other->tags, other->sawType(), other}, *other);
}

// The hit carries no saw kind, so a blast never counts as a hammer kill.
void BossZombie::caughtInBlast(Blast& blast) {
    if (!dead_) hitBy({.kind = HitKind::blast, .hitter = blast.tags}, blast);
}

void BossZombie::hitBy(const Hit& hit, LevelObject& other) {
    (void)other;
    switch (hit.kind) {
        case HitKind::none: return;
        case HitKind::spike:
            attempt.addScore(healthPoints());
            die(false);
            return;
        case HitKind::blast:
        case HitKind::bigSaw:
            attempt.addScore(healthPoints());
            die(false);
            attempt.addScore(kPowerBonus);
            return;
        case HitKind::plain:
            // A fire saw is classed as a plain hit but kills outright and pays like the big saw.
            if (hit.hitter.type == Type::fireSaw) {
                attempt.addScore(healthPoints());
                die(false);
                attempt.addScore(kPowerBonus);
            } else {
                plainHit(hit);
            }
            return;
    }
}

void BossZombie::plainHit(const Hit& hit) {
    // Health 1.0 lasts two hits. One meal makes it three: 1.4, 0.9, 0.4, -0.1.
    health_ -= kHitHealth;
    const float smaller = body_->xScale() - kSizeStep;
    body_->setScale(smaller);
    // Only a boss that lives on gets the resize transition; after the last hit die() follows
    // below.
    if (health_ > 0) {
        attempt.playSound(Sound::bossHitSound);
        changeSize(smaller, true);
    } else {
        body_->setVisible(false);
        rotating_->setVisible(true);
    }
    attempt.addScore(kPlainHit + hitterBonus(hit));
    if (health_ <= 0) die(hit.sawType == SawKind::hammer);
}

// Does not test `dead_` itself, so callers must, or the goals and the kill would be counted twice.
void BossZombie::die(bool hammer) {
    dead_ = true;
    isRemoved = true;
    attempt.playSound(Sound::zombieKillSound);
    // Halves and splat go into the parent, because the boss's own group is about to leave; this
    // has to come before removeSelf(), while the parent can still be reached.
    if (parent()) {
        throwDeadHalves(attempt, *parent(), body_->position(), kUpper, kLower, 0.5f);
        doSplat(*parent(), body_->position(), attempt.decoration());
    }
    removeSelf();
    attempt.countGoal(&GoalData::bossZombieCount, kBossKillsGoal, Goal::bossZombies);
    if (hammer) attempt.countGoal(&GoalData::killZombieHammerCount, kHammerKillsGoal, Goal::hammerKills);
    attempt.killed();
}

// Bypasses die(): no halves, no splat, no boss goal, and no call to attempt.killed() from here. At
// health 1.0 it pays 200 + 100 = 300.
void BossZombie::sweptAway() {
    if (dead_) return;
    dead_ = true;
    isRemoved = true;
    attempt.addScore(healthPoints() + kSweepBonus);
    removeSelf();
    attempt.countGoal(&GoalData::killZombieCount, kZombieKillsGoal, Goal::zombieKills);
}

BossZombie& makeBoss(engine::DisplayContext& context, Attempt& attempt, engine::Group& world,
                     const BossRecord& record) {
    // The world group takes ownership, so the returned reference is good only while the boss
    // exists there.
    auto& boss = world.insert(std::make_unique<BossZombie>(context, attempt, record));
    boss.createParts();
    return boss;
}

}  // namespace gw
