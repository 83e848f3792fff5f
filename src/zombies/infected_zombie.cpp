/*
 * Keeps a chain of infection going with one timer that rearms itself. spreadTick() starts a cough,
 * and a second later spreadInfection() drops an InfectionProbe from the last victim or from the
 * zombie itself. A probe that meets a fit victim calls back infectVictim(), which pays points,
 * lays the overlays on the victim and remembers it as the start of the next drop. A cure cancels
 * the timer and swaps the body picture; death cancels it too and pays extra if the infection is
 * still carried.
 */
#include "zombies/infected_zombie.h"

#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis kSpread = 5000ms;
constexpr engine::Millis kCough = 1000ms;
constexpr float kProbeRadius = 30;
constexpr float kWorldBottom = 320;
constexpr float kSmokeReach = 20;
constexpr int kInfectPoints = 25;
constexpr int kCarryingBonus = 100;  // it dies still carrying the infection

std::shared_ptr<const engine::ImageSheet> bodySheet(const char* path) {
    return engine::ImageSheet::grid(path, {36, 41}, 4, {108, 82});
}

std::unique_ptr<engine::Sprite> sprite(engine::DisplayContext& context,
                                       std::shared_ptr<const engine::ImageSheet> sheet, int frames,
                                       int loops) {
    return std::make_unique<engine::Sprite>(
        context, std::move(sheet),
        std::vector{
            engine::SpriteSequence{.name = "seq1", .count = frames, .time = 1000ms, .loopCount = loops}});
}

FaceLook infectedLook() {
    return {bodySheet("sprites/Infection/infectedBody.png"),
            {.name = "seq1", .count = 4, .time = 1000ms, .loopCount = 0},
            {"sprites/Zombie Faces/infectedUp.png", {27, 21}},
            {"sprites/Zombie Faces/infecteddown.png", {29, 18}}};
}

// A probe that falls through everything and infects the first zombie it meets.
// It is no zombie to what meets it: nothing scores on it or stops at it as at a face.
class InfectionProbe : public engine::Circle, public LevelObject, public engine::ContactListener {
public:
    // owner_ is a reference that can run empty, so a probe can tell when its zombie is gone.
    InfectionProbe(engine::DisplayContext& context, InfectedZombie& owner)
        : Circle(context, kProbeRadius), LevelObject(owner.attempt, {}), owner_(owner) {
        setAlpha(0);
    }
    engine::DisplayObject& display() override { return *this; }
    // The cast yields null both for things that are no level objects and for those that cannot
    // catch the infection. The probe often starts on its own zombie, which is passed over because
    // its canBeInfected() returns false.
    void collision(const engine::Contact& contact) override {
        if (infected_ || !owner_) return;
        LevelObject* other = levelObjectOf(contact.other);
        auto* victim = dynamic_cast<Infectable*>(other);
        if (!victim || !victim->canBeInfected()) return;
        // Set before the victim is touched, so that a further contact of this probe cannot infect
        // a second one.
        infected_ = true;
        owner_->infectVictim(*victim, other->display());
        removeSelf();
    }

private:
    engine::Ref<InfectedZombie> owner_;
    bool infected_ = false;
};
}  // namespace

// The caller receives both sprites and owns them; the face is already playing, the body has not
// been started.
std::pair<std::unique_ptr<engine::DisplayObject>, std::unique_ptr<engine::DisplayObject>> infectionOverlays(
    engine::DisplayContext& context) {
    auto body = sprite(context, bodySheet("sprites/Infection/semiInfectedBody.png"), 4, 0);
    auto face =
        sprite(context,
               engine::ImageSheet::grid("sprites/Infection/infectedFace_1.png", {25, 30}, 4, {50, 60}), 4, 0);
    face->play();
    return {std::move(body), std::move(face)};
}

InfectedZombie::InfectedZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at)
    : Zombie(context, play, ZombieKind::infected, at, infectedLook()) {
    endIdle();  // it has no blink: its body plays for ever
    face().play();
    markInfected(true);
    // Shown only after a cure, when hitBy() hides the first body and puts this one in its place.
    semiInfected_ = &insert(sprite(context, bodySheet("sprites/Infection/semiInfectedBody.png"), 4, 0));
    semiInfected_->setVisible(false);
    face1_ = &insert(sprite(
        context, engine::ImageSheet::grid("sprites/Infection/infectedFace_1.png", {25, 30}, 4, {50, 60}), 4,
        0));
    face1_->play();
    // Five frames in 1000 ms, played once: the cough picture runs just as long as kCough.
    face2_ = &insert(sprite(
        context, engine::ImageSheet::grid("sprites/Infection/infectedFace_2.png", {26, 29}, 5, {52, 87}), 5,
        1));
    face2_->setVisible(false);
    smoke_ = &insert(
        sprite(context,
               engine::ImageSheet::grid("sprites/Infection/infectedSmoke.png", {28, 21}, 8, {56, 84}), 8, 1));
    // Anchored at the middle of its left edge, so that turning the smoke swings it about the end
    // nearest the zombie.
    smoke_->setAnchor({0, 0.5f});
    smoke_->setVisible(false);
    // The first cough comes at 5000 ms and its probe at 6000, the next at 10000 and 11000, and so
    // on.
    spreadTimer_ = attempt.after(kSpread, *this, [this] { spreadTick(); });
}

// Each run books the next one, so cancelling spreadTimer_ ends the chain. The cough's own timer is
// separate and is not held in spreadTimer_.
void InfectedZombie::spreadTick() {
    if (isRemoved) return;
    face1_->setVisible(false);
    face2_->setVisible(true);
    face2_->setSequence("seq1");
    face2_->play();
    // A cough begun before a cure still drops its probe.
    attempt.after(kCough, *this, [this] {
        // A drop that falls due during a pause is skipped, not put off; the next cough has its own
        // timer.
        if (attempt.pauseFlag) return;
        smoke_->setVisible(true);
        spreadInfection();
    });
    spreadTimer_ = attempt.after(kSpread, *this, [this] { spreadTick(); });
}

void InfectedZombie::spreadInfection() {
    if (isRemoved) return;
    // The chain goes on from the last victim; after a probe that met nobody it starts here again.
    const LevelObject* victim = infectOther_ ? levelObjectOf(*infectOther_) : nullptr;
    // The victim must still exist, still be on the display and not be marked removed; if one of
    // these fails, the drop starts from this zombie.
    const bool fromVictim = lastProbeMet_ && victim && infectOther_->parent() && !victim->isRemoved;
    // Victim and zombie may sit in different groups, so the point is taken to content coordinates
    // here and brought back into this zombie's own when the probe is placed.
    const engine::Vec2 drop = fromVictim ? infectOther_->parent()->localToContent(infectOther_->position())
                                         : parent()->localToContent(position());
    // Cleared for the new probe; only infectVictim() sets it again.
    lastProbeMet_ = false;
    if (probe_) {
        const engine::Vec2 at =
            parent()->contentToLocal(probe_->parent()->localToContent(probe_->position()));
        // Only a probe that has fallen out of the level is cleared away: one at y 350 goes, one at
        // y 300 may still meet somebody and falls on.
        if (at.y > kWorldBottom) probe_->removeSelf();
    }
    auto& probe = add<InfectionProbe>(*this);
    probe.setPosition(contentToLocal(drop));
    // No gravity scale is given, so the probe falls, and as a sensor it passes through what it
    // touches.
    attempt.physics().addBody(probe, {.shape = engine::shape::Circle{kProbeRadius}, .sensor = true});
    probe_ = probe;
    // The usual face returns a second after the drop, long before the next cough.
    attempt.after(kCough, *this, [this] {
        face1_->setVisible(true);
        face2_->setVisible(false);
    });
}

void InfectedZombie::infectVictim(Infectable& victim, engine::DisplayObject& shown) {
    if (!shown.parent() || !parent()) return;
    // The victim's place as seen from the zombie, with y growing downwards.
    const engine::Vec2 d = contentToLocal(shown.parent()->localToContent(shown.position()));
    const struct {
        bool applies;
        float rotation;
        engine::Vec2 at;
    } smokes[] = {{d.x > kSmokeReach, 0, {10, -10}},
                  {d.x < -kSmokeReach, -180, {-10, -10}},
                  {d.y > kSmokeReach, 90, {0, 10}},
                  {d.y < -kSmokeReach, -90, {0, -10}}};
    // The first row that fits wins, and sideways comes before up and down: a victim at (35, 60)
    // gets the smoke to the right, although it is farther below. At (5, -12) no row fits, and the
    // smoke stays as it was last set.
    for (const auto& smoke : smokes) {
        if (!smoke.applies) continue;
        smoke_->setRotation(smoke.rotation);
        smoke_->setPosition(smoke.at);
        smoke_->setSequence("seq1");
        smoke_->play();
        break;
    }
    attempt.addScore(kInfectPoints);
    auto [body, faceOverlay] = infectionOverlays(context());
    victim.infect(std::move(body), std::move(faceOverlay));
    // The next probe starts from this object as long as lastProbeMet_ holds, which is why the two
    // are set together.
    infectOther_ = shown;
    lastProbeMet_ = true;
}

// The state must be read before the base class thaws and written back afterwards. It works both
// ways: a cured zombie stays cured.
void InfectedZombie::thaw() {
    // Breaking its ice does not cure what it carries.
    const bool carrying = infected();
    Zombie::thaw();
    markInfected(carrying);
}

// While infected, a plain hit only cures: it pays the cure points and stops the spreading. The
// next plain hit finds infected() false and kills. A big saw skips the cure and kills at once, so
// the carrying bonus in die() is still paid.
void InfectedZombie::hitBy(const Hit& hit) {
    if (hit.kind == HitKind::spike) {
        spikeRule();
        return;
    }
    // Frozen or not, its rules stand.
    if (hit.kind != HitKind::plain && hit.kind != HitKind::bigSaw) return;
    if (infected() && hit.kind != HitKind::bigSaw) {
        attempt.playSound(Sound::breakInfectSound);
        attempt.addScore(points().cure);
        spreadTimer_.cancel();
        markInfected(false);
        face().setVisible(false);
        semiInfected_->setVisible(true);
        return;
    }
    kill(hit);
}

void InfectedZombie::die(const Hit& hit) {
    attempt.addScore(points().plainKill + hitterBonus(hit));
    attempt.playSound(Sound::zombieKillSound);
    if (infected()) {
        attempt.playSound(Sound::breakInfectSound);
        attempt.addScore(kCarryingBonus);
    }
    // A big saw leaves no halves and no stain. For the rest, these effects need the parent group
    // and therefore come before removeSelf().
    if (hit.kind != HitKind::bigSaw) {
        throwHalves();
        infectedSplat();
    }
    spreadTimer_.cancel();
    removeSelf();
    countHammerKill(hit);
    attempt.killed();
}

void InfectedZombie::infectedSplat() {
    if (!parent()) return;
    // The stain is laid on the level; the spurt plays within the zombie and leaves with it.
    spreadStain(*parent(), position(), attempt.decoration());
    bloodSpurt(*this, {});
}

void InfectedZombie::dieBySpike(bool firstStanding) {
    if (isRemoved) return;
    // Marked first, so that a second spike pays nothing and a cough already under way drops no
    // probe.
    isRemoved = true;
    spreadTimer_.cancel();
    paySpike();
    if (parent()) spikPowerAnim(*parent(), position());
    spikeSound(firstStanding);
    throwHalves();
    infectedSplat();
    // A spike gives no chance of a cure, so the bonus is due if the zombie was not cured earlier.
    if (infected()) {
        attempt.playSound(Sound::breakInfectSound);
        attempt.addScore(kCarryingBonus);
    }
    attempt.killed();
    removeSelf();
}

}  // namespace gw
