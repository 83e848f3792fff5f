#pragma once
// The shield zombie takes two plain hits: the first breaks its shield and leaves the broken-shield
// picture standing for it, the second kills. The big saw, the spike rule and blasts kill it at
// once. Every shield zombie killed counts towards its goal.
#include "zombies/zombie.h"

namespace gw {

// What stands for a shield zombie once its shield has broken: it can be frozen on its own, and a
// blast of an exploding zombie pays for it apart.
class BrokenShield : public engine::Image, public LevelObject, public Freezable {
public:
    BrokenShield(engine::DisplayContext& context, Attempt& play);
    engine::DisplayObject& display() override { return *this; }
    bool frozen() const { return tags.type == Type::freezed; }

    bool canFreeze() const override;
    void freeze() override;
    void thaw() override;
    void caughtInBlast(Blast& blast) override;

private:
    engine::Ref<engine::Image> ice_;
};

class ShieldZombie : public Zombie {
public:
    ShieldZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at);

    BrokenShield* brokenShield() const { return brokenShield_.get(); }
    void dieBySpike(bool firstStanding) override;

protected:
    void hitBy(const Hit& hit) override;
    void die(const Hit& hit) override;
    void blastDeath(BlastSource source) override;
    void showFace(bool shown) override;

private:
    void breakShield();
    void removeShield();
    int hitCnt_ = 0;
    engine::Ref<BrokenShield> brokenShield_;
};

}  // namespace gw
