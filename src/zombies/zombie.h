#pragma once
// A zombie and its one kill path. Every contact is classified (plain, big saw, spike, blast);
// a frozen zombie ignores plain hits; an infected one is cured by a plain hit instead of dying;
// the kind's own hook has its say; then it dies exactly once: points from its row, its overlays
// gone, the sound, the halves thrown, the goal counters, one `balloonRemoved`. A kind derives
// from this and overrides only what it does differently.
//
// A zombie is a group placed where it stands: its face and any overlay (ice, infection) are its
// children, so they follow it when it rides or is flipped and go with it when it dies.
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "engine/physics/contact.h"
#include "launcher/hit_effects.h"
#include "world/blast.h"
#include "world/level_object.h"
#include "world/zombie_kinds.h"
#include "world/zombie_points.h"

#include <memory>

namespace gw {

// Goal counters the zombies move, and the values that complete their goals.
inline constexpr int kHammerKillsGoal = 15;
inline constexpr int kShieldKillsGoal = 15;
inline constexpr int kExplosionKillsGoal = 200;
inline constexpr int kZombieKillsGoal = 300;
inline constexpr int kGhostKillsGoal = 5;
inline constexpr int kBossKillsGoal = 5;
inline constexpr int kFortuneSawsGoal = 10;

enum class HitKind { none, plain, bigSaw, spike, blast };
// How a zombie reads the other party of a contact.
HitKind classifyHit(const Tags& other);

// What hit a zombie, read at the moment of the contact.
struct Hit {
    HitKind kind = HitKind::plain;
    Tags hitter{};
    std::optional<SawKind> sawType{};
    LevelObject* by = nullptr;  // valid during the contact only
};
// What a thrown hitter adds to the killing hit: 25 for a knife, 30 for the crow's saw.
int hitterBonus(const Hit& hit);

struct HalfPicture {
    std::string picture;
    engine::Vec2 size;
};

// The look of a zombie face: its sheet, its idle blink and its two dead halves.
struct FaceLook {
    std::shared_ptr<const engine::ImageSheet> sheet;
    engine::SpriteSequence idle;  // "seq1", played once at each idle step
    HalfPicture upper, lower;
};

// What a freeze burst can turn to ice: a visible zombie face, or a broken shield.
class Freezable {
public:
    virtual ~Freezable() = default;
    virtual bool canFreeze() const = 0;
    virtual void freeze() = 0;
};

// What the infection can reach: a zombie face, or the boss's body.
class Infectable {
public:
    virtual ~Infectable() = default;
    // False when it takes none (already infected, dying, or a kind the infection passes by).
    virtual bool canBeInfected() const = 0;
    // Hides what it shows under the sickly body and face given.
    virtual void infect(std::unique_ptr<engine::DisplayObject> bodyOverlay,
                        std::unique_ptr<engine::DisplayObject> faceOverlay) = 0;
};

class Zombie : public engine::Group,
               public LevelObject,
               public engine::ContactListener,
               public Freezable,
               public Infectable {
public:
    Zombie(engine::DisplayContext& context, Attempt& play, ZombieKind kind, engine::Vec2 at, FaceLook look);

    engine::DisplayObject& display() override { return *this; }
    ZombieKind kind() const { return kind_; }
    bool enemy() const { return zombieKindRow(kind_).enemy; }
    bool frozen() const { return tags.type == Type::freezed; }
    bool infected() const { return infection_; }
    // On a moving path rather than standing in the world group.
    bool rider() const;
    engine::Sprite& face() const { return *face_; }
    const FaceLook& look() const { return look_; }

    // The dead halves, hidden, 10 points above and below it in its parent; thrown when it dies.
    virtual void createParts();
    // Those halves while they wait, for whatever moves the zombie to take along.
    engine::DisplayObject* part1() const { return part1_.get(); }
    engine::DisplayObject* part2() const { return part2_.get(); }
    // The flip switch is taking it `offset` away: whatever it keeps of where it stands goes along.
    virtual void carriedBy(engine::Vec2 offset) { (void)offset; }
    // A freeze burst turns it solid under ice (a cool zombie takes neither ice nor points).
    bool canFreeze() const override;
    void freeze() override;
    // The infection hides its face under the two pictures given, which then follow it.
    bool canBeInfected() const override;
    void infect(std::unique_ptr<engine::DisplayObject> bodyOverlay,
                std::unique_ptr<engine::DisplayObject> faceOverlay) override;

    void collision(const engine::Contact& contact) override;
    void thaw() override;
    void caughtInBlast(Blast& blast) override;
    void sweptAway() override;
    std::optional<Debris> debris() const override { return {}; }

    // The spike rule reached it. `firstStanding` rings the kill sound twice.
    virtual void dieBySpike(bool firstStanding);

protected:
    // Reads a hit: the spike rule, the frozen gate, the cure, the kind's say, then the kill.
    virtual void hitBy(const Hit& hit);
    // The kind's say on a plain hit that would kill (or a big saw): false keeps it alive.
    virtual bool ownHit(const Hit& hit) {
        (void)hit;
        return true;
    }
    // Its death, once `isRemoved` is set: by default the normal zombie's.
    virtual void die(const Hit& hit);
    // The blast's catch has run its course: the kind's own leftovers go (a broken shield).
    virtual void blastDeath(BlastSource source) { (void)source; }
    // Shows or hides what the infection and the ice cover.
    virtual void showFace(bool shown) { face_->setVisible(shown); }
    virtual engine::Vec2 iceSize() const { return face_->size(); }
    // What a hammer saw pays for breaking its ice.
    virtual int thawPoints() const { return points().thaw; }
    // Whether a blast's catch can still take it.
    virtual bool catchable() const { return !isRemoved && isShown(); }

    const ZombiePoints& points() const { return zombiePoints(tags.type1); }
    void kill(const Hit& hit);
    void markInfected(bool infected) { infection_ = infected; }
    void cure();
    void clearInfection();
    void clearIce();
    void throwHalves();
    void splat();
    void endIdle();
    // The spike's shared steps: its price, standing or riding; the kill sound, rung twice for the
    // first standing victim of a contact.
    void paySpike();
    void spikeSound(bool firstStanding);
    // The ice goes; an infection still on it goes too, and pays what dying infected pays.
    void clearOverlaysForDeath();
    void countHammerKill(const Hit& hit);
    // Every living zombie of this one's kind, standing and riding, as the spike rule finds them.
    void spikeRule();
    // The idle chain's step: blinks, then draws the next delay.
    virtual void idleStep();

private:
    ZombieKind kind_;
    FaceLook look_;
    engine::Sprite* face_;
    engine::Ref<engine::DisplayObject> ice_, infectedSprite_, infectedFaceSprite_;
    engine::Ref<engine::DisplayObject> part1_, part2_;
    bool infection_ = false;
};

// Two dead halves made at `at` in `group`, shown and thrown apart a moment later, at `scale`;
// gone after `lasts` when given.
void throwDeadHalves(Attempt& attempt, engine::Group& group, engine::Vec2 at, const HalfPicture& upper,
                     const HalfPicture& lower, float scale = 1, std::optional<engine::Millis> lasts = {});

// A repeating timer, and a per-frame step, of the attempt that also end with `subject`.
engine::TimerHandle everyWhile(Attempt& attempt, engine::Millis period, const engine::DisplayObject& subject,
                               std::function<void()> fn);
void eachFrameWhile(Attempt& attempt, const engine::DisplayObject& subject, std::function<void()> fn);

// A prize burst from where `object` stands, drawn over everything on the stage.
void prizeBurstAt(const engine::DisplayObject& object, Prize kind);

// Calls `fn` for every living zombie of `kind` in `world`, standing ones (from the last child
// to the first) before riders of the moving paths; `fn` is told whether it rides.
void forEachOfKind(engine::Group& world, Type1 kind, const std::function<void(Zombie&, bool riding)>& fn);

}  // namespace gw
