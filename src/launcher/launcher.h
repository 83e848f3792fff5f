#pragma once
// The launcher object: the sling at the left of the level that holds one saw. It is built from
// the level's launcher record in one of three layouts, chosen by the record's tilt, and knows its
// own geometry: where the holder rests, how far it may be pulled, how the rubbers stretch after
// it, and where a fired saw starts. Aiming and firing drive it from outside.
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "world/level_records.h"
#include "world/saw_kind.h"

#include <optional>

namespace gw {

struct LauncherPlan {
    Placement record;                 // the level's launcher record
    SawKind kind = SawKind::normal;   // the kind it shows and fires
    std::optional<SawKind> added;     // the selected stock it fires from; none for a level saw
    std::optional<SawKind> listKind;  // the next level saw of its list, before any selection
    int level = 1;                    // levels 1, 2 and 25 carry the guide dots
    int tunnel = 1;                   // the clamps are the tunnel's
};

// The tilts that choose a layout other than the upright one.
int launcherLayout(float rotation);

class Launcher : public engine::Group {
public:
    Launcher(engine::DisplayContext& context, const LauncherPlan& plan);

    SawKind sawType() const { return plan_.kind; }
    std::optional<SawKind> sawAdded() const { return plan_.added; }
    std::optional<SawKind> listKind() const { return plan_.listKind; }
    int layout() const { return layout_; }
    bool big() const { return plan_.kind == SawKind::bigSaw; }

    engine::Image& holder() const { return *holder_; }
    engine::Image& sawPicture() const { return *saw_; }
    engine::DisplayObject& touchArea() const { return *touchArea_; }
    int guideDots() const { return guideDots_; }

    // Where the holder (its top centre) rests, in world points.
    engine::Vec2 restPoint() const { return rest_; }
    // The finger position that puts the holder at `holderAt`.
    engine::Vec2 fingerFor(engine::Vec2 holderAt) const;
    // The holder and the saw picture follow the finger, each axis only while the finger lies
    // inside the aim box along it; the rubbers and chain bases turn and stretch after them.
    void follow(engine::Vec2 finger);
    // A cancelled aim: everything back to rest.
    void backToRest();
    // A released shot: holder and saw picture exactly on the rest point.
    void restForShot();
    // Where a fired saw starts: the centre of the holder, or of the big saw's picture.
    engine::Vec2 spawnPoint() const;
    // The launcher's horizontal scale back to 1 in 300 ms.
    void relax();

    bool fireArrowFlag = false;  // its fired saw has not yet been counted out of play

private:
    void stretch(engine::Vec2 lowerAttachment);
    engine::Vec2 lowerAttachment() const;

    LauncherPlan plan_;
    int layout_ = 0;
    engine::Vec2 rest_;
    engine::Image *upperClamp_ = nullptr, *topRubber_ = nullptr, *baseTop_ = nullptr,
                  *chainBaseTop_ = nullptr;
    engine::Image *bottomRubber_ = nullptr, *bottomClamp_ = nullptr, *baseBottom_ = nullptr;
    engine::Image *chainBaseBottom_ = nullptr, *holder_ = nullptr, *saw_ = nullptr;
    engine::DisplayObject* touchArea_ = nullptr;
    int guideDots_ = 0;
};

}  // namespace gw
