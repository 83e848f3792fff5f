#include "zombies/angel.h"

#include "world/attempt.h"
#include "zombies/faces.h"

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr engine::Millis kLostAfter = 2000ms;
}

Angel::Angel(engine::DisplayContext& context, Attempt& play, engine::Vec2 at)
    : Zombie(context, play, ZombieKind::angel, at, faceLook(ZombieKind::angel)) {}

void Angel::collision(const engine::Contact& contact) {
    // A blast that has already begun to take the angel away still loses the attempt.
    if (!contact.began() || lost_ || frozen() || !isShown()) return;
    LevelObject* other = levelObjectOf(contact.other);
    if (!other || other == this) return;
    const HitKind kind = classifyHit(other->tags);
    if (kind == HitKind::none) return;
    // Play freezes: what hit it is no longer followed, and the view no longer pans (the camera
    // takes no swipe once the attempt is lost).
    other->stopFrameChecks();
    lose(kind == HitKind::blast);
}

void Angel::caughtInBlast(Blast& blast) {
    if (!lost_ && !frozen() && isShown()) lose(true);
    Zombie::caughtInBlast(blast);
}

void Angel::lose(bool byBlast) {
    lost_ = true;
    attempt.playSound(Sound::angelKillSound);
    endIdle();
    attempt.playSound(Sound::zombieKillSound);
    prizeBurstAt(*this, Prize::angel);
    throwHalves();
    splat();
    if (!byBlast) {  // a blast takes it away itself
        isRemoved = true;
        removeSelf();
    }
    attempt.killAngel = true;
    attempt.callrescueScreen = true;  // no rescue is offered
    attempt.gameOverFlag = true;
    attempt.after(kLostAfter, [&attempt = attempt] { attempt.events().send(LevelDecided{.won = false}); });
    attempt.arrowActive = true;
}

}  // namespace gw
