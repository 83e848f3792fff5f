#pragma once
// Aiming: a drag on the launcher's holder pulls the sling inside its aim box, with a dotted
// trajectory drawn anew at every move. A release inside the play area and the firing window
// books the shot and hands it to firing; anything else puts the sling back to rest.
#include "engine/base/geometry.h"
#include "engine/display/display_object.h"
#include "engine/display/input_events.h"
#include "launcher/launcher.h"

#include <optional>

namespace gw {

class ArrowContext;
class Firing;
class Launcher;

// The aim of one pull, from the holder's position and its rest point.
struct AimValues {
    float angle = 0;         // degrees counterclockwise, up positive: where the shot goes
    float previewAngle = 0;  // the angle the preview is drawn at, tilted launchers bending it
    float speed = 0;         // the preview's launch speed
    engine::Vec2 launch;     // the preview's launch point: the holder's centre
};
AimValues aimValues(engine::Vec2 holder, engine::Vec2 rest, int layout);

// Inside the aiming area, a little within the world's 960 by 640.
bool insideAimingArea(engine::Vec2 worldPoint);
// The firing window, open at both ends.
bool insideFiringWindow(float angle);

class Aim {
public:
    Aim(ArrowContext& context, Firing& firing) : context_(context), firing_(firing) {}

    // The holder and the touch area of a new launcher take touches.
    void wire(Launcher& launcher);
    bool touch(Launcher& launcher, engine::TouchEvent& e);
    // Lets go of the finger and puts the sling back, if an aim is on.
    void releaseFocus();

    bool aimingNow() const { return static_cast<bool>(aiming_); }

private:
    void began(Launcher& launcher, const engine::TouchEvent& e);
    void moved(Launcher& launcher, const engine::TouchEvent& e, engine::Vec2 at);
    void ended(Launcher& launcher, const engine::TouchEvent& e, engine::Vec2 at);
    void cancel(Launcher& launcher, const engine::TouchEvent* e);
    void fire(Launcher& launcher, const engine::TouchEvent& e);
    void slideOutNote();
    void drawPreview(const AimValues& aim);
    void letGo(const engine::TouchEvent* e);

    ArrowContext& context_;
    Firing& firing_;
    engine::Ref<Launcher> aiming_;
    engine::Vec2 rest_;
    int touchId_ = 0;
    int shotsAtStart_ = 0;
};

}  // namespace gw
