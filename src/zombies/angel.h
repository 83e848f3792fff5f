#pragma once
// The angel: the one face the player must not hit. Anything that hits and every blast decides the
// attempt at once: the angel dies, play freezes, and two seconds later it sends LevelDecided, lost.
// A frozen angel ignores everything until a hammer breaks its ice; a blast still takes a frozen
// one away, and the attempt goes on. It is no enemy and never counts a kill.
#include "zombies/zombie.h"

namespace gw {

class Angel : public Zombie {
public:
    Angel(engine::DisplayContext& context, Attempt& play, engine::Vec2 at);

    void collision(const engine::Contact& contact) override;
    // The attempt is lost before the blast takes the angel away, whichever of the two hears it first.
    void caughtInBlast(Blast& blast) override;

protected:
    // An angel pays no kind's points, but a hammer breaking its ice pays like a zombie's.
    int thawPoints() const override { return kAngelThawPoints; }

private:
    static constexpr int kAngelThawPoints = 50;
    void lose(bool byBlast);
    bool lost_ = false;
};

}  // namespace gw
