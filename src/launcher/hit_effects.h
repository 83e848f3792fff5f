#pragma once
// The short effects a hit leaves behind. Each builds its pictures in the group given, runs on its
// own and removes what it made (the splat's spent spurt is only hidden); none touches score,
// goals or the attempt's state.
#include "engine/base/geometry.h"
#include "engine/display/group.h"
#include "world/level_object.h"

#include <string>

namespace engine {
class Random;
}

namespace gw {

class Attempt;

// A blood splat at `at`: a spreading stain that sinks and fades, and a spurt played once, then hidden.
void doSplat(engine::Group& group, engine::Vec2 at, engine::Random& decoration);
// The splat's two halves, for a thing whose stain and spurt belong to different groups.
void spreadStain(engine::Group& group, engine::Vec2 at, engine::Random& decoration);
void bloodSpurt(engine::Group& group, engine::Vec2 at);

// A burst of debris: the group that holds its emitter, under the names the burst was given.
class DebrisBurst : public engine::Group {
public:
    DebrisBurst(engine::DisplayContext& context, std::string emitterName, std::string typeName)
        : Group(context), emitterName_(std::move(emitterName)), typeName_(std::move(typeName)) {}
    const std::string& emitterName() const { return emitterName_; }
    const std::string& typeName() const { return typeName_; }

private:
    std::string emitterName_, typeName_;
};

// About eight small copies of the picture thrown out from `at`, in `group`'s points. A unique
// burst takes the attempt's next number into its names; any other is named after its picture.
DebrisBurst& ParticlesAnim(engine::Group& group, Attempt& attempt, const Debris& debris, engine::Vec2 at,
                           bool unique);

// What a prize burst shows.
enum class Prize { coins, fire, hammer, tapDown, angel, nothing };
// Rays and the prize's pictures growing from `at` on top of `screen`, flying to the middle of
// the stage; all gone 2000 ms later.
engine::Group& coinAnimcall(engine::Group& screen, Prize kind, engine::Vec2 at);

// Three rings widening and fading from `at`, 200 ms apart; yellow for the booster, else white.
void spikPowerAnim(engine::Group& group, engine::Vec2 at, bool yellow = false);

}  // namespace gw
