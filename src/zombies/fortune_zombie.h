#pragma once
// The fortune zombie pays out saws: its kill adds its bonus saws to the end of the saw queue,
// gives the player one more shot, and sends FortuneKilled so that the tray and the turn flow
// follow. Every blast kills it through its own rule, for the full price.
#include "zombies/zombie.h"

namespace gw {

// A fortune zombie died and paid out: `count` saws of `kind` stand at the end of the queue, and
// one more shot is left to fire. The tray draws the saws; the turn flow brings the launcher back
// when the kill came after the last saw had gone.
struct FortuneKilled {
    SawKind kind;
    int count;
};

class FortuneZombie : public Zombie {
public:
    FortuneZombie(engine::DisplayContext& context, Attempt& play, engine::Vec2 at, SawKind bonusType,
                  int bonusCount);

    void caughtInBlast(Blast& blast) override;
    void dieBySpike(bool firstStanding) override;

protected:
    void hitBy(const Hit& hit) override;
    void die(const Hit& hit) override;
    void showFace(bool shown) override;
    void idleStep() override;

private:
    void grant();
    void death();

    SawKind bonusType_;
    int bonusCount_;
    engine::Sprite* smile_;
    engine::Image* star_;
};

}  // namespace gw
