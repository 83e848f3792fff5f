#pragma once
// Firing a released pull: one saw is spent from the selected source (the tray, a weapon-saw
// stock or a power), the saw is pushed out of the launcher with a force that grows with the
// pull, the next launcher is built at once (its saw shows when the shot is over), and the saw is
// watched every frame until it is gone. On level 25 the first shot shows how to drop a tap-down saw.
#include "launcher/turn_flow.h"
#include "world/saw_kind.h"

namespace gw {

// The push a saw gets: in proportion to how far the holder was pulled from where the saw starts.
engine::Vec2 launchForce(engine::Vec2 spawn, engine::Vec2 release);

class Firing {
public:
    Firing(ArrowContext& context, TurnFlow& turn, ShotCamera& camera)
        : context_(context), turn_(turn), camera_(camera) {}

    // `release` is the holder's position, in world points, when the finger lifted.
    void fireArrow(Launcher& launcher, engine::Vec2 release);

private:
    void consume(const Launcher& launcher);
    void stockRanOut(SawKind kind);
    void buildNext();
    void watch(Saw& saw, engine::Ref<Launcher> fired);
    void takeFortunes();
    void showTapHint(engine::Ref<Saw> saw);

    ArrowContext& context_;
    TurnFlow& turn_;
    ShotCamera& camera_;
};

}  // namespace gw
