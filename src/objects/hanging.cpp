/*
 * Builds jointed mechanisms, each by the same walk: a static body first, then piece after piece
 * joined to the one before it through the pointer previous. Pivots let a mechanism bend and welds
 * make neighbours turn as one, so the choice of joint decides how it hangs. Hook and Pendulum are
 * finished once constructed and are then moved by physics. Rope also listens to its links and
 * removes one stored joint when a weapon cuts it.
 */
#include "objects/hanging.h"

#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"
#include "world/attempt.h"

#include <cmath>
#include <numbers>

namespace gw {

using namespace std::chrono_literals;

namespace {
constexpr float kLinkStep = 14;
constexpr float kFirstLink = 4;
constexpr int kCutPoints = 20;
constexpr engine::Millis kCutTakes = 10ms;
constexpr float kFaceBelowBones = 18;

// A rope's fixed end: the rope breaks only where a saw meets a link, never at its bases.
class RopeBase : public engine::Image, public LevelObject {
public:
    // It is a level object with empty tags, so it answers for itself and the rope's group does not
    // answer for it.
    RopeBase(engine::DisplayContext& context, Attempt& play)
        : Image(context, "image/rope-base.png", engine::Vec2{15, 15}), LevelObject(play, {}) {}
    engine::DisplayObject& display() override { return *this; }
};

// A pendulum's bar, bone or face: the big saw breaks each alone.
class PendulumPiece : public engine::Image, public LevelObject {
public:
    PendulumPiece(engine::DisplayContext& context, Attempt& play, std::string picture, engine::Vec2 size)
        : Image(context, std::move(picture), size), LevelObject(play, {.name = Name::pendulum}) {}
    engine::DisplayObject& display() override { return *this; }
    std::optional<Debris> debris() const override { return Debris{"image/bones-part.png", {15, 11}}; }
};
}  // namespace

// For a hook placed at y = 200 the anchor stands at 144, the links at 144, 155 and 166, and the
// hook itself at 200.
Hook::Hook(engine::DisplayContext& context, Attempt& play, const Placement& at)
    : ObjectGroup(context, play, {.name = Name::hook}, BigSaw::breaksWhole,
                  Debris{"image/chain-object-top.png", {23, 16}}) {
    engine::PhysicsWorld& physics = attempt.physics();
    const engine::Vec2 x{at.position.x, 0};
    auto& anchor = add<engine::Rectangle>(5.f, 5.f);
    anchor.setPosition(x + engine::Vec2{0, at.position.y - 56});
    // Unseen, but its static body is what the chain hangs from.
    anchor.setAlpha(0);
    engine::Body* previous = &physics.addBody(anchor, {.type = engine::BodyType::Static});
    for (int i = 0; i < 3; ++i) {
        auto& link = add<engine::Image>("image/chain-object-top.png", engine::Vec2{23, 16});
        link.setPosition(x + engine::Vec2{0, at.position.y - 56 + 11.f * static_cast<float>(i)});
        engine::Body& body = physics.addBody(link, {.fixedRotation = i == 0});
        // The pivot lies at the centre of the piece above, so each link swings about its
        // predecessor; the first shares the anchor's place and has its rotation fixed.
        physics.join(body, *previous, engine::PivotJoint{.anchor = previous->position()});
        previous = &body;
    }
    hook_ = &add<engine::Image>("image/chain-object-bottom.png", engine::Vec2{55, 52});
    hook_->setPosition(at.position);
    hook_->setRotation(at.rotation);
    // Added last, it would be drawn over the links; this puts it behind them.
    hook_->toBack();
    // Welded, the hook turns together with the last link; the bending happens at the pivots above.
    physics.join(physics.addBody(*hook_), *previous, engine::WeldJoint{.anchor = at.position});
}

// A length of 50 gives floor(3.57) + 1 = 4 links, and a length of 0 still gives one.
int Rope::linkCount(float length) {
    return static_cast<int>(std::floor(length / kLinkStep)) + 1;
}

Rope::Rope(engine::DisplayContext& context, Attempt& play, const RopeRecord& record)
    : ObjectGroup(context, play, {.name = Name::chain}, BigSaw::breaksWhole,
                  Debris{"image/rope-part.png", {15, 11}}) {
    engine::PhysicsWorld& physics = attempt.physics();
    // Always laid from its left end.
    const bool reversed = record.tail.x < record.head.x;
    const engine::Vec2 left = reversed ? record.tail : record.head;
    const engine::Vec2 right = reversed ? record.head : record.tail;
    const float length = (right - left).length();
    // After the swap right.x is not less than left.x, so theta lies between 0 and 90 degrees and s
    // alone tells down from up. From (0, 0) to (30, 40) the length is 50, u is (0.6, 0.8) and turn
    // about 53 degrees.
    const float theta = std::atan2(std::fabs(right.y - left.y), std::fabs(right.x - left.x));
    const float s = right.y > left.y ? 1.f : -1.f;
    const engine::Vec2 u{std::cos(theta), s * std::sin(theta)};
    const float turn = s * theta * 180 / std::numbers::pi_v<float>;

    auto& head = add<RopeBase>(attempt);
    head.setPosition(left);
    physics.addBody(head, {.bounce = 0, .type = engine::BodyType::Static});
    auto& knot = add<engine::Image>("image/rope-knot.png", engine::Vec2{4, 4});
    knot.setPosition(left);
    knot.setRotation(turn);
    // The chain starts at this static knot; the left base shares its place but has no joint.
    engine::Body* previous = &physics.addBody(knot, {.bounce = 0, .type = engine::BodyType::Static});
    const int n = linkCount(length);
    for (int i = 0; i < n; ++i) {
        auto& link = add<engine::Image>("image/rope-part.png", engine::Vec2{14, 6});
        link.setPosition(left + u * (kFirstLink + kLinkStep * static_cast<float>(i)));
        link.setRotation(turn);
        engine::Body& body = physics.addBody(link, {.density = 2, .friction = 0.2f, .bounce = 0});
        body.setListener(*this);
        // joints_ and links_ grow together, so one index names a link and the pivot on its left.
        // collision() relies on this.
        joints_.emplace_back(physics.join(*previous, body, engine::PivotJoint{.anchor = link.position()}));
        links_.push_back(&link);
        previous = &body;
    }
    auto& tail = add<RopeBase>(attempt);
    // The base follows the last link by one step, not the recorded end: a length of 50 has links
    // at 4, 18, 32 and 46 and this base at 60. Its joint is not stored, so a cut never frees the
    // rope here.
    tail.setPosition(left + u * (kFirstLink + kLinkStep * static_cast<float>(n)));
    physics.join(*previous, physics.addBody(tail, {.bounce = 0, .type = engine::BodyType::Static}),
                 engine::PivotJoint{.anchor = tail.position()});
    rightBase_ = &tail;
    head.toFront();
    tail.toFront();
}

void Rope::collision(const engine::Contact& contact) {
    if (!contact.began() || flag_) return;
    const LevelObject* other = levelObjectOf(contact.other);
    // Wheels and the big saw are weapons too, but do not cut by touch.
    if (!other || other->tags.name != Name::weapon || other->tags.type == Type::wheel ||
        other->tags.type == Type::bigSaw)
        return;
    const auto link = std::find(links_.begin(), links_.end(), &contact.self);
    if (link == links_.end()) return;
    const auto index = static_cast<std::size_t>(link - links_.begin());
    // Several links may be touched within the same 10 ms and each queues a cut. The first to run
    // sets flag_ and the rest return, so one joint goes and the points are paid once.
    attempt.after(kCutTakes, *this, [this, index] {
        if (flag_ || !joints_[index]) return;
        attempt.playSound(Sound::ropeCutSound);
        attempt.addScore(kCutPoints);
        flag_ = true;
        joints_[index]->remove();
    });
}

Pendulum::Pendulum(engine::DisplayContext& context, Attempt& play, const PendulumRecord& record)
    : ObjectGroup(context, play, {.name = Name::pendulum}, BigSaw::leaves) {
    engine::PhysicsWorld& physics = attempt.physics();
    const engine::Vec2 base = record.base.position;
    auto& bar = add<PendulumPiece>(attempt, "image/uperbones.png", engine::Vec2{62, 20});
    bar.setPosition(base);
    engine::Body& barBody = physics.addBody(bar, {.sensor = true, .type = engine::BodyType::Static});
    // Bones and face go into a group of their own; the bar stays outside it.
    arm_ = &add<ObjectGroup>(attempt, Tags{.name = Name::pendulum}, BigSaw::leaves);
    engine::Body* previous = nullptr;
    const int bones = record.boneCount();
    for (int i = 1; i <= bones; ++i) {
        auto& bone = arm_->add<PendulumPiece>(attempt, "image/bones-part.png", engine::Vec2{15, 11});
        bone.setPosition(base + engine::Vec2{0, kBoneStep * static_cast<float>(i)});
        // Multiples of 180 degrees, so a bone lies either as drawn or turned end for end, still in
        // line with the arm.
        bone.setRotation(180.f * static_cast<float>(attempt.random().uniformInt(-2, 2)));
        engine::Body& body = physics.addBody(bone);
        // Just the first bone pivots, on the bar and within 90 degrees either way. The others are
        // welded on, so the arm swings as one stiff piece.
        if (previous)
            physics.join(*previous, body, engine::WeldJoint{.anchor = previous->position()});
        else
            physics.join(barBody, body,
                         engine::PivotJoint{.anchor = base, .limits = engine::AngleLimits{-90, 90}});
        previous = &body;
    }
    auto& face = arm_->add<PendulumPiece>(attempt, "image/face.png", engine::Vec2{29, 46});
    // The height follows from the bone count, while x comes from the record.
    face.setPosition(
        {record.face.position.x, base.y + kBoneStep * static_cast<float>(bones) + kFaceBelowBones});
    engine::Body& faceBody =
        physics.addBody(face, {.linearDamping = record.damping, .linearVelocity = {record.force, 0}});
    // The weld needs a last bone, so boneCount() has to be at least 1.
    physics.join(*previous, faceBody, engine::WeldJoint{.anchor = face.position()});
    face_ = face;
}

}  // namespace gw
