#pragma once
// The contract of everything placed in a level. A level object is a display object (the class
// that implements this also derives from one) built from its level-file record, tagged, and
// answering the four ways the rest of the level reaches it without naming its class: the big
// saw breaks it apart, the hammer thaws it, a blast catches it, the Skip sweep takes it away.
#include "engine/base/geometry.h"
#include "engine/display/display_object.h"
#include "engine/time/scheduler.h"
#include "world/tags.h"

#include <optional>
#include <string>

namespace engine {
class Group;
}

namespace gw {

class Attempt;
class Blast;

// Broken pieces thrown when an object is broken up: a small copy of a picture, burst from a point.
struct Debris {
    std::string picture;
    engine::Vec2 size;
};

class LevelObject {
public:
    LevelObject(Attempt& play, Tags tagged) : attempt(play), tags(tagged) {}
    virtual ~LevelObject() = default;
    LevelObject(const LevelObject&) = delete;
    LevelObject& operator=(const LevelObject&) = delete;

    Attempt& attempt;
    Tags tags;
    bool isRemoved = false;        // a kill or removal has begun: every contact and blast passes it by
    bool score = false;            // a saw has paid its first-contact points for this object
    engine::TimerHandle timerID1;  // its main timer, cancelled at teardown

    virtual engine::DisplayObject& display() = 0;
    const engine::DisplayObject& display() const { return const_cast<LevelObject*>(this)->display(); }
    // The tags that whatever touches its body reads: its own, unless the body wears fewer.
    virtual Tags bodyTags() const { return tags; }
    // Whether that body can be seen at the moment.
    virtual bool bodyShows() const { return display().alpha() > 0; }
    // The kind of saw this is, for hitters that are saws.
    virtual std::optional<SawKind> sawType() const { return {}; }
    // The pieces it breaks into, if it breaks at all.
    virtual std::optional<Debris> debris() const { return {}; }
    // The pieces the Skip sweep leaves of it: the same, unless it goes whole.
    virtual std::optional<Debris> sweepDebris() const { return debris(); }
    // The end of the turn waits for it (a lit fuse burning towards its bomb).
    virtual bool holdsTurn() const { return false; }

    // The big saw passes through it: true when it broke (and is going).
    virtual bool breakApart();
    // The same, told which of its pieces the big saw met (a mechanism's pieces lie apart).
    virtual bool breakApartAt(const engine::DisplayObject& piece) {
        (void)piece;
        return breakApart();
    }
    // A hammer saw passed through it.
    virtual void thaw() {}
    // A blast circle reached it.
    virtual void caughtInBlast(Blast& blast) { (void)blast; }
    // The Skip sweep's line passed it.
    virtual void sweptAway();
    // The saw it carries, if it carries one (a crow's falling catch).
    virtual engine::DisplayObject* carriedSaw() const { return nullptr; }
    // Whether the piece a saw met is metal, for sparks: all of it is, or none, unless it says otherwise.
    virtual bool metalAt(const engine::DisplayObject& piece) const {
        (void)piece;
        return tags.type == Type::metal;
    }
    // It hit an angel: whatever watches it each frame stops (a fired saw's flight checks).
    virtual void stopFrameChecks() {}

protected:
    void removeWithDebris(const std::optional<Debris>& pieces);
};

// Throws small copies of the picture out from `at`, in `group`'s points; the burst removes itself.
void burstDebris(engine::Group& group, const Debris& debris, engine::Vec2 at);

// The level object a body belongs to: the object itself, or the group that holds the piece.
LevelObject* levelObjectOf(engine::DisplayObject& object);
const LevelObject* levelObjectOf(const engine::DisplayObject& object);

}  // namespace gw
