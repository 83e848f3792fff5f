#pragma once
// The particle kit: an emitter throws out small copies of a picture that fly, slow down, fall,
// fade and shrink, then vanish. Emitters are display objects; the runtime updates the running
// ones once per tick, drawing chance from the generator it is given (decoration's, never play's).
#include "engine/display/group.h"
#include "engine/time/scheduler.h"

#include <string>
#include <vector>

namespace engine {

class Image;
class Random;

struct ParticleSettings {
    std::string picture{};
    float width = 8, height = 8;  // points
    float startSpeed = 100;       // points per second
    float speedChange = 0;        // points per second, each second (negative slows down)
    float direction = -90;        // degrees clockwise from the positive x axis (-90 is up)
    float directionSpread = 360;  // degrees, centred on `direction`
    float startAlpha = 1;
    float fadeOutSpeed = 0;  // opacity per second, once the delay has passed (negative fades)
    Millis fadeOutDelay{0};
    float scaleOutSpeed = 0;  // scale per second, once the delay has passed (negative shrinks)
    Millis scaleOutDelay{0};
    bool turnAlongMotion = false;  // each particle points where it flies
    float weight = 0;              // points per second gained downwards, each second
    Millis lifeTime{1000};
    bool dropOutsideScreen = false;  // gone as soon as it leaves the stage
};

struct Emission {
    float perSecond = 10;
    Millis duration{100};
    Millis delay{0};
};

// An emitter's particles are its children, placed in its own points about its origin.
class Emitter : public Group {
public:
    Emitter(DisplayContext& context, ParticleSettings settings, Emission emission);

    void start();  // emission begins after its delay
    void stop();   // no more particles; those in flight live out their time
    bool emitting() const { return running_ && !stopped_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Removes itself once emission is over and its particles are gone (the default).
    void setRemoveWhenDone(bool v) { removeWhenDone_ = v; }

    // Runtime only, through updateEmitters: one tick.
    void update(Random& random);

private:
    struct Particle {
        Ref<Image> image;
        Vec2 heading;  // unit vector
        float speed = 0, fall = 0;
        std::int64_t ticks = 0;  // age
    };
    void emit(Random& random);
    bool live(Particle& p);  // moves one tick; false once it is gone

    ParticleSettings settings_;
    Emission emission_;
    std::vector<Particle> particles_;
    std::int64_t ticks_ = 0;  // since start
    int emitted_ = 0;
    bool running_ = false, stopped_ = false, removeWhenDone_ = true;
};

// Runtime only: one tick of every running emitter, while the kit's automatic update is on.
void updateEmitters(DisplayContext& context, Random& random);
// Removes every emitter of the context at once, with its particles.
void clearEmitters(DisplayContext& context);

}  // namespace engine
