/*
 * Builds the picture of one piece from its record and reports which shapes can be touched.
 * drawPiece picks a drawing routine by the record's type; the routine adds shapes to the group
 * through a Drawer and passes the touchable ones to the caller's hook with a PartId. Shapes added
 * later lie over earlier ones, so lines and areas mostly come first and handles last. The index in
 * a PartId has to agree with the order of piecePoints, as that is how a touched part is matched to
 * a point of the record.
 */
#include "editor/piece_view.h"

#include "engine/base/math.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/sprite.h"
#include "objects/wall.h"
#include "zombies/faces.h"

#include <cmath>
#include <numbers>

namespace gw {

using namespace engine;

namespace {

using K = PieceKind;
using Role = PartId::Role;

// Degrees in a radian, about 57.3: dividing degrees by it gives radians, so 90 becomes about
// 1.571.
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
constexpr Color kHandle = kBlack;
constexpr Color kPathFirst = Color::rgb255(20, 30, 140);
constexpr Color kPathPoint = Color::rgb255(130, 40, 170);
constexpr Color kBossFirst = Color::rgb255(30, 150, 40);
constexpr Color kBossPoint = Color::rgb255(200, 30, 30);
constexpr Color kTargetFill = Color::rgb255(40, 90, 230, 200);
constexpr Color kSectorFill = Color::rgb255(60, 120, 255, 90);
constexpr Color kClear = Color::rgb255(0, 0, 0, 0);
constexpr Color kInfected = Color::rgb255(0, 255, 0);
constexpr Color kTankTint = Color::rgb255(150, 170, 210);
constexpr Vec2 kDragger{10, 10};

// A still frame of one of play's animations: the sheet, its frame size, frames and sheet size.
struct Sheet {
    const char* path;
    Vec2 frame;
    int frames;
    Vec2 size;
};

// The look of a kind drawn as one picture: a still or an animation's first frame.
struct Look {
    // With a sheet set, picture and size are ignored. A size of zero means the picture's own size,
    // and a Look with neither picture nor sheet tells drawZombie to use the face table.
    const char* picture = nullptr;
    Vec2 size;
    std::optional<Sheet> sheet;
};

// Adds shapes to one group and hands the touchable ones to the hook. It keeps references to both,
// so it must not outlive them; drawPiece makes one on its stack for a single piece.
class Drawer {
public:
    Drawer(Group& into, const PartHook& hook) : into_(into), hook_(hook) {}

    DisplayObject& look(const Look& look, Vec2 at, float turn = 0) {
        DisplayObject* shown = nullptr;
        if (look.sheet) {
            const Sheet& s = *look.sheet;
            shown = &still(ImageSheet::grid(s.path, s.frame, s.frames, s.size), at);
        } else if (look.size.x > 0) {
            shown = &into_.add<Image>(look.picture, look.size);
        } else {
            shown = &into_.add<Image>(look.picture);
        }
        shown->setPosition(at);
        shown->setRotation(turn);
        return *shown;
    }
    Sprite& still(std::shared_ptr<const ImageSheet> sheet, Vec2 at) {
        // The sprite gets no sequences, so it has no animation to run and stands as a still.
        auto& sprite = into_.add<Sprite>(std::move(sheet), std::vector<SpriteSequence>{});
        sprite.setPosition(at);
        return sprite;
    }
    Circle& circle(float radius, Vec2 at, Color fill) {
        auto& c = into_.add<Circle>(radius);
        c.setFillColor(fill);
        c.setPosition(at);
        return c;
    }
    DisplayObject& picture(const char* file, Vec2 size, Vec2 at, float turn = 0) {
        return look({file, size, {}}, at, turn);
    }
    Rectangle& box(Vec2 size, Vec2 centre, Color fill, Color stroke = kClear, float strokeWidth = 0) {
        auto& r = into_.add<Rectangle>(size.x, size.y);
        r.setFillColor(fill);
        r.setStrokeColor(stroke);
        r.setStrokeWidth(strokeWidth);
        r.setPosition(centre);
        return r;
    }
    // A rectangle from one corner to the opposite one, whichever way round they are.
    // At least `least` wide and tall, so that even an empty area can be held.
    Rectangle& area(Vec2 a, Vec2 b, Color fill, float least = 1) {
        // Corners (40, 20) and (10, 50) give a 30 by 30 box centred on (25, 35). When `least`
        // widens a side, the centre stays midway between the real corners, so the box grows evenly
        // both ways.
        Vec2 size{std::max(std::abs(b.x - a.x), least), std::max(std::abs(b.y - a.y), least)};
        return box(size, (a + b) * 0.5f, fill, kBlack, 3);
    }
    Rectangle& dot(Vec2 at, Color colour = kHandle) { return box(kDragger, at, colour); }
    void line(std::initializer_list<Vec2> points, Color colour = kBlack, float width = 2) {
        // Two points are read without a check, so a call must pass at least two; further ones
        // extend the same line.
        auto it = points.begin();
        Vec2 first = *it++;
        auto& l = into_.add<Line>(first, *it++);
        for (; it != points.end(); ++it) l.append(*it);
        l.setStrokeColor(colour);
        l.setStrokeWidth(width);
    }
    void chain(const std::vector<Vec2>& points, bool closed, Color colour = kBlack) {
        // Written as i + 1 < size because size - 1 would wrap round to a huge number for an empty
        // list.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) line({points[i], points[i + 1]}, colour);
        // Two points are already joined by the loop, so the closing line is added from three
        // points up.
        if (closed && points.size() > 2) line({points.back(), points.front()}, colour);
    }
    void hook(DisplayObject& part, PartId id) {
        // An empty hook draws the piece with nothing to touch; calling an empty std::function
        // would throw.
        if (hook_) hook_(part, id);
    }
    void whole(DisplayObject& part) { hook(part, {Role::whole, 0}); }
    void point(DisplayObject& part, std::size_t index) { hook(part, {Role::point, index}); }

private:
    Group& into_;
    const PartHook& hook_;
};

// Gives the wall table's name for a kind, or nothing for a kind that is not in that table, which
// sends placementLook on to its own list.
std::optional<WallKind> wallKindOf(PieceKind kind) {
    switch (kind) {
        case K::bouncyWall: return WallKind::bouncyWall;
        case K::bouncyMetal: return WallKind::bouncyMetal;
        case K::breakableWall: return WallKind::breakableWall;
        case K::unbreakableWall: return WallKind::unbreakableWall;
        case K::metalWall: return WallKind::metalWall;
        case K::platform: return WallKind::platform;
        case K::closePipe: return WallKind::closePipe;
        case K::curvyPipe: return WallKind::curvyPipe;
        default: return std::nullopt;
    }
}

Look placementLook(PieceKind kind) {
    if (auto wall = wallKindOf(kind)) {
        const WallRow& row = wallRow(*wall);
        // Look keeps just the pointer, so the row's text must outlive it and end in a null
        // character.
        return {row.picture.data(), row.size, {}};
    }
    switch (kind) {
        case K::bounceBackObj: return {"image/mashroom.png", {22, 35}, {}};
        case K::flyingObj: return {"bird.png", {32, 32}, {}};
        case K::booster: return {"image/booster.png", {54, 54}, {}};
        case K::magnet: return {"image/magnet-1.png", {35, 55}, {}};
        case K::hook: return {"images/hook.png", {25, 33}, {}};
        case K::coin: return {"image/brain/1_frame.png", {31, 24}, {}};
        case K::fourT: return {"fourT.png", {100, 100}, {}};
        case K::barrel: return {"image/barrel_blast.png", {30, 36}, {}};
        case K::wheel: return {"image/wheel.png", {32, 32}, {}};
        case K::rotatingObject: return {"image/wrich.png", {24, 87}, {}};
        case K::seeSaw: return {"image/see-saw-object.png", {128, 43}, {}};
        default: return {};
    }
}

Look zombieLook(ZombieKind kind) {
    switch (kind) {
        case ZombieKind::exploding: return {"sprites/Zombie Faces/face.png", {28, 31}, {}};
        case ZombieKind::fortune:
            // The 60 by 108 sheet holds frames of 30 by 36 in two columns and three rows: six
            // cells, of which five are used.
            return {nullptr, {}, Sheet{"sprites/Zombie Faces/fortune_face.png", {30, 36}, 5, {60, 108}}};
        case ZombieKind::ghost: return {"image/ghost-zombie.png", {28, 36}, {}};
        case ZombieKind::infected: return {"image/normal.png", {28, 36}, {}};
        default: return {};
    }
}

// Reads the sign that tapPart's mirror action writes: "-1" is mirrored, while "1", an empty value
// or no entry is not.
bool mirrored(const Placement& pipe) {
    const std::string* factor = pipe.extra.find("scaleFactor");
    return factor && !factor->empty() && factor->front() == '-';
}

void drawPlacement(Drawer& d, PieceKind kind, const Placement& p) {
    // The crate is a plain stroked rectangle rather than a picture, so it is drawn here and never
    // reaches placementLook.
    if (kind == K::woodenBox) {
        auto& crate = d.box({40, 40}, p.position, Color::rgb255(150, 96, 48), Color::rgb255(80, 48, 20), 3);
        crate.setRotation(p.rotation);
        d.whole(crate);
        return;
    }
    DisplayObject& shown = d.look(placementLook(kind), p.position, p.rotation);
    if (kind == K::fourT && mirrored(p)) shown.setScale(-1, 1);
    d.whole(shown);
}

void drawZombie(Drawer& d, const ZombieRecord& z) {
    const ZombieKind kind = z.kind.value_or(ZombieKind::normal);
    if (kind == ZombieKind::ghost) {
        // The ghost's area runs from its position to the dragger. The outline takes no hook: the
        // ghost moves the whole piece and the dot moves the far corner, point 1.
        d.area(z.position, z.dragger, kClear);
        d.whole(d.look(zombieLook(kind), z.position));
        d.point(d.dot(z.dragger), 1);
        return;
    }
    const Look look = zombieLook(kind);
    if (look.picture || look.sheet) {
        DisplayObject& shown = d.look(look, z.position);
        // The cast holds because the infected look has a picture and no sheet, so Drawer::look
        // made an Image. The green fill tints the normal face.
        if (kind == ZombieKind::infected) static_cast<Image&>(shown).setFillColor(kInfected);
        return d.whole(shown);
    }
    // A kind with a face of play's table stands where play puts its face.
    d.whole(d.still(faceLook(kind).sheet, facePosition(kind, z.position)));
}

void drawSlidingDoor(Drawer& d, const EndPoints& door) {
    // The bar's picture is upright, 10 wide and as long as the gap, so a quarter turn is taken off
    // the angle between the ends to lay its length along the door.
    const float turn = angleBetween(door.first, door.second) - 90;
    // Ends on the same spot would give a bar of no length, so it is kept at least 1 long.
    auto& bar = d.picture("image/midel_line_pumkin.png", {10, std::max(door.distance(), 1.f)},
                          (door.first + door.second) * 0.5f, turn);
    d.whole(bar);
    // Both ends are single points here, 0 and 1, as the bar between them already stands for the
    // whole. The snake holes, which have no bar to hold, use their first end as the whole.
    d.point(d.picture("image/Red_light_pumkin.png", {24, 12}, door.first, turn), 0);
    d.point(d.picture("image/Red_light_pumkin.png", {24, 12}, door.second, turn), 1);
}

void drawLiftDoor(Drawer& d, const LiftDoorRecord& lift) {
    d.whole(d.picture("image/lift_off.png", {43, 115}, lift.door.position, lift.door.rotation));
    d.point(d.picture("image/switch_off1.png", {26, 35}, lift.button.position), 1);
    // On the door's point: the door is held, or double tapped, above or below it.
    auto& arrow = d.picture("directionArrow.png", {32, 32}, lift.door.position, lift.door.rotation);
    if (lift.door.swing == Swing::left) arrow.setScale(-1, 1);
    d.hook(arrow, {Role::arrow, 0});
}

// The sector's disc goes in first so that the gun, edges and handles lie over it. The gun reaches
// 29 from its centre and the handles stand at 30, so a level or upright edge has its handle just
// at the picture's rim.
void drawLaserTank(Drawer& d, const LaserTankRecord& tank) {
    d.circle(kSectorRadius, tank.position, kSectorFill);
    // The cast holds because picture() passes no sheet, so what it adds is an Image.
    auto& gun = static_cast<Image&>(d.picture("image/laserFrog.png", {58, 58}, tank.position));
    gun.setFillColor(kTankTint);
    if (tank.direction == Facing::left) gun.setScale(-1, 1);
    d.whole(gun);
    for (int edge : {1, 2}) {
        d.line({tank.position, sectorPoint(tank, edge)});
        // The index is the edge number, 1 for angle1 and 2 for angle2, not a place in piecePoints.
        d.hook(d.circle(5, sectorPoint(tank, edge), kHandle), {Role::angle, static_cast<std::size_t>(edge)});
    }
    // Set off from the centre so that the middle of the gun stays free to be held.
    auto& arrow = d.picture("directionArrow.png", {32, 32}, tank.position + Vec2{30, 30});
    if (tank.direction == Facing::left) arrow.setScale(-1, 1);
    d.hook(arrow, {Role::arrow, 0});
}

void drawTnt(Drawer& d, const TntRecord& tnt) {
    d.chain(tnt.fuse, false);
    for (std::size_t i = 0; i < tnt.fuse.size(); ++i) {
        // The first fuse point is the box and moves the whole; the last is the skull and those
        // between are dots. This test comes first, so a fuse of one point shows a box and no
        // skull.
        if (i == 0) {
            d.whole(d.picture("image/TNTBlast/blast_box_1.png", {28, 32}, tnt.fuse[i]));
        } else if (i + 1 == tnt.fuse.size()) {
            auto& skull = d.picture("image/TNTBlast/skull.png", {36, 48}, tnt.fuse[i]);
            skull.setAnchor({0, 0});
            d.point(skull, i);
        } else {
            d.point(d.dot(tnt.fuse[i]), i);
        }
    }
}

// A closed walk of five points: the first moves the whole, the others alone.
void drawLoop(Drawer& d, const std::vector<Vec2>& corners, Color first, Color others) {
    d.chain(corners, true);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        auto& dot = d.dot(corners[i], i == 0 ? first : others);
        if (i == 0)
            d.whole(dot);
        else
            d.point(dot, i);
    }
}

void drawPath(Drawer& d, const PathRecord& path) {
    drawLoop(d, path.corners, kPathFirst, kPathPoint);
}

void drawBoss(Drawer& d, const BossRecord& boss) {
    // The body and the first corner's dot both stand for the whole, so either one drags the boss.
    // With no corners there is no place for the body and it is left out.
    if (!boss.corners.empty()) {
        auto& body = d.picture("sprites/monster/1.png", {87, 87}, boss.corners.front());
        body.setAlpha(0.8f);
        d.whole(body);
    }
    drawLoop(d, boss.corners, kBossFirst, kBossPoint);
    // Cakes are numbered on from the corners: with five corners the first cake is point 5 and the
    // third is point 7. piecePoints has to list them in the same order.
    for (std::size_t i = 0; i < boss.cakes.size(); ++i)
        d.point(d.picture("cake.png", {32, 32}, boss.cakes[i]), boss.corners.size() + i);
}

void drawFlip(Drawer& d, const FlipRecord& flip) {
    d.area(flip.source, flip.sourceEnd, kClear);
    // The target stores one corner and borrows its size from the source. A source from (100, 100)
    // to (160, 140) with a target at (300, 50) gives a target area reaching (360, 90).
    const Vec2 size = flip.sourceEnd - flip.source;
    // At least 10 each way, as this area is itself the handle for point 3 and must stay big enough
    // to hold. It is drawn before the handles, so its number doesn't follow the drawing order.
    auto& target = d.area(flip.target, flip.target + size, kTargetFill, kDragger.x);
    d.point(target, 3);
    d.whole(d.picture("flip.png", {32, 16}, flip.source));
    d.point(d.dot(flip.sourceEnd), 1);
    d.point(d.picture("image/flip-zombie.png", {36, 36}, flip.button), 2);
}

}  // namespace

Vec2 sectorPoint(const LaserTankRecord& tank, int edge) {
    // Angle 0 puts the point 30 along x from the tank, and 90 puts it 30 along y. Any edge other
    // than 1 reads angle2.
    const float angle = (edge == 1 ? tank.angle1 : tank.angle2) / kDegrees;
    return tank.position + Vec2{std::cos(angle), std::sin(angle)} * kSectorRadius;
}

Vec2 pieceAnchor(const Piece& piece) {
    // EndPoints also serves the snake holes, so the kind is tested too. A sliding door is held by
    // the middle of its bar, where drawSlidingDoor puts it; the others are held by their first
    // point.
    if (const auto* door = std::get_if<EndPoints>(&piece.record); door && piece.kind == K::slidingDoor)
        return (door->first + door->second) * 0.5f;
    return piecePoints(piece).front();
}

// Adds to `into` without clearing it, so a caller that redraws must empty the group first.
void drawPiece(Group& into, const Piece& piece, const PartHook& hook) {
    Drawer d(into, hook);
    std::visit(
        [&](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            // if constexpr drops the branches of other record types at compile time, so each may
            // use members that only its own type has. A record type without a branch here would
            // compile and draw nothing.
            if constexpr (std::is_same_v<R, Placement>) drawPlacement(d, piece.kind, r);
            if constexpr (std::is_same_v<R, ZombieRecord>) drawZombie(d, r);
            if constexpr (std::is_same_v<R, EndPoints>) {
                if (piece.kind == K::slidingDoor) {
                    drawSlidingDoor(d, r);
                } else {
                    d.line({r.first, r.second}, Color::rgb255(60, 130, 40), 4);
                    d.whole(d.picture("image/snake/hole_1.png", {28, 28}, r.first));
                    d.point(d.picture("image/snake/hole_1.png", {28, 28}, r.second), 1);
                }
            }
            if constexpr (std::is_same_v<R, RopeRecord>) {
                d.line({r.head, r.tail}, Color::rgb255(120, 80, 40), 3);
                d.whole(d.picture("chainBase.png", {16, 16}, r.head));
                d.point(d.picture("chainBase.png", {16, 16}, r.tail), 1);
            }
            if constexpr (std::is_same_v<R, TntRecord>) drawTnt(d, r);
            if constexpr (std::is_same_v<R, PathRecord>) drawPath(d, r);
            if constexpr (std::is_same_v<R, BossRecord>) drawBoss(d, r);
            if constexpr (std::is_same_v<R, PendulumRecord>) {
                d.line({r.base.position, r.face.position}, Color::rgb255(230, 225, 200), 4);
                d.whole(d.picture("image/uperbones.png", {62, 20}, r.base.position));
                // The face is point 1, the part whose double tap opens the force picker in
                // tapPart.
                d.point(d.picture("image/face.png", {29, 46}, r.face.position), 1);
            }
            if constexpr (std::is_same_v<R, LiftDoorRecord>) drawLiftDoor(d, r);
            if constexpr (std::is_same_v<R, LaserTankRecord>) drawLaserTank(d, r);
            if constexpr (std::is_same_v<R, FlipRecord>) drawFlip(d, r);
        },
        piece.record);
}

}  // namespace gw
