/*
 * Swallows a weapon at the entry and shoots it out of whichever end is open. The constructor puts
 * the entry, end markers, glow and tongue into the world group beside the pipe, and start() then
 * raises them and sets a timer going. Each tick() opens the next end, flicks the tongue there and
 * releases weapons held so far. collision() catches a weapon, and launch() sends it on at once if
 * an end is open. Since the parts are not the pipe's children, they are held as Refs and tested
 * before use.
 */
#include "objects/pipe.h"

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "engine/display/transitions.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"

#include <cmath>
#include <numbers>

namespace gw {

using namespace std::chrono_literals;

struct Pipe::Row {
    PipeKind kind;
    std::string_view picture;
    PipeOutline outline;
    float layoutTurn;  // the openings are laid out from the pipe's rotation plus this
    bool glowAtEdge;   // the glow hangs by its right-hand edge rather than its middle
    // The wait between the catch and the moment the weapon is stopped and hidden.
    engine::Millis holdAfter;
    struct End {
        float markerTurn;  // from the layout's angle; the weapon leaves the opposite way
        float length;
    };
    std::vector<End> ends;
};

namespace {
constexpr engine::Vec2 kPictureSize{116, 117};
constexpr engine::Vec2 kEntrySize{60, 40};
constexpr float kEntryOffset = 25;
constexpr float kMarkerWidth = 20;
constexpr float kGlowDistance = 55;
constexpr engine::Vec2 kTongueSize{44, 28};
// Folded, the 44 point tongue is 0.044 points long, too thin to see without a scale of zero.
constexpr float kTongueFolded = 0.001f;
constexpr float kLaunchSpeed = 300;
constexpr float kLaunchSpin = 1080;
constexpr engine::Millis kStart = 100ms;
constexpr engine::Millis kExitLoop = 1000ms;
constexpr engine::Millis kEntryFree = 100ms;
constexpr engine::Millis kRelease = 10ms;
constexpr engine::Millis kShownAgain = 200ms;

// At rotation 0 the weapon leaves at 90 + 180 = 270 degrees from the first end, 360 from the
// second and 450 from the third: up, right and down, as y grows downwards.
const Pipe::Row kFourWay{PipeKind::fourWay,
                         "image/fourWay_snake.png",
                         PipeOutline::fourWay,
                         0,
                         false,
                         50ms,
                         {{90, 35}, {180, 35}, {270, 35}}};
// With the layout turned by -25, the ends launch at -25 + 115 + 180 = 270 degrees, straight up,
// and at -25 + 245 + 180 = 400, which is 40 degrees below the right.
const Pipe::Row kThreeWay{
    PipeKind::threeWay,    "image/threeWay_snake.png", PipeOutline::threeWay, -25, true, 10ms,
    {{115, 35}, {245, 45}}};

engine::Vec2 towards(float degrees, float length) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    return {length * std::cos(a), length * std::sin(a)};
}

// A pipe's unseen opening: the entry that catches, or the marker of an end.
class PipeOpening : public engine::Rectangle, public LevelObject {
public:
    PipeOpening(engine::DisplayContext& context, Attempt& play, engine::Vec2 size, Name name)
        : Rectangle(context, size.x, size.y), LevelObject(play, {.name = name}) {
        setAnchor({1, 0.5f});  // it reaches out from its right-hand edge
        setVisible(false);
    }
    engine::DisplayObject& display() override { return *this; }
};

constexpr std::array kExitNames{Name::exitPoint1, Name::exitPoint2, Name::exitPoint3};
}  // namespace

Pipe::Pipe(engine::DisplayContext& context, Attempt& play, PipeKind kind, const Placement& at,
           std::shared_ptr<int> exitCounter)
    : Image(context, std::string(kind == PipeKind::fourWay ? kFourWay.picture : kThreeWay.picture),
            kPictureSize),
      LevelObject(play, {.name = Name::fourT}),
      row_(kind == PipeKind::fourWay ? kFourWay : kThreeWay),
      exitCounter_(std::move(exitCounter)) {
    setPosition(at.position);
    setRotation(at.rotation);
    attempt.physics().addBody(*this,
                              {.elements = pipeOutline(row_.outline), .type = engine::BodyType::Static});

    // The world group must exist by now, since the pipe's parts are added to it.
    engine::Group& world = *attempt.world();
    const float s = at.rotation + row_.layoutTurn;
    auto& entry = world.add<PipeOpening>(attempt, kEntrySize, Name::entryPoint);
    entry.setPosition(at.position + engine::Vec2{-kEntryOffset, 0});
    entry.setRotation(s);
    // The entry alone reports to the pipe; the markers' bodies get no listener here.
    attempt.physics().addBody(entry, {.sensor = true, .type = engine::BodyType::Static}).setListener(*this);
    entry_ = entry;
    for (std::size_t i = 0; i < row_.ends.size(); ++i) {
        auto& marker =
            world.add<PipeOpening>(attempt, engine::Vec2{row_.ends[i].length, kMarkerWidth}, kExitNames[i]);
        // Placed at the pipe's centre and anchored by its right-hand edge, the marker reaches out
        // opposite to its own rotation, which is the way the weapon leaves.
        marker.setPosition(at.position);
        marker.setRotation(s + row_.ends[i].markerTurn);
        attempt.physics().addBody(marker, {.sensor = true, .type = engine::BodyType::Static});
        markers_.emplace_back(marker);
    }
    auto& glow = world.add<engine::Image>("image/mouth-glow.png", engine::Vec2{21, 21});
    if (row_.glowAtEdge) glow.setAnchor({1, 0.5f});
    glow.setPosition(at.position + towards(s + 180, kGlowDistance));
    glow.setRotation(s - 90);
    glow_ = glow;
    auto& tongue = world.add<engine::Image>("image/tongue.png", kTongueSize);
    tongue.setAnchor({1, 0.5f});
    tongue.setScale(kTongueFolded, 1);
    tongue_ = tongue;
    // One run of these frames lasts 500 ms, the time flickTongue() leaves it on show.
    auto& flicker = world.add<engine::Sprite>(
        engine::ImageSheet::grid("sprites/snakeTongue.png", kTongueSize, 3, {44, 84}),
        std::vector{engine::SpriteSequence{
            .name = "seq1", .frames = {1, 2, 1, 3, 1, 2, 1, 3}, .time = 500ms, .loopCount = 1}});
    flicker.setAnchor({1, 0.5f});
    flicker.setVisible(false);
    flicker_ = flicker;
    attempt.after(kStart, *this, [this] { start(); });
}

// Exits count from 1, so exit must lie between 1 and the number of ends.
float Pipe::launchDirection(int exit) const {
    return rotation() + row_.layoutTurn + row_.ends[static_cast<std::size_t>(exit - 1)].markerTurn + 180;
}

void Pipe::start() {
    // Above everything built before it.
    std::vector<engine::DisplayObject*> parts{entry_.get()};
    for (auto& marker : markers_) parts.push_back(marker.get());
    parts.insert(parts.end(), {glow_.get(), tongue_.get(), flicker_.get()});
    // Raised in list order, so the flicker ends up in front of the tongue, and the tongue in front
    // of the glow.
    for (engine::DisplayObject* part : parts)
        if (part) part->toFront();
    timerID1 = every(kExitLoop, [this] { tick(); });
}

void Pipe::tick() {
    if (glow_) glow_->transition({.alpha = glowFading_ ? 0.f : 1.f, .time = kExitLoop});
    glowFading_ = !glowFading_;
    const int ends = static_cast<int>(row_.ends.size());
    int& counter = *exitCounter_;
    // With three ends and a counter at 0, open_ runs 1, 2, 3, 1. The counter falls back to 0 after
    // the last end, while open_ keeps 3 until the next tick. The counter is held by shared
    // pointer, so other holders see each advance.
    open_ = ++counter;
    if (counter >= ends) counter = 0;
    flickTongue();
    // What was swallowed before any end was open leaves by the first one.
    for (auto& weapon : std::exchange(held_, {})) launch(weapon);
}

void Pipe::flickTongue() {
    if (!tongue_ || !flicker_ || !open_ || !markers_[static_cast<std::size_t>(*open_ - 1)]) return;
    const engine::DisplayObject& marker = *markers_[static_cast<std::size_t>(*open_ - 1)];
    const float length = row_.ends[static_cast<std::size_t>(*open_ - 1)].length;
    for (engine::DisplayObject* part : {static_cast<engine::DisplayObject*>(tongue_.get()),
                                        static_cast<engine::DisplayObject*>(flicker_.get())}) {
        part->setRotation(marker.rotation());
        // The tongue is anchored by its right-hand edge at the outer end of the marker, so growing
        // xScale pushes it outwards from the mouth.
        part->setPosition(position() + towards(marker.rotation() + 180, length));
    }
    // The tongue and its flicker stand beside the pipe, so each step asks whether all three remain.
    tongue_->transition({.xScale = 1, .time = 250ms}).then([self = engine::Ref<Pipe>(*this)] {
        if (!self || !self->flicker_ || !self->tongue_) return;
        self->flicker_->setVisible(true);
        self->flicker_->play();
        self->tongue_->setVisible(false);
        self->after(500ms, [self] {
            if (!self->tongue_) return;
            self->tongue_->setVisible(true);
            if (self->flicker_) self->flicker_->setVisible(false);
            self->tongue_->transition({.xScale = kTongueFolded, .time = 250ms});
        });
    });
}

void Pipe::collision(const engine::Contact& contact) {
    if (&contact.self != entry_.get()) return;
    // Every event frees the entry 100 ms later.
    attempt.after(kEntryFree, *this, [this] { busy_ = false; });
    const LevelObject* other = levelObjectOf(contact.other);
    if (!contact.began() || busy_ || !other || other->tags.name != Name::weapon) return;
    busy_ = true;
    // As a sensor the weapon no longer bounces off solid bodies, the pipe's own outline among
    // them.
    contact.otherBody.setSensor(true);
    attempt.playSound(Sound::threeWaySound);
    attempt.after(row_.holdAfter, *this, [this, weapon = engine::Ref(contact.other)] {
        if (!weapon) return;
        if (auto* body = engine::PhysicsWorld::bodyOf(*weapon)) body->setType(engine::BodyType::Static);
        weapon->setVisible(false);
        // No end is open until the first tick, about 1100 ms after construction; a weapon caught
        // earlier waits in held_.
        if (open_)
            launch(weapon);
        else
            held_.push_back(weapon);
    });
}

void Pipe::launch(engine::Ref<engine::DisplayObject> weapon) {
    if (!weapon || !open_) return;
    weapon->setPosition(position());
    // The direction is fixed here, so a tick during the 10 ms wait does not change the way out.
    const engine::Vec2 velocity = towards(launchDirection(*open_), kLaunchSpeed);
    // From here on the weapon is on its own, whatever becomes of the pipe.
    Attempt& play = attempt;
    // The callbacks capture the attempt and the weapon but not this, and are tied to the weapon,
    // so they do not need the pipe.
    play.after(kRelease, *weapon, [&play, weapon, velocity] {
        auto* body = engine::PhysicsWorld::bodyOf(*weapon);
        if (!body) return;
        // A static body does not move, so the type is restored before the velocities are set.
        body->setType(engine::BodyType::Dynamic);
        body->setLinearVelocity(velocity);
        body->setAngularVelocity(kLaunchSpin);
        // At 300 points a second the weapon covers 60 in these 200 ms, just over half the
        // picture's width of 116. It becomes visible and solid again about where the picture ends.
        play.after(kShownAgain, *weapon, [weapon] {
            weapon->setVisible(true);
            if (auto* b = engine::PhysicsWorld::bodyOf(*weapon)) b->setSensor(false);
        });
    });
}

// These three stand in the world as plain pictures, not level objects, so the pipe takes them
// along itself. The entry and the markers are level objects of their own and are not touched here.
void Pipe::sweptAway() {
    if (glow_) glow_->removeSelf();
    if (tongue_) tongue_->removeSelf();
    if (flicker_) flicker_->removeSelf();
    LevelObject::sweptAway();
}

}  // namespace gw
