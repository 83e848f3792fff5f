/*
 * Runs particle emitters on tick counts rather than on a clock. start() lists an emitter in the
 * context, and updateEmitters() then updates each listed one: live() ages and moves the particles
 * in flight, and emit() adds those now due. A particle pairs a child Image with its motion, so
 * removing one means dropping the record and the child together.
 */
#include "engine/display/particles.h"

#include "engine/base/random.h"
#include "engine/display/image.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kTickSeconds = 1.f / kTicksPerSecond;

float seconds(GameTime t) {
    return static_cast<float>(t.count()) / 1e6f;
}
GameTime micros(Millis m) {
    return std::chrono::duration_cast<GameTime>(m);
}

}  // namespace

Emitter::Emitter(DisplayContext& context, ParticleSettings settings, Emission emission)
    : Group(context), settings_(std::move(settings)), emission_(emission) {}

void Emitter::start() {
    // A second entry in the list would update the emitter twice per tick. running_ is not cleared
    // again, so an emitter starts only once.
    if (running_ || removed()) return;
    running_ = true;
    context().emitters.push_back(Ref<Emitter>(*this));
}

void Emitter::stop() {
    stopped_ = true;
}

void Emitter::emit(Random& random) {
    const GameTime begin = micros(emission_.delay);
    const GameTime end = begin + micros(emission_.duration);
    const GameTime elapsed = timeAtTick(ticks_);
    if (stopped_ || elapsed <= begin) return;
    const float emittingFor = seconds(std::min(elapsed, end) - begin);
    // The total due since emission began is worked out afresh each tick, so rounding does not
    // build up. At 10 per second for 100 ms it ends at floor(1.0001) = 1; the small addend keeps a
    // product just under a whole number from losing a particle.
    const int due = static_cast<int>(std::floor(emission_.perSecond * emittingFor + 1e-4f));
    for (; emitted_ < due; ++emitted_) {
        // Taking off 0.5 centres the spread: direction -90, spread 360 and a draw of 0.25 give
        // -180.
        const float degrees = settings_.direction + settings_.directionSpread * (random.uniform() - 0.5f);
        Image& image = add<Image>(settings_.picture, Vec2{settings_.width, settings_.height});
        image.setAlpha(settings_.startAlpha);
        const float r = toRadians(degrees);
        Particle p{image, {std::cos(r), std::sin(r)}, settings_.startSpeed, 0, 0};
        if (settings_.turnAlongMotion) image.setRotation(degrees);
        particles_.push_back(std::move(p));
    }
    // Checked after the loop, so the particles due at the very end are still made.
    if (elapsed >= end) stopped_ = true;
}

bool Emitter::live(Particle& p) {
    Image* image = p.image.get();
    if (!image) return false;
    const GameTime age = timeAtTick(++p.ticks);
    if (age >= micros(settings_.lifeTime)) return false;
    // Slowing stops at zero instead of turning the particle back. The fall is kept apart, so a
    // particle that has lost its speed still drops.
    p.speed = std::max(0.f, p.speed + settings_.speedChange * kTickSeconds);
    p.fall += settings_.weight * kTickSeconds;
    const Vec2 velocity = p.heading * p.speed + Vec2{0, p.fall};
    image->setPosition(image->position() + velocity * kTickSeconds);
    if (settings_.turnAlongMotion && (velocity.x != 0 || velocity.y != 0))
        image->setRotation(toDegrees(std::atan2(velocity.y, velocity.x)));
    if (age > micros(settings_.fadeOutDelay)) {
        // Opacity comes from the age, not from the last value: start 1 and speed -2 give 0.5 at
        // 250 ms past the delay. Reaching zero ends the particle before its lifetime does.
        image->setAlpha(settings_.startAlpha +
                        settings_.fadeOutSpeed * seconds(age - micros(settings_.fadeOutDelay)));
        if (image->alpha() <= 0) return false;
    }
    if (age > micros(settings_.scaleOutDelay)) {
        const float s = 1 + settings_.scaleOutSpeed * seconds(age - micros(settings_.scaleOutDelay));
        if (s <= 0) return false;
        image->setScale(s);
    }
    if (settings_.dropOutsideScreen) {
        const Rect b = image->contentBounds();
        const Vec2 stage = context().stageSize;
        // Only a particle wholly beyond an edge is dropped; one that touches the edge stays.
        if (b.right() < 0 || b.bottom() < 0 || b.x > stage.x || b.y > stage.y) return false;
    }
    return true;
}

void Emitter::update(Random& random) {
    if (!running_ || removed()) return;
    // The predicate also moves the particles, which works because erase_if calls it exactly once
    // for each.
    std::erase_if(particles_, [this](Particle& p) {
        if (live(p)) return false;
        if (Image* image = p.image.get()) image->removeSelf();
        return true;
    });
    // Counted before emitting, so the first update already sees one tick elapsed. New particles
    // first move on the next tick.
    ++ticks_;
    emit(random);
    if (stopped_ && particles_.empty() && removeWhenDone_) removeSelf();
}

void updateEmitters(DisplayContext& context, Random& random) {
    if (!context.emittersRunning) return;
    // Looping over a copy keeps the iteration valid if an update changes the context's list.
    const std::vector<Ref<Emitter>> running = context.emitters;
    for (const Ref<Emitter>& e : running)
        if (e) e->update(random);
    std::erase_if(context.emitters, [](const Ref<Emitter>& e) { return !e; });
}

void clearEmitters(DisplayContext& context) {
    // The list is emptied before any emitter is removed, so removals cannot disturb the loop.
    const std::vector<Ref<Emitter>> all = std::move(context.emitters);
    context.emitters.clear();
    for (const Ref<Emitter>& e : all)
        if (e) e->removeSelf();
}

}  // namespace engine
