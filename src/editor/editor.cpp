#include "editor/editor.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "editor/overlays.h"
#include "editor/palette.h"
#include "engine/base/log.h"
#include "engine/display/text.h"
#include "engine/display/transitions.h"
#include "engine/physics/physics_world.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/files.h"
#include "engine/widgets/button.h"
#include "engine/widgets/picker_wheel.h"

#include <cmath>
#include <numbers>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Vec2 kScreen{480, 320};
constexpr Vec2 kBackground{960, 640};
constexpr float kRingMargin = 150;
constexpr float kGuideReach = 10;  // a guide's release takes pieces strictly nearer than this
constexpr auto kPanelSlide = 600ms;
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// The launcher stands left of the world's middle, between these heights.
constexpr float kMarkerLeftmost = -350, kMarkerHighest = 40, kMarkerLowest = 90;

// The panel's samples: a grid in palette order, each scaled to fit its cell.
constexpr int kColumns = 8;
constexpr Vec2 kCell{57, 46};
constexpr float kFirstRow = 62;
constexpr Vec2 kSampleBox{46, 28};

using Role = PartId::Role;

Image& pictureAt(Group& parent, std::string file, Vec2 centre, Vec2 size) {
    auto& image = parent.add<Image>(std::move(file));
    image.setSize(size);
    image.setPosition(centre);
    return image;
}

Text& label(Group& parent, std::string words, Vec2 centre, float size, Color colour = kWhite) {
    auto& text =
        parent.add<Text>(std::move(words), TextStyle{std::string(fontName), size, TextAlign::Center});
    text.setFillColor(colour);
    text.setPosition(centre);
    return text;
}

float directionOf(Vec2 from, Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kDegrees;
}

Vec2 rotatedAbout(Vec2 point, Vec2 centre, float degrees) {
    const float a = degrees / kDegrees;
    const Vec2 d = point - centre;
    return centre + Vec2{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

}  // namespace

Expected<std::vector<std::string>, std::string> Editor::load(int number) {
    std::string name = shippedLevelName(number);
    auto path = game.runtime.directories().findResource(name);
    if (!path) return unexpected(name + ": no such level");
    auto text = readFile(*path);
    if (!text) return unexpected(name + ": " + text.error().message);
    auto file = LevelFile::parse(*text, name);
    if (!file) return unexpected(file.error());
    RebuiltLevel rebuilt = rebuildDocument(*file, *text);
    document = std::move(rebuilt.document);
    level = number;
    return std::move(rebuilt.dropped);
}

Expected<WrittenLevel, std::string> Editor::write() {
    return saveLevel(document, game.runtime.directories().documents, fileName());
}

void CreateLevel::create(const SceneEvent&) {
    buildWorld();
    pictureAt(view(), "header.png", {kScreen.x / 2, 20}, {463, 40});
    pictureAt(view(), "images/floor.png", {kScreen.x / 2, kScreen.y - 25}, {480, 50});
    catcher_ = view().add<Group>();
    catcher_->onTouch = [this](TouchEvent& e) { return follow(e); };
    buildPalette();
    buildButtons();
    drawAll();
}

void CreateLevel::show(Phase phase, const SceneEvent&) {
    // The pieces are the editor's pictures: nothing in the world moves on its own.
    if (phase == Phase::Did) editor_.game.runtime.physics().pause();
}

void CreateLevel::overlayEnded(const OverlayEvent&) {
    drawAll();
}

// The world scaled by the zoom, its bottom on the screen's, panned sideways by a drag.
void CreateLevel::buildWorld() {
    const LevelSettings& settings = editor_.document.settings;
    auto& world = view().add<Group>();
    pictureAt(world, "bg1.png", {0, 0}, kBackground);
    world.setScale(settings.zoom);
    world.setPosition({settings.pan, kScreen.y - kBackground.y / 2 * settings.zoom});
    world_ = world;
    pieces_ = world.add<Group>();
    buildMarker();
    buildGuides();
    world.onTouch = [this](TouchEvent& e) {
        Group& w = *world_;
        float zoom = editor_.document.settings.zoom;
        if (e.phase == TouchPhase::Began) {
            removeRing();
            grab_ = e.position.x - w.position().x;
            e.setFocus(&w);
        } else if (e.phase == TouchPhase::Moved) {
            float x = e.position.x - grab_;
            if (x > 0 && x < kScreen.x * zoom) {
                w.setPosition({x, w.position().y});
                editor_.document.settings.pan = x;
            }
        } else {
            e.setFocus(nullptr);
        }
        return true;
    };
}

// The launcher's place: dragged like a piece, kept left of the world's middle and between its
// two heights, never turned.
void CreateLevel::buildMarker() {
    marker_ = world_->add<Image>("weapon/top-point.png", Vec2{29, 30});
    marker_->setPosition(editor_.document.arrow.position);
    marker_->onTouch = [this](TouchEvent& e) {
        if (e.phase != TouchPhase::Began) return true;
        removeRing();
        drag_ = Drag{Drag::What::marker, 0, {}, worldPoint(e.position) - marker_->position(), {}};
        e.setFocus(catcher_.get());
        return true;
    };
}

// Two guides, each dragged by its handle: at its release every piece within reach lines up on it.
void CreateLevel::buildGuides() {
    constexpr Color kGuide = Color::rgb255(40, 110, 240);
    const std::pair<Vec2, Vec2> lines[2] = {{{0, -320}, {0, 320}}, {{-480, 50}, {480, 50}}};
    const Vec2 handles[2] = {{0, 230}, {0, 40}};
    for (int i = 0; i < 2; ++i) {
        auto& line = world_->add<Line>(lines[i].first, lines[i].second);
        line.setStrokeColor(kGuide);
        line.setStrokeWidth(2);
        guideLines_[i] = line;
        auto& handle = world_->add<Rectangle>(20.f, 20.f);
        handle.setFillColor(kGuide);
        handle.setPosition(handles[i]);
        guideHandles_[i] = handle;
        const auto what = i == 0 ? Drag::What::verticalGuide : Drag::What::horizontalGuide;
        handle.onTouch = [this, what, &handle](TouchEvent& e) {
            if (e.phase != TouchPhase::Began) return true;
            removeRing();
            drag_ = Drag{what, 0, {}, worldPoint(e.position) - handle.position(), {}};
            e.setFocus(catcher_.get());
            return true;
        };
    }
}

// The panel of samples, slid off to the left but for its button.
void CreateLevel::buildPalette() {
    auto& panel = view().add<Group>();
    panel_ = panel;
    auto& backdrop = panel.add<Rectangle>(kScreen.x, kScreen.y);
    backdrop.setFillColor(Color::rgb255(0, 0, 0, 150));
    backdrop.setPosition(kScreen * 0.5f);
    backdrop.onTouch = [](TouchEvent&) { return true; };
    backdrop.onTap = [](const TapEvent&) { return true; };

    const auto rows = paletteRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Vec2 cell{kCell.x * (static_cast<float>(i % kColumns) + 0.5f),
                        kFirstRow + kCell.y * static_cast<float>(i / kColumns)};
        auto& sample = panel.add<Group>();
        auto& look = sample.add<Group>();
        drawPiece(look, newPalettePiece(rows[i], {0, 0}), {});
        // The whole cell takes the touch, however thin the sample.
        auto& cellArea = panel.add<Rectangle>(kCell.x, kCell.y);
        cellArea.setAlpha(0);
        cellArea.setHitTestableWhenTransparent(true);
        cellArea.setPosition(cell);
        cellArea.onTouch = [this, i](TouchEvent& e) {
            if (e.phase == TouchPhase::Began) spawn(i, e);
            return true;
        };
        cellArea.onTap = [](const TapEvent&) { return true; };
        const Rect bounds = look.localBounds();
        const float scale = std::min(
            {1.f, kSampleBox.x / std::max(bounds.width, 1.f), kSampleBox.y / std::max(bounds.height, 1.f)});
        look.setScale(scale);
        look.setPosition(Vec2{-(bounds.x + bounds.width / 2), -(bounds.y + bounds.height / 2)} * scale);
        sample.setPosition(cell + Vec2{0, -6});
        label(panel, std::string(rows[i].label), cell + Vec2{0, 15}, 8);
    }

    auto& button = pictureAt(panel, "images/back.png", {kScreen.x, kScreen.y / 2}, {50, 52});
    panelButton_ = button;
    button.onTouch = [this](TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) togglePalette();
        return true;
    };
    panel.setX(-kScreen.x);
    panelOpen_ = false;
}

void CreateLevel::togglePalette() {
    const bool opening = !panelOpen_;
    if (opening) panel_->toFront();
    panel_->transition({.x = opening ? 0.f : -kScreen.x, .alpha = 1.f, .time = kPanelSlide})
        .then([this, opening] { panelOpen_ = opening; });
    panelButton_->transition({.rotation = opening ? -180.f : 0.f, .time = kPanelSlide});
}

void CreateLevel::buildButtons() {
    struct Row {
        const char* label;
        Vec2 size, centre;
        std::function<void()> action;
    };
    const Row rows[] = {
        {"Play", {35, 20}, {kScreen.x - 22, kScreen.y - 14}, [this] { play(); }},
        {"Menu",
         {35, 20},
         {22, kScreen.y - 14},
         [this] { scenes().gotoScene("menu", {.effect = Effect::Fade, .time = 400ms}); }},
        {"select Atmpts",
         {80, 20},
         {kScreen.x - 44, 14},
         [this] { scenes().showOverlay(kShotsOverlay, {.isModal = true, .effect = Effect::Fade}); }},
        // Choosing several pieces to move together is not offered: this button and the two of the
        // selection move nothing.
        {"Select Multiple", {75, 20}, {kScreen.x / 2 - 60, kScreen.y - 14}, [] {}},
        {"Select Done", {60, 20}, {kScreen.x / 2 + 30, kScreen.y - 14}, [] {}},
        {"Done", {35, 20}, {kScreen.x / 2 + 85, kScreen.y - 14}, [] {}},
    };
    for (const Row& row : rows) {
        ButtonStyle look;
        look.id = row.label;
        look.label = row.label;
        look.font = std::string(fontName);
        look.fontSize = 10;
        look.size = row.size;
        look.cornerRadius = 4;
        look.onRelease = [action = row.action](const ButtonEvent&) { action(); };
        view().add<Button>(look).setPosition(row.centre);
    }
}

Vec2 CreateLevel::worldPoint(Vec2 stagePoint) const {
    return pieces_->contentToLocal(stagePoint);
}

void CreateLevel::drawAll() {
    removeRing();
    pieces_->removeAll();
    views_.clear();
    for (std::size_t i = 0; i < editor_.document.pieces.size(); ++i) {
        views_.emplace_back(pieces_->add<Group>());
        drawOne(i);
    }
    marker_->setPosition(editor_.document.arrow.position);
}

void CreateLevel::drawOne(std::size_t index) {
    Group& view = *views_.at(index);
    view.removeAll();
    drawPiece(view, editor_.document.pieces[index],
              [this, index](DisplayObject& part, PartId id) { hookPart(part, index, id); });
}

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

// A new piece of the sample's kind under the finger, which goes on dragging it.
void CreateLevel::spawn(std::size_t row, const TouchEvent& e) {
    removeRing();
    auto& pieces = editor_.document.pieces;
    pieces.push_back(newPalettePiece(paletteRows()[row], worldPoint(e.position)));
    views_.emplace_back(pieces_->add<Group>());
    drawOne(pieces.size() - 1);
    drag_ = Drag{Drag::What::piece, pieces.size() - 1, {}, {0, 0}, {}};
    e.setFocus(catcher_.get());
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
            const float turn = directionOf(centre, at) - directionOf(centre, d.last);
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
            (d.part.index == 1 ? tank.angle1 : tank.angle2) = directionOf(tank.position, to);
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
            const float by = turn - (directionOf(door->first, door->second) - 90);
            const Vec2 centre = pieceAnchor(piece);
            door->first = rotatedAbout(door->first, centre, by);
            door->second = rotatedAbout(door->second, centre, by);
        }
    }
    drawAll();
}

bool CreateLevel::tapPart(std::size_t index, PartId id, int taps) {
    auto& pieces = editor_.document.pieces;
    if (index >= pieces.size()) return true;
    Piece& piece = pieces[index];
    if (id.role == Role::arrow) {
        if (auto* lift = std::get_if<LiftDoorRecord>(&piece.record))
            lift->door.swing = lift->door.swing == Swing::right ? Swing::left : Swing::right;
        if (auto* tank = std::get_if<LaserTankRecord>(&piece.record))
            tank->direction = tank->direction == Facing::right ? Facing::left : Facing::right;
        drawOne(index);
        return true;
    }
    const TapAction action = paletteRowOf(piece).tap;
    const bool body = id.role == Role::whole;
    auto remove = [&] {
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index));
        drawAll();
    };
    switch (action) {
        case TapAction::none: return true;
        case TapAction::remove:
            if (taps == 2) remove();
            return true;
        case TapAction::turn90:
            if (taps == 2) {
                remove();
                return true;
            }
            std::get<Placement>(piece.record).rotation += 90;
            break;
        case TapAction::turn10:
            if (taps != 1) return true;
            std::get<Placement>(piece.record).rotation += 10;
            break;
        case TapAction::mirror: {
            if (taps != 2) return true;
            auto& pipe = std::get<Placement>(piece.record);
            const std::string* factor = pipe.extra.find("scaleFactor");
            const bool mirrored = factor && factor->starts_with('-');
            std::erase_if(pipe.extra.entries, [](const auto& entry) { return entry.first == "scaleFactor"; });
            pipe.extra.entries.emplace_back("scaleFactor", mirrored ? "1" : "-1");
            break;
        }
        case TapAction::turnDoor: {
            if (taps != 2 || !body) return true;
            auto& door = std::get<LiftDoorRecord>(piece.record).door;
            door.rotation = std::fmod(door.rotation, 360.f) + 90;
            break;
        }
        case TapAction::addCake: {
            if (taps != 2 || !body) return true;
            auto& boss = std::get<BossRecord>(piece.record);
            if (boss.cakes.size() < kMostCakes) boss.cakes.push_back(boss.corners.front() + Vec2{0, -30});
            break;
        }
        case TapAction::bonus:
            if (taps == 2)
                scenes().showOverlay(kFortuneOverlay,
                                     {.isModal = true, .effect = Effect::Fade, .params = index});
            return true;
        case TapAction::riders:
            if (taps == 2 && body)
                scenes().showOverlay(kRidersOverlay,
                                     {.isModal = true, .effect = Effect::Fade, .params = index});
            return true;
        case TapAction::swingForce:
            if (taps == 2 && id.role == Role::point) openForcePicker(index);
            return true;
    }
    drawOne(index);
    return true;
}

// The pendulum's force and damping, chosen on a wheel and kept with "Done".
void CreateLevel::openForcePicker(std::size_t index) {
    if (picker_) picker_->removeSelf();
    static const std::vector<std::string> kForces{"100", "150", "200", "250", "300",
                                                  "350", "400", "450", "500"};
    static const std::vector<std::string> kDampings{"0.05", "0.1", "0.2", "0.4", "0.6", "0.8",
                                                    "1.0",  "1.2", "1.4", "1.6", "1.8", "2.0"};
    auto& group = view().add<Group>();
    picker_ = group;
    auto& shade = group.add<Rectangle>(kScreen.x, kScreen.y);
    shade.setFillColor(Color::rgb255(0, 0, 0, 120));
    shade.setPosition(kScreen * 0.5f);
    shade.onTouch = [](TouchEvent&) { return true; };
    shade.onTap = [](const TapEvent&) { return true; };
    label(group, "Force", {190, 62}, 12);
    label(group, "Damping", {290, 62}, 12);
    auto& wheel = group.add<PickerWheel>(PickerWheelStyle{.columns = {{kForces, 3, 100}, {kDampings, 0, 100}},
                                                          .font = std::string(fontName),
                                                          .fontSize = 14,
                                                          .rowHeight = 26});
    wheel.setPosition({140, 75});
    ButtonStyle done;
    done.id = "Done";
    done.label = "Done";
    done.font = std::string(fontName);
    done.fontSize = 12;
    done.size = {50, 30};
    done.onRelease = [this, index, &wheel](const ButtonEvent&) {
        const auto values = wheel.values();
        auto& pieces = editor_.document.pieces;
        if (index < pieces.size()) {
            if (auto* pendulum = std::get_if<PendulumRecord>(&pieces[index].record))
                chooseSwing(*pendulum, values.at(0).text, values.at(1).text);
        }
        picker_->removeSelf();
        picker_ = {};
    };
    group.add<Button>(done).setPosition({50, 40});
}

void CreateLevel::play() {
    auto written = editor_.write();
    if (!written) {
        log("editor: {}", written.error());
        showAlert(editor_.game, "Not written", {written.error()});
        return;
    }
    if (!editor_.playFile) return;
    auto file = editor_.game.runtime.directories().documents / editor_.fileName();
    editor_.game.runtime.scheduler().after(
        1000ms, [this, file] { editor_.playFile(file); }, lifetime());
}

void registerEditorScenes(SceneManager& scenes, Editor& editor) {
    scenes.add("createLevel", [&editor] { return std::make_unique<CreateLevel>(editor); });
    registerEditorOverlays(scenes, editor);
}

void addEditorOpeners(Openers& openers, Editor& editor) {
    openers.add("createLevel", [&editor]() -> Refusal {
        editor.game.runtime.scenes().gotoScene("createLevel");
        return std::nullopt;
    });
}

}  // namespace gw
