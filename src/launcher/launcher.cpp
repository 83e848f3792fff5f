/*
 * Builds a launcher from its pictures and moves them as the player aims. The constructor picks one
 * of three geometries by the record's rotation and notes where the holder rests. While a finger
 * pulls, follow() moves holder and saw, then turns and stretches both rubbers to meet the holder.
 * backToRest() and restForShot() undo the pull in two different ways, and spawnPoint() reads the
 * resulting place for the shot. Most pictures are anchored at their top centre, so positions and
 * offsets mostly mean that point and not the middle.
 */
#include "launcher/launcher.h"

#include "engine/base/math.h"
#include "engine/display/shapes.h"
#include "engine/display/transitions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace gw {

using engine::Vec2;
using namespace std::chrono_literals;

namespace {

// One layout's geometry, offsets from the launcher record's point ("big" for the big saw).
struct Layout {
    Vec2 holder;                             // top centre of the holder at rest
    Vec2 lowerBase, lowerBaseBig;            // bottom base, rubber, chain base and clamp
    Vec2 sawPicture, sawPictureBig;          // top centre of the saw picture at rest
    Vec2 aimBox;                             // half width and half height around the rest point
    Vec2 holderToFinger, holderToFingerBig;  // holder minus finger while aiming
    Vec2 sawToFinger, sawToFingerBig;        // saw picture minus finger
    bool bigSawOnHolder;                     // the big saw's picture follows the holder itself
    Vec2 attachment, attachmentBig;          // lower attachment point minus holder
};

// Indexed by launcherLayout(): rotation 0 first, then -15, then -30. A change of order here must
// be made there too.
constexpr std::array<Layout, 3> kLayouts{{
    {{20, 36},
     {20, 122},
     {20, 122},
     {20, 46},
     {23, 39},
     {100, 70},
     {0, 0},
     {0, 0},
     {0, 10},
     {0, 10},
     false,
     {0, 50},
     {0, 50}},
    {{26.88f, 26.34f},
     {47.05f, 98.82f},
     {44.65f, 98.82f},
     {28.88f, 36.34f},
     {31.88f, 29.34f},
     {85, 80},
     {4.41f, 2.55f},
     {3.12f, 1.80f},
     {3.90f, 12.51f},
     {5.84f, 12.51f},
     false,
     {8.17f, 42.49f},
     {5.77f, 42.49f}},
    {{34.85f, 23.86f},
     {74.10f, 91.45f},
     {74.55f, 97.57f},
     {40.10f, 31.57f},
     {41.55f, 24.57f},
     {65, 105},
     {-11.12f, -25.30f},
     {-7.85f, -17.86f},
     {-9.81f, -17.30f},
     {0, 0},
     true,
     {7.71f, 33.59f},
     {7.71f, 23.71f}},
}};

constexpr Vec2 kUpperBase{20, 0};
constexpr Vec2 kTopRubber{21, 0};
constexpr float kRubberLength = 36;  // a rubber at scale 1 spans this far
constexpr float kHolderHeight = 50, kBigSawHeight = 45;

// One size per tunnel, 1 to 4, for the upper and the lower clamp alike.
constexpr std::array<Vec2, 4> kClampSizes{{{29, 30}, {36, 27}, {35, 32}, {38, 30}}};

constexpr Vec2 kTopCentre{0.5f, 0}, kBottomCentre{0.5f, 1};

// The dots that show the first players where to pull, in world points.
struct GuideDot {
    Vec2 at;
    float radius;
};
constexpr std::array<float, 5> kDotRadii{4, 6, 4, 4, 6};
constexpr std::array<Vec2, 5> kLevel1Dots{{{-359.42f, 133.73f},
                                           {-335.01f, 127.21f},
                                           {-309.80f, 121.57f},
                                           {-283.80f, 116.81f},
                                           {-257.00f, 112.93f}}};
constexpr std::array<Vec2, 10> kLevel2Dots{{{-359.47f, 47.03f},
                                            {-335.27f, 37.47f},
                                            {-310.34f, 28.79f},
                                            {-284.70f, 21.00f},
                                            {-258.33f, 14.08f},
                                            {-359.43f, 42.28f},
                                            {-335.16f, 40.17f},
                                            {-309.97f, 38.94f},
                                            {-283.86f, 38.59f},
                                            {-256.83f, 39.12f}}};
constexpr std::array<Vec2, 5> kLevel25Dots{
    {{-359.17f, 20.50f}, {-335.42f, 9.76f}, {-310.99f, -0.10f}, {-285.87f, -9.07f}, {-260.06f, -17.16f}}};

std::span<const Vec2> guideDotsOf(int level) {
    switch (level) {
        case 1: return kLevel1Dots;
        case 2: return kLevel2Dots;
        case 25: return kLevel25Dots;
        default: return {};
    }
}

}  // namespace

// Exact comparison: a record at -14.9 or 15 gets the upright geometry, though its pictures are
// still turned by the record's own rotation.
int launcherLayout(float rotation) {
    if (rotation == -15) return 1;
    if (rotation == -30) return 2;
    return 0;
}

Launcher::Launcher(engine::DisplayContext& context, const LauncherPlan& plan)
    : Group(context), plan_(plan), layout_(launcherLayout(plan.record.rotation)) {
    const Layout& l = kLayouts[static_cast<std::size_t>(layout_)];
    const Vec2 origin = plan.record.position;
    const float turn = plan.record.rotation;
    const std::string folder = fmt::format("weapon/{}/", sawKindName(plan.kind));
    // Bounds both the index into kClampSizes and the number in the file names: tunnel 0 becomes 1,
    // and 9 becomes 4.
    const int tunnel = std::clamp(plan.tunnel, 1, 4);
    const Vec2 clampSize = kClampSizes[static_cast<std::size_t>(tunnel - 1)];
    const Vec2 lowerBase = origin + (big() ? l.lowerBaseBig : l.lowerBase);
    const Vec2 chainSize{plan.kind == SawKind::spike ? 26.f : 9.f, 16};

    // Parts are drawn in the order they are added, so moving a call also changes what covers what.
    auto part = [&](std::string picture, Vec2 size, Vec2 at, Vec2 anchor = {0.5f, 0.5f}) -> engine::Image& {
        auto& image = add<engine::Image>(std::move(picture), size);
        image.setAnchor(anchor);
        image.setPosition(at);
        image.setRotation(turn);
        return image;
    };
    // Back to front.
    upperClamp_ = &part(fmt::format("image/themes/uper_clamp{}.png", tunnel), clampSize, origin + kUpperBase);
    topRubber_ = &part(folder + "rope.png", {12, 41}, origin + kTopRubber, kTopCentre);
    baseTop_ = &part(folder + "base_box.png", {19, 19}, origin + kUpperBase);
    chainBaseTop_ = &part(folder + "base_point.png", chainSize, origin + kUpperBase, kTopCentre);
    bottomRubber_ = &part(folder + "rope.png", {12, 41}, lowerBase, kBottomCentre);
    bottomClamp_ = &part(fmt::format("image/themes/down_clamp{}.png", tunnel), clampSize, lowerBase);
    baseBottom_ = &part(folder + "base_box.png", {19, 19}, lowerBase);
    // The lower half uses the upper half's pictures, flipped top to bottom.
    baseBottom_->setScale(1, -1);
    chainBaseBottom_ = &part(folder + "base_point.png", chainSize, lowerBase, kTopCentre);
    chainBaseBottom_->setScale(1, -1);
    holder_ =
        &part(folder + "holder.png", {big() ? 24.f : 34.f, kHolderHeight}, origin + l.holder, kTopCentre);
    saw_ = &part(folder + "saw.png", big() ? Vec2{kBigSawHeight, kBigSawHeight} : Vec2{30, 30},
                 origin + (big() ? l.sawPictureBig : l.sawPicture), kTopCentre);
    if (big()) holder_->toFront();  // the holder lies over the big saw
    if (plan.kind == SawKind::bigSaw || plan.kind == SawKind::spike) {
        // Made invisible, not left out, so the clamp pointers are set for every kind.
        upperClamp_->setAlpha(0);
        bottomClamp_->setAlpha(0);
    }
    // The anchor for all later movement: follow() measures its box from here and both rest methods
    // return here.
    rest_ = holder_->position();

    const auto dots = guideDotsOf(plan.level);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // The radii repeat after five, so the ten dots of level 2 use the row twice, once for each
        // line of dots.
        add<engine::Circle>(kDotRadii[i % kDotRadii.size()]).setPosition(dots[i]);
        ++guideDots_;
    }

    auto& area = add<engine::Rectangle>(150.f, 200.f);
    area.setAlpha(0);
    // Needed because the area has alpha 0 and is meant to take touches without being seen.
    area.setHitTestableWhenTransparent(true);
    // rest_ is the holder's top centre; half its height, 25, puts the area's middle on the
    // holder's middle.
    area.setPosition({rest_.x, rest_.y + kHolderHeight / 2});
    touchArea_ = &area;
}

// The reverse of follow(): in the second layout an ordinary holder at (100, 100) gives the finger
// (95.59, 97.45), and following that finger, while it is inside the box, puts the holder back at
// (100, 100).
Vec2 Launcher::fingerFor(Vec2 holderAt) const {
    const Layout& l = kLayouts[static_cast<std::size_t>(layout_)];
    return holderAt - (big() ? l.holderToFingerBig : l.holderToFinger);
}

// Each axis is judged on its own. In the upright layout, a finger 120 left of the rest point and
// 30 below it moves the parts in y only; x keeps its last value, because 120 is not under 100. The
// holder thus slides along the edge of the box and does not stop dead. The holder is placed first,
// since the big saw, the angles and the lengths are all taken from it.
void Launcher::follow(Vec2 finger) {
    const Layout& l = kLayouts[static_cast<std::size_t>(layout_)];
    const bool inX = std::abs(finger.x - rest_.x) < l.aimBox.x;
    const bool inY = std::abs(finger.y - rest_.y) < l.aimBox.y;
    auto place = [&](engine::DisplayObject& part, Vec2 offset) {
        const Vec2 to = finger + offset;
        part.setPosition({inX ? to.x : part.x(), inY ? to.y : part.y()});
    };
    place(*holder_, big() ? l.holderToFingerBig : l.holderToFinger);
    if (big() && l.bigSawOnHolder)
        saw_->setPosition(holder_->position());
    else
        place(*saw_, big() ? l.sawToFingerBig : l.sawToFinger);

    // The upper rubber and chain base point at the holder, the lower ones at its attachment.
    const Vec2 attachment = lowerAttachment();
    // The 90 degrees turn a direction into a picture's rotation: a holder straight below the upper
    // base gives 0. The lower parts point upwards, hence the opposite sign.
    const float upper = engine::angleBetween(baseTop_->position(), holder_->position()) - 90;
    const float lower = engine::angleBetween(baseBottom_->position(), attachment) + 90;
    chainBaseTop_->setRotation(upper);
    topRubber_->setRotation(upper);
    chainBaseBottom_->setRotation(lower);
    bottomRubber_->setRotation(lower);
    stretch(attachment);
}

// Counts from the holder's present place, so it has to be asked again after each move of the
// holder.
Vec2 Launcher::lowerAttachment() const {
    const Layout& l = kLayouts[static_cast<std::size_t>(layout_)];
    return holder_->position() + (big() ? l.attachmentBig : l.attachment);
}

void Launcher::stretch(Vec2 lowerAttachment) {
    // Scale 1 stands for 36 points, so a holder 72 away stretches the rubber to 2. The width stays
    // at 1.
    topRubber_->setScale(1, engine::distance(topRubber_->position(), holder_->position()) / kRubberLength);
    bottomRubber_->setScale(1, engine::distance(bottomRubber_->position(), lowerAttachment) / kRubberLength);
}

// The resting look when no shot follows: the rubbers take the record's rotation again and are not
// aimed at the holder. The saw's offset is the same in every layout and depends on the list or
// added kind, not on big().
void Launcher::backToRest() {
    holder_->setPosition(rest_);
    const bool bigPicture = plan_.listKind == SawKind::bigSaw || plan_.added == SawKind::bigSaw;
    saw_->setPosition(bigPicture ? rest_ + Vec2{2, 0} : rest_ + Vec2{0, 10});
    chainBaseTop_->setRotation(0);
    chainBaseBottom_->setRotation(0);
    topRubber_->setRotation(plan_.record.rotation);
    bottomRubber_->setRotation(plan_.record.rotation);
    stretch(holder_->position() + Vec2{0, kHolderHeight});
}

// Here the saw lies exactly on the holder's rest point and the rubbers are turned towards the
// holder. Since it moves both holder and saw, the spawn point read afterwards is independent of
// the pull.
void Launcher::restForShot() {
    holder_->setPosition(rest_);
    saw_->setPosition(rest_);
    chainBaseTop_->setRotation(0);
    chainBaseBottom_->setRotation(0);
    const Vec2 below = holder_->position() + Vec2{0, kHolderHeight};
    topRubber_->setRotation(engine::angleBetween(topRubber_->position(), holder_->position()) - 90);
    bottomRubber_->setRotation(engine::angleBetween(bottomRubber_->position(), below) + 90);
    stretch(below);
}

// Adds half the height to a top centre to get the middle: a holder at (20, 36) starts its saw at
// (20, 61). A big saw starts from its own picture, 22.5 below its top.
Vec2 Launcher::spawnPoint() const {
    if (big()) return saw_->position() + Vec2{0, kBigSawHeight / 2};
    return holder_->position() + Vec2{0, kHolderHeight / 2};
}

void Launcher::relax() {
    // Cancelled first, so that an older transition on this launcher does not work against the new
    // one.
    context().transitions.cancelFor(*this);
    transition({.xScale = 1.f, .time = 300ms});
}

}  // namespace gw
