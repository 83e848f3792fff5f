#include "launcher/skip_sweep.h"

#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/transitions.h"
#include "launcher/camera.h"
#include "world/attempt.h"
#include "world/level_object.h"

#include <algorithm>
#include <vector>

namespace gw {

namespace {

using namespace std::chrono_literals;
using engine::Easing;
using engine::Millis;

constexpr float kDropFromY = -350;
constexpr float kCrossingEndX = 580;  // the line's end: things at this x or beyond stay
constexpr Millis kCrossing = 5000ms;
constexpr Millis kWinAfterCrossingBegins = 6000ms;
constexpr float kSpinDegreesPerSecond = 800;
constexpr int kPowersGoalTarget = 5;
constexpr int kAngelsGoalTarget = 5;

bool isEnemy(const Tags& tags) {
    return tags.name == Name::zombie || tags.name == Name::bossZombie || tags.type1 == Type1::laserTank;
}
// Angels are zombies with no stable kind of their own: frozen or not, they stay.
bool isAngel(const Tags& tags) {
    return tags.name == Name::zombie && tags.type1 == Type1::none;
}

// One thing on the sweep's list. `object` is the same thing seen as a level object, valid while
// `display` reads; things that are no level object (the launcher, thrown halves) have none.
struct Listed {
    engine::Ref<engine::DisplayObject> display;
    LevelObject* object = nullptr;
    float worldX = 0;  // for sorting only: riders move
};

// The giant saw on its folding stand, and the crossing it makes.
class SkipSweep : public engine::Group {
public:
    SkipSweep(engine::DisplayContext& context, Attempt& attempt) : Group(context), attempt_(attempt) {
        saw_ = &add<engine::Image>("image/saw_slicing/Big-saw.png", engine::Vec2{263, 259});
        saw_->setPosition({180, 160});
        saw_->setScale(0.1f);
        saw_->setVisible(false);
        auto& upper = add<engine::Image>("image/saw_slicing/stand_1.png", engine::Vec2{40, 153});
        upper.setAnchor({0.5f, 1});
        upper.setPosition({70, 130});
        upper.setRotation(-15);
        lower_ = &add<engine::Image>("image/saw_slicing/stand_2.png", engine::Vec2{48, 153});
        lower_->setAnchor({0.5f, 0});
        lower_->setPosition({70, 130});
        lower_->setRotation(-195);
        saw_->toFront();  // the unfolded stand holds it from behind, at its hub
        setPosition({0, kDropFromY});
    }

    void begin();

private:
    Game& game() const { return attempt_.game; }
    engine::TransitionHandle move(engine::DisplayObject& target, const engine::TransitionSpec& how) {
        return game().runtime.transitions().to(target, how, attempt_.lifetime());
    }
    float worldXOf(const engine::DisplayObject& thing) const;
    void list(engine::Group& world);
    void drop();
    void unfold();
    void grow();
    void cross();
    void crossingEnded();
    void win();
    void check();
    void countAngels();
    void releaseBackKey();

    Attempt& attempt_;
    engine::Image* saw_;
    engine::Image* lower_;
    engine::Ref<engine::Group> world_;
    std::vector<Listed> enemies_, angels_, objects_;
    engine::TimerHandle check_;
    bool angelsCounted_ = false;
    bool holdsBackKey_ = false;
    bool decided_ = false;  // the attempt was decided before the sweep could win it
};

float SkipSweep::worldXOf(const engine::DisplayObject& thing) const {
    if (thing.parent() == world_.get() || !thing.parent() || !world_) return thing.x();
    return world_->contentToLocal(thing.parent()->localToContent(thing.position())).x;
}

void SkipSweep::list(engine::Group& world) {
    auto take = [this](std::vector<Listed>& into, engine::DisplayObject& thing, LevelObject* object) {
        into.push_back({thing, object, worldXOf(thing)});
    };
    auto takeEnemy = [&](engine::DisplayObject& thing, LevelObject& zombie) {
        take(isAngel(zombie.tags) ? angels_ : enemies_, thing, &zombie);
    };
    for (int i = 0; i < world.numChildren(); ++i) {
        engine::DisplayObject& child = world.child(i);
        auto* object = dynamic_cast<LevelObject*>(&child);
        if (object) object->timerID1.cancel();
        if (object && object->tags.name == Name::movingZombiePath) {
            // The path stays; its riders are taken one by one as the line passes each.
            if (auto* path = dynamic_cast<engine::Group*>(&child))
                for (int r = 0; r < path->numChildren(); ++r)
                    if (auto* rider = dynamic_cast<LevelObject*>(&path->child(r));
                        rider && rider->tags.name == Name::zombie)
                        takeEnemy(path->child(r), *rider);
            continue;
        }
        if (object && isEnemy(object->tags)) {
            takeEnemy(child, *object);
            continue;
        }
        const bool broken = object && object->tags.name == Name::brokenShield;
        if (!broken && (child.bodyLink() || dynamic_cast<engine::Group*>(&child)))
            take(objects_, child, object);
    }
    auto byX = [](const Listed& a, const Listed& b) { return a.worldX < b.worldX; };
    std::stable_sort(enemies_.begin(), enemies_.end(), byX);
    std::stable_sort(objects_.begin(), objects_.end(), byX);
}

void SkipSweep::begin() {
    holdsBackKey_ = true;
    game().app.BackKeyFlag = true;
    if (attempt_.goalUnlockFlag) {
        attempt_.countGoal(&GoalData::use5PowersCount, kPowersGoalTarget, Goal::powersUsed);
        attempt_.goalUnlockFlag = false;
    }
    attempt_.pauseFlag = true;  // the level's own timers stand still; physics goes on
    if (engine::Group* world = attempt_.world()) {
        world_ = *world;
        list(*world);
    }
    // Any other decision (a saw still in flight hits an angel, or takes the last enemy) stands,
    // and its popup needs the back key.
    attempt_.events().listen(
        [self = engine::Ref<SkipSweep>(*this)](const LevelDecided&) {
            if (!self) return;
            self->decided_ = true;
            self->releaseBackKey();
        },
        attempt_.lifetime());
    drop();
}

void SkipSweep::releaseBackKey() {
    if (!holdsBackKey_) return;
    holdsBackKey_ = false;
    game().app.BackKeyFlag = false;
}

void SkipSweep::drop() {
    attempt_.playSound(Sound::sawFallingSound);
    move(*this, {.y = 0, .time = 800ms, .easing = Easing::InOutQuad}).then([this] {
        attempt_.after(100ms, *this, [this] { unfold(); });
    });
}

void SkipSweep::unfold() {
    attempt_.playSound(Sound::pipeOpenSound);
    move(*lower_, {.x = 60, .y = 110, .rotation = -68, .time = 700ms, .easing = Easing::InOutQuad})
        .then([this] { grow(); });
}

void SkipSweep::grow() {
    saw_->setVisible(true);
    // Two whole turns a round, so that each round starts where the last one ended. The spin is
    // the saw's own: it goes on where the crossing leaves it, off the stage.
    constexpr float kTurn = 720;
    saw_->transition({.rotation = kTurn,
                      .time = Millis(static_cast<int>(kTurn / kSpinDegreesPerSecond * 1000)),
                      .delta = true,
                      .iterations = 0});
    attempt_.after(500ms, *this, [this] { attempt_.playSound(Sound::sawMovingSound); });
    move(*saw_, {.xScale = 1, .yScale = 1, .time = 2000ms, .easing = Easing::InOutQuad}).then([this] {
        cross();
    });
}

void SkipSweep::cross() {
    check_ = game().runtime.scheduler().every(
        10ms,
        [self = engine::Ref<SkipSweep>(*this)] {
            if (self) self->check();
        },
        attempt_.lifetime());
    attempt_.after(kWinAfterCrossingBegins, *this, [this] { win(); });
    move(*this, {.x = kCrossingEndX, .time = kCrossing}).then([this] { crossingEnded(); });
}

void SkipSweep::crossingEnded() {
    check();  // the line's last stretch, walked since the check's last run
    check_.cancel();
    attempt_.pauseFlag = false;
}

void SkipSweep::win() {
    if (!decided_) {
        attempt_.levelCompleteFlag = true;
        attempt_.events().send(LevelDecided{.won = true});
    }
    releaseBackKey();
}

void SkipSweep::countAngels() {
    angelsCounted_ = true;
    for (const Listed& angel : angels_)
        if (angel.display && !angel.object->isRemoved)
            attempt_.countGoal(&GoalData::saveAngelCount, kAngelsGoalTarget, Goal::angelsSaved);
}

void SkipSweep::check() {
    if (!angelsCounted_) countAngels();
    const float line = x();
    std::erase_if(enemies_, [&](const Listed& enemy) {
        if (!enemy.display || enemy.object->isRemoved) return true;
        if (worldXOf(*enemy.display) >= line) return false;
        enemy.object->sweptAway();
        return true;
    });
    // From the far end back, as the pieces fly best that way.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        if (!it->display || it->display->x() >= line) continue;
        if (it->object) {
            it->object->sweptAway();
        } else {
            attempt_.playSound(Sound::objectBreakSound);
            it->display->removeSelf();
        }
        it->display.reset();
    }
    std::erase_if(objects_, [](const Listed& object) { return !object.display; });
}

}  // namespace

std::unique_ptr<engine::Group> sweepAcross(Attempt& attempt) {
    auto sweep = std::make_unique<SkipSweep>(attempt.game.runtime.display(), attempt);
    sweep->begin();
    return sweep;
}

void startSkip(SkipStart start) {
    Attempt& attempt = start.attempt;
    attempt.saws.selectStock(SawKind::skip, attempt.powers.skip);
    attempt.events().send(TrayChanged{});
    start.camera.panToLeftEdge(400ms, [&attempt, swipes = std::move(start.listenForSwipes)] {
        if (swipes && attempt.world()) attempt.after(100ms, *attempt.world(), swipes);
    });
    if (start.dropSuspendHandler) start.dropSuspendHandler();
    takeEnergyPoint(attempt, start.economy, start.place);
    attempt.powers.skip = std::max(0, attempt.powers.skip - 1);
    attempt.events().send(TrayChanged{});

    start.gameGroup.insert(sweepAcross(attempt));
    start.hud.toFront();
    // For the rest of the attempt nothing the player touches can act.
    auto& blocker = start.hud.add<engine::Rectangle>(480.f, 320.f);
    blocker.setPosition({240, 160});
    blocker.setFillColor(engine::kBlack);
    blocker.setAlpha(0.01f);
    swallowInput(blocker);
}

}  // namespace gw
