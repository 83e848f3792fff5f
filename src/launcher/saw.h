#pragma once
// The saw in flight: a spinning body under light gravity that bounces, breaks and kills. Zombies
// and objects read it by its tags and keep their own rules; the saw's own are the first-contact
// points, the weapon-stock bonus, the rules of the spike, big, fire and hammer saws, sparks on
// metal, and leaving play once, when it comes to rest or has bounced too often.
#include "engine/display/image.h"
#include "engine/physics/contact.h"
#include "world/level_object.h"

#include <functional>
#include <optional>

namespace gw {

// The launcher takes touches again: a saw left play with nothing else to wait for.
struct AddTouch {};
// The launcher's saw picture shows again: something that held up the shot (a wheel) has left.
struct ShowWeapon {};

// What the turn flow does when a saw leaves play; firing hands it to every saw.
struct SawTurn {
    std::function<void()> rearm;       // the re-arm step, which ends by showing the launcher's saw
    std::function<void()> showWeapon;  // the launcher's saw picture shows again
};

struct SawSetup {
    SawKind kind = SawKind::normal;
    std::optional<SawKind> added;  // the selected stock it came from; none for a tray or rescue saw
    engine::Vec2 at{};
    float rotation = 0;
    SawTurn turn{};
};

class Saw : public engine::Image, public LevelObject, public engine::ContactListener {
public:
    // Use loadSaw.
    Saw(engine::DisplayContext& context, Attempt& play, SawSetup setup);

    engine::DisplayObject& display() override { return *this; }
    std::optional<SawKind> sawType() const override { return kind_; }
    std::optional<SawKind> sawAdded() const { return added_; }
    // From the player's weapon-saw stock (not a power, not the level's own).
    bool fromWeaponStock() const { return added_ && isWeaponSaw(*added_); }

    int bounceCnt = 0;   // bouncy-wall contacts; the seventh retires it
    int bbCnt = 0;       // mushroom-bouncer hits, counted by the bouncer
    int boosterCnt = 0;  // boosts, counted by the booster
    bool swipeFlag = false;
    bool isBlast = false;  // a fire saw's blast has gone off

    // Takes the saw out of play, once: a level saw is counted off, it goes, and 500 ms later
    // the turn flow re-arms. `touch` gives the launcher its touches back first.
    void retire(bool touch = false);
    bool retired() const { return retired_; }

    // What ends the watch that follows its flight each frame.
    void setWatchStop(std::function<void()> stop) { stopWatch_ = std::move(stop); }
    void stopFrameChecks() override;

    void collision(const engine::Contact& contact) override;
    void preCollision(engine::PreContact& contact) override;
    void postCollision(const engine::PostContact& contact) override;

private:
    friend Saw& loadSaw(Attempt& attempt, SawSetup setup);
    void restCheck();
    void payFirstContact(LevelObject& other);
    void bigSawHit(LevelObject& other, const engine::DisplayObject& piece);
    void afterContact(engine::Ref<engine::DisplayObject> other);
    void countBounce(const LevelObject& other);
    void blast(const LevelObject& other);
    void thawIfFrozen(LevelObject& other);
    void sparkAt(engine::Vec2 point);

    SawKind kind_;
    std::optional<SawKind> added_;
    SawTurn turn_;
    std::function<void()> stopWatch_;
    engine::TimerHandle timerID_;
    bool retired_ = false;
};

// A saw spinning, with its body, in the attempt's world group; firing gives it its push.
Saw& loadSaw(Attempt& attempt, SawSetup setup);

// Whatever took a saw out of play (a booster, a mushroom bouncer, a laser bolt) retires it here;
// anything that is not a saw in play is left alone.
void retireSaw(LevelObject& hitter);

}  // namespace gw
