#include "core/game.h"
#include "editor/editor.h"
#include "editor/palette.h"
#include "editor/scene_kit.h"
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gw {

using namespace engine;
using namespace editor_kit;
using namespace std::chrono_literals;

namespace {

constexpr float kRingMargin = 150;
constexpr float kGuideReach = 10;  // a guide's release takes pieces strictly nearer than this
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// The launcher stands left of the world's middle, between these heights.
constexpr float kMarkerLeftmost = -350, kMarkerHighest = 40, kMarkerLowest = 90;

using Role = PartId::Role;

Vec2 rotatedAbout(Vec2 point, Vec2 centre, float degrees) {
    const float a = degrees / kDegrees;
    const Vec2 d = point - centre;
    return centre + Vec2{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

}  // namespace

void CreateLevel::hookPart(DisplayObject& part, std::size_t index, PartId id) {
    part.onTouch = [this, index, id](TouchEvent& e) {
        if (e.phase != TouchPhase::Began) return true;
        removeRing();
        const Vec2 at = worldPoint(e.position);
        const Piece& piece = editor_.document.pieces[index];
        Vec2 held = pieceAnchor(piece);
        if (id.role == Role::point) held = piecePoints(piece).at(id.index);
        if (id.role == Role::angle) held = sectorPoint(std::get<LaserTankRecord>(piece.record), id.index);
        drag_ = Drag{Drag::What::piece, index, id, at - held, {}};
        if (id.role == Role::whole && paletteRowOf(piece).handling == Handling::ring) showDottedCircle(index);
        e.setFocus(catcher_.get());
        return true;
    };
    part.onTap = [this, index, id](const TapEvent& e) { return tapPart(index, id, e.numTaps); };
}

bool CreateLevel::follow(TouchEvent& e) {
    if (!drag_) return true;
    if (e.phase == TouchPhase::Moved) {
        movePart(worldPoint(e.position));
    } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
        e.setFocus(nullptr);
        release();
    }
    return true;
}

void CreateLevel::movePart(Vec2 at) {
    Drag& d = *drag_;
    const Vec2 to = at - d.grab;
    switch (d.what) {
        case Drag::What::marker:
            marker_->setPosition(
                {std::max(to.x, kMarkerLeftmost), std::clamp(to.y, kMarkerHighest, kMarkerLowest)});
            editor_.document.arrow.position = marker_->position();
            return;
        case Drag::What::verticalGuide:
            guideHandles_[0]->setX(to.x);
            guideLines_[0]->setX(to.x);
            return;
        case Drag::What::horizontalGuide:
            guideHandles_[1]->setY(to.y);
            guideLines_[1]->setY(to.y);
            return;
        case Drag::What::ring: {
            const Vec2 centre = pieceAnchor(editor_.document.pieces[ringPiece_]);
            // Directions straight from the arc tangent: the step that crosses the line left of the
            // centre counts a whole turn the other way, which the picture does not show.
            const float turn = angleBetween(centre, at) - angleBetween(centre, d.last);
            d.last = at;
            ring_->setRotation(ring_->rotation() + turn);
            turnPiece(ringPiece_, turn);
            return;
        }
        case Drag::What::piece: break;
    }
    Piece& piece = editor_.document.pieces[d.piece];
    switch (d.part.role) {
        case Role::whole: {
            Vec2 anchor = to;
            if (snapsToGrid(piece)) anchor = {snapDown(anchor.x), snapDown(anchor.y)};
            if (paletteRowOf(piece).handling == Handling::parts) {
                setPiecePoint(piece, 0, anchor);
                relineFromFirst(piece);
            } else {
                movePiece(piece, anchor - pieceAnchor(piece));
            }
            if (dotted_) dotted_->setPosition(anchor);
            break;
        }
        case Role::point:
            setPiecePoint(piece, d.part.index, to);
            followPoint(piece, d.part.index);
            break;
        case Role::angle: {
            auto& tank = std::get<LaserTankRecord>(piece.record);
            (d.part.index == 1 ? tank.angle1 : tank.angle2) = angleBetween(tank.position, to);
            break;
        }
        case Role::arrow: return;
    }
    drawOne(d.piece);
}

// What a point's move brings with it: a pendulum hangs straight below its face's bar, and a
// moving path shows the length of the side that leaves the point.
void CreateLevel::followPoint(Piece& piece, std::size_t index) {
    if (auto* pendulum = std::get_if<PendulumRecord>(&piece.record); pendulum && index == 1)
        pendulum->base.position.x = pendulum->face.position.x;
    if (auto* path = std::get_if<PathRecord>(&piece.record)) {
        const auto& c = path->corners;
        auto side = [&](std::size_t from) {
            return std::to_string(static_cast<int>((c[(from + 1) % c.size()] - c[from]).length()));
        };
        if (!sideLength_) sideLength_ = label(view(), "", {40, 60}, 16, kBlack);
        sideLength_->setText(side(index));
        // Point 2 also ends the side from the first point, shown below.
        if (index == 1) {
            if (!firstSideLength_) firstSideLength_ = label(view(), "", {40, 80}, 16, kBlack);
            firstSideLength_->setText(side(0));
        }
    }
}

void CreateLevel::release() {
    const Drag d = *drag_;
    drag_.reset();
    for (auto* length : {&sideLength_, &firstSideLength_}) {
        if (*length) (*length)->removeSelf();
        *length = {};
    }
    if (dotted_) dotted_->removeSelf();
    dotted_ = {};
    switch (d.what) {
        case Drag::What::verticalGuide: return snapToGuide(true);
        case Drag::What::horizontalGuide: return snapToGuide(false);
        case Drag::What::ring: return removeRing();
        case Drag::What::marker: return;
        case Drag::What::piece: break;
    }
    auto& document = editor_.document;
    Piece& piece = document.pieces[d.piece];
    if (d.part.role == Role::whole) piece.released = true;
    if (auto* flip = std::get_if<FlipRecord>(&piece.record); flip && d.part == PartId{Role::point, 1}) {
        flip->target = flip->source + kFlipTarget;
        drawOne(d.piece);
    }
    if (d.part.role != Role::whole || paletteRowOf(piece).handling != Handling::ring) return;
    // A wall-like piece comes to the front and shows the ring that turns it.
    document.bringToFront(d.piece);
    drawAll();
    showRing(document.pieces.size() - 1);
}

void CreateLevel::showRing(std::size_t index) {
    removeRing();
    const Rect bounds = views_.at(index)->localBounds();
    // The whole ring takes touches, the piece inside it too: its next touch turns, or only clears
    // the ring, and the one after moves the piece.
    auto& ring = pieces_->add<Image>("arrowTransCircle.png",
                                     Vec2{bounds.width + kRingMargin, bounds.height + kRingMargin});
    ring.setPosition(pieceAnchor(editor_.document.pieces[index]));
    ring_ = ring;
    ringPiece_ = index;
    ring.onTouch = [this](TouchEvent& e) {
        if (e.phase != TouchPhase::Began) return true;
        ring_->toFront();
        drag_ = Drag{Drag::What::ring, 0, {}, {}, worldPoint(e.position)};
        e.setFocus(catcher_.get());
        return true;
    };
}

void CreateLevel::showDottedCircle(std::size_t index) {
    const Rect bounds = views_.at(index)->localBounds();
    auto& circle = pieces_->add<Image>("dottedcircle.png",
                                       Vec2{bounds.width + kRingMargin, bounds.height + kRingMargin});
    circle.setPosition(pieceAnchor(editor_.document.pieces[index]));
    circle.setRotation(5);
    circle.every(10ms, [&circle] { circle.setRotation(circle.rotation() + 5); });
    dotted_ = circle;
}

void CreateLevel::removeRing() {
    if (ring_) ring_->removeSelf();
    ring_ = {};
}

void CreateLevel::turnPiece(std::size_t index, float degrees) {
    Piece& piece = editor_.document.pieces[index];
    if (auto* placement = std::get_if<Placement>(&piece.record)) {
        placement->rotation += degrees;
    } else if (auto* door = std::get_if<EndPoints>(&piece.record)) {
        const Vec2 centre = pieceAnchor(piece);
        door->first = rotatedAbout(door->first, centre, degrees);
        door->second = rotatedAbout(door->second, centre, degrees);
    }
    drawOne(index);
}

// Pieces within reach of the released guide take its line. A turnable one that the designer has
// already dragged also stands along it; one rebuilt from a file and never moved keeps its turn.
void CreateLevel::snapToGuide(bool vertical) {
    const float line = vertical ? guideHandles_[0]->x() : guideHandles_[1]->y();
    const float turn = vertical ? 0.f : 90.f;
    for (Piece& piece : editor_.document.pieces) {
        const Vec2 anchor = pieceAnchor(piece);
        const float off = (vertical ? anchor.x : anchor.y) - line;
        if (std::abs(off) >= kGuideReach) continue;
        movePiece(piece, vertical ? Vec2{-off, 0} : Vec2{0, -off});
        if (!piece.released || paletteRowOf(piece).handling != Handling::ring) continue;
        if (auto* placement = std::get_if<Placement>(&piece.record)) {
            placement->rotation = turn;
        } else if (auto* door = std::get_if<EndPoints>(&piece.record)) {
            // A sliding door's turn is that of its posts' line, a quarter turn from upright.
            const float by = turn - (angleBetween(door->first, door->second) - 90);
            const Vec2 centre = pieceAnchor(piece);
            door->first = rotatedAbout(door->first, centre, by);
            door->second = rotatedAbout(door->second, centre, by);
        }
    }
    drawAll();
}

}  // namespace gw
