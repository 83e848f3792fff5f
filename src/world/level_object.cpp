#include "world/level_object.h"

#include "engine/display/group.h"
#include "engine/display/particles.h"
#include "world/attempt.h"

namespace gw {

namespace {
// The sweep leaves no debris near the launcher's side of the level.
constexpr float kSweepDebrisFromX = 150;
}  // namespace

void LevelObject::removeWithDebris(const std::optional<Debris>& pieces) {
    engine::DisplayObject& self = display();
    isRemoved = true;
    attempt.playSound(Sound::objectBreakSound);
    if (pieces && attempt.world()) burstDebris(*attempt.world(), *pieces, self.position());
    self.removeSelf();
}

void burstDebris(engine::Group& group, const Debris& debris, engine::Vec2 at) {
    // The pieces fly out fast, slow down and fall (the kit's rates are per second: these are
    // 4 and 10 points a tick), fade over their second and shrink as they go.
    engine::ParticleSettings settings{.picture = debris.picture,
                                      .width = debris.size.x,
                                      .height = debris.size.y,
                                      .startSpeed = 250,
                                      .speedChange = -240,
                                      .startAlpha = 1,
                                      .fadeOutSpeed = -1,
                                      .fadeOutDelay = engine::Millis(100),
                                      .scaleOutSpeed = -1,
                                      .scaleOutDelay = engine::Millis(200),
                                      .turnAlongMotion = true,
                                      .weight = 600,
                                      .dropOutsideScreen = true};
    auto& burst = group.add<engine::Emitter>(settings, engine::Emission{80, engine::Millis(100)});
    burst.setPosition(at);
    burst.start();
}

bool LevelObject::breakApart() {
    if (isRemoved || !debris()) return false;
    removeWithDebris(debris());
    return true;
}

void LevelObject::sweptAway() {
    if (isRemoved) return;
    removeWithDebris(display().x() > kSweepDebrisFromX ? sweepDebris() : std::nullopt);
}

LevelObject* levelObjectOf(engine::DisplayObject& object) {
    if (auto* own = dynamic_cast<LevelObject*>(&object)) return own;
    return object.parent() ? dynamic_cast<LevelObject*>(object.parent()) : nullptr;
}

const LevelObject* levelObjectOf(const engine::DisplayObject& object) {
    return levelObjectOf(const_cast<engine::DisplayObject&>(object));
}

}  // namespace gw
