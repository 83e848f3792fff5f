#pragma once
// Walls and surfaces: static pictures with a body of their own rectangle, one row each. They give
// saws something to bounce off and expose the tags by which the saw scores and counts bounces;
// the walls that catch knives, and the glass that shatters, hold the only behaviour of their own.
#include "engine/display/image.h"
#include "engine/physics/contact.h"
#include "world/level_object.h"
#include "world/level_records.h"

#include <memory>
#include <span>
#include <string_view>

namespace gw {

enum class WallKind {
    bouncyWall,
    bouncyMetal,
    breakableWall,
    unbreakableWall,
    metalWall,
    platform,
    closePipe,
    curvyPipe
};

struct WallRow {
    WallKind kind;
    std::string_view key;  // the level file's list
    std::string_view picture;
    engine::Vec2 size;
    Tags tags;
    float bounce;
    bool sensor;
    bool catchesKnives;
    std::optional<Debris> debris;  // what the big saw and the sweep break it into; none: it stays
    bool sweptToPieces = true;     // false: the sweep takes it whole
};

std::span<const WallRow> wallRows();
const WallRow& wallRow(WallKind kind);

class Wall : public engine::Image, public LevelObject, public engine::ContactListener {
public:
    Wall(engine::DisplayContext& context, Attempt& play, const WallRow& row, const Placement& at);

    engine::DisplayObject& display() override { return *this; }
    std::optional<Debris> debris() const override { return row_.debris; }
    std::optional<Debris> sweepDebris() const override {
        return row_.sweptToPieces ? row_.debris : std::nullopt;
    }
    const WallRow& row() const { return row_; }
    void collision(const engine::Contact& contact) override;

private:
    const WallRow& row_;
};

// Glass never deflects anything: it shatters once, at the first hitter or blast, and lets it through.
class BreakableWall : public Wall {
public:
    using Wall::Wall;
    void collision(const engine::Contact& contact) override;
    void caughtInBlast(Blast& blast) override;

private:
    void shatter();
};

// A wall of `kind` for its record, ready to be inserted into the world group.
std::unique_ptr<Wall> makeWall(engine::DisplayContext& context, Attempt& play, WallKind kind,
                               const Placement& at);

}  // namespace gw
