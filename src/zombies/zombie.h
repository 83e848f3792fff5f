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
#include "world/level_object.h"
#include "world/zombie_kinds.h"
#include "world/zombie_points.h"

#include <memory>

namespace gw {

enum class HitKind { none, plain, bigSaw, spike, blast };
// How a zombie reads the other party of a contact.
HitKind classifyHit(const Tags& other);

// What hit a zombie, read at the moment of the contact.
struct Hit {
    HitKind kind = HitKind::plain;
    Tags hitter{};
    std::optional<SawKind> sawType{};
};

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

class Zombie : public engine::Group, public LevelObject, public engine::ContactListener {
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

    // The dead halves, hidden, 10 points above and below it in its parent; thrown when it dies.
    void createParts();
    // Those halves while they wait, for whatever moves the zombie to take along.
    engine::DisplayObject* part1() const { return part1_.get(); }
    engine::DisplayObject* part2() const { return part2_.get(); }
    // A freeze burst turns it solid under ice.
    void freeze();
    // The infection hides its face under the two pictures given, which then follow it.
    void infect(std::unique_ptr<engine::DisplayObject> bodyOverlay,
                std::unique_ptr<engine::DisplayObject> faceOverlay);

    void collision(const engine::Contact& contact) override;
    void thaw() override;
    void caughtInBlast(Blast& blast) override;
    void sweptAway() override;
    std::optional<Debris> debris() const override { return {}; }

    // The spike rule reached it. `firstStanding` rings the kill sound twice.
    virtual void dieBySpike(bool firstStanding);

protected:
    // The kind's say on a plain hit that would kill (or a big saw): false keeps it alive.
    virtual bool ownHit(const Hit& hit) {
        (void)hit;
        return true;
    }
    const ZombiePoints& points() const { return zombiePoints(tags.type1); }
    void kill(const Hit& hit);
    void cure();
    void clearInfection();
    void clearIce();
    void throwHalves();

private:
    void idleStep();
    void spikeRule();

    ZombieKind kind_;
    FaceLook look_;
    engine::Sprite* face_;
    engine::Ref<engine::DisplayObject> ice_, infectedSprite_, infectedFaceSprite_;
    engine::Ref<engine::DisplayObject> part1_, part2_;
    bool infection_ = false;
};

}  // namespace gw
