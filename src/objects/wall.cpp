/*
 * Describes eight kinds of wall in one table and builds the object for a given kind. makeWall()
 * looks up the row, chooses the class and hands the new wall to the caller; the constructor turns
 * the row into a picture with a static body. Most rows differ only in data. Contacts matter in two
 * cases: rows that catch knives stop and fade them, and breakable glass shatters.
 */
#include "objects/wall.h"

#include "engine/display/group.h"
#include "engine/display/transitions.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"

#include <array>

namespace gw {

using namespace std::chrono_literals;

namespace {
const Debris kMetalPieces{"image/pieces/metal-object.png", {20, 21}};
const Debris kWallPieces{"image/pieces/breakable.png", {9, 38}};
const Debris kGlassPieces{"image/pieces/breakble-par.png", {7, 7}};
const Debris kBouncyPieces{"image/pieces/metal-bouncing-object.png", {18, 21}};

// A saw rebounds from the bouncy kinds far harder than from anything else.
constexpr float kBouncy = 0.9f;
constexpr float kPlain = 0.2f;

// Rows must stand in the order of WallKind, because wallRow() uses the enum value as an index:
// platform is value 5 and so the sixth row. The two flags after the bounce are sensor and
// catchesKnives; a trailing false turns off sweptToPieces.
const std::array<WallRow, 8> kWalls{{
    {WallKind::bouncyWall,
     "bouncyWalls",
     "image/pipe-bouncing-object.png",
     {20, 38},
     {.name = Name::bouncyWall},
     kBouncy,
     false,
     false,
     kBouncyPieces},
    // Named as the bouncy wall, so that saws count, score and break both alike.
    {WallKind::bouncyMetal,
     "bouncyMetal",
     "image/metal-bouncing-object.png",
     {18, 38},
     {.name = Name::bouncyWall},
     kBouncy,
     false,
     false,
     kBouncyPieces},
    {WallKind::breakableWall,
     "breakableWall",
     "image/breakable.png",
     {20, 38},
     {.name = Name::breakableWall},
     kPlain,
     true,
     false,
     kGlassPieces},
    {WallKind::unbreakableWall,
     "unbreakableWall",
     "image/non_breakable.png",
     {20, 38},
     {.name = Name::unbreakableWall},
     kPlain,
     false,
     false,
     kWallPieces},
    {WallKind::metalWall,
     "metalWall",
     "image/metal-object.png",
     {18, 38},
     {.name = Name::metalWall, .type = Type::metal},
     kPlain,
     false,
     true,
     kMetalPieces},
    {WallKind::platform,
     "platform",
     "image/metal-object_long.png",
     {80, 18},
     {.name = Name::platform},
     kPlain,
     false,
     false,
     std::nullopt},
    {WallKind::closePipe,
     "closePipe",
     "image/close-pipe.png",
     {20, 38},
     {.name = Name::closePipe},
     kPlain,
     false,
     true,
     kWallPieces,
     false},
    {WallKind::curvyPipe,
     "curvyPipe",
     "image/curve-pipe.png",
     {33, 34},
     {.name = Name::curvyPipe},
     kPlain,
     false,
     true,
     kWallPieces},
}};

constexpr engine::Millis kKnifeStops = 10ms;
constexpr engine::Millis kKnifeFades = 400ms;
constexpr engine::Millis kGlassFades = 200ms;
}  // namespace

std::span<const WallRow> wallRows() {
    return kWalls;
}

const WallRow& wallRow(WallKind kind) {
    return kWalls[static_cast<std::size_t>(kind)];
}

// The wall keeps a reference to its row, not a copy, so the row must outlive it; those in kWalls
// last as long as the program.
Wall::Wall(engine::DisplayContext& context, Attempt& play, const WallRow& row, const Placement& at)
    : Image(context, std::string(row.picture), row.size), LevelObject(play, row.tags), row_(row) {
    setPosition(at.position);
    setRotation(at.rotation);
    attempt.physics().addBody(*this,
                              {.bounce = row.bounce, .sensor = row.sensor, .type = engine::BodyType::Static});
}

void Wall::collision(const engine::Contact& contact) {
    // Only the beginning of a contact counts, and only a weapon of type knife is held; other
    // weapons are left to the physics.
    if (!row_.catchesKnives || !contact.began()) return;
    LevelObject* knife = levelObjectOf(contact.other);
    if (!knife || knife->tags.name != Name::weapon || knife->tags.type != Type::knife) return;
    // It stops where it touched and fades; its own rule usually removes it first.
    engine::DisplayObject& shown = knife->display();
    attempt.after(kKnifeStops, shown, [&shown] {
        // The body is looked up when the timer fires, not at the touch, because the knife may have
        // lost it in those 10 ms.
        if (auto* body = engine::PhysicsWorld::bodyOf(shown)) body->setType(engine::BodyType::Static);
    });
    engine::Ref<engine::DisplayObject> held(shown);
    shown.transition({.alpha = 0, .time = kKnifeFades}).then([held, knife] {
        // held is tested first, as knife is a plain pointer that means nothing once its display
        // object is gone. isRemoved then keeps a knife that its own rule has already taken from
        // being removed again.
        if (held && !knife->isRemoved) {
            knife->isRemoved = true;
            held->removeSelf();
        }
    });
}

// Replaces the knife handling of Wall altogether: any weapon breaks the glass, knives among them.
// The row makes the body a sensor, so the weapon flies on.
void BreakableWall::collision(const engine::Contact& contact) {
    if (!contact.began()) return;
    const LevelObject* other = levelObjectOf(contact.other);
    if (other && other->tags.name == Name::weapon) shatter();
}

void BreakableWall::caughtInBlast(Blast&) {
    shatter();
}

void BreakableWall::shatter() {
    if (isRemoved) return;
    // Set at once although the picture needs 200 ms to fade, so that further contacts or blasts
    // during the fade give no second sound or burst.
    isRemoved = true;
    attempt.playSound(Sound::glassBreakSound);
    // These pieces are 18 by 18, larger than the 7 by 7 ones in the row, which are what debris()
    // and sweepDebris() report. Glass that is in no group breaks without pieces.
    if (parent()) burstDebris(*parent(), {"image/pieces/breakble-par.png", {18, 18}}, position());
    transition({.alpha = 0, .time = kGlassFades}).then([this] { removeSelf(); });
}

std::unique_ptr<Wall> makeWall(engine::DisplayContext& context, Attempt& play, WallKind kind,
                               const Placement& at) {
    const WallRow& row = wallRow(kind);
    // Glass needs its own class for shattering; a plain Wall with this row would let weapons
    // through and stay whole.
    if (kind == WallKind::breakableWall) return std::make_unique<BreakableWall>(context, play, row, at);
    return std::make_unique<Wall>(context, play, row, at);
}

}  // namespace gw
