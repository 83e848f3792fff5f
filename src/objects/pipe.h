#pragma once
// The snake pipes: a static snake with a mouth and two or three open ends. A weapon that flies
// into the mouth is swallowed, held hidden, and shot out at 300 points a second from whichever
// end is open; the open end changes every second, shown by the tongue flicking out of it. The
// pipes of one kind share one counter of which end opens next.
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "engine/physics/contact.h"
#include "objects/pipe_outline.h"
#include "world/level_object.h"
#include "world/level_records.h"

#include <memory>
#include <optional>
#include <vector>

namespace gw {

enum class PipeKind { fourWay, threeWay };

class Pipe : public engine::Image, public LevelObject, public engine::ContactListener {
public:
    // Its openings, glow and tongue go into the attempt's world group at once, below the pipe.
    Pipe(engine::DisplayContext& context, Attempt& play, PipeKind kind, const Placement& at,
         std::shared_ptr<int> exitCounter);

    engine::DisplayObject& display() override { return *this; }
    // The end a caught weapon leaves by now, counted from 1; none before the first second.
    std::optional<int> openExit() const { return open_; }
    // The way a weapon leaves by that end, degrees clockwise.
    float launchDirection(int exit) const;

    void collision(const engine::Contact& contact) override;
    void sweptAway() override;

    // What one kind of pipe is: its picture, its outline and its ends.
    struct Row;

private:
    void start();
    void tick();
    void flickTongue();
    void launch(engine::Ref<engine::DisplayObject> weapon);

    const Row& row_;
    std::shared_ptr<int> exitCounter_;
    engine::Ref<engine::DisplayObject> entry_;
    std::vector<engine::Ref<engine::DisplayObject>> markers_;  // one for each end
    engine::Ref<engine::Image> glow_, tongue_;
    engine::Ref<engine::Sprite> flicker_;
    std::vector<engine::Ref<engine::DisplayObject>> held_;  // caught before any end was open
    std::optional<int> open_;
    bool glowFading_ = true;
    bool busy_ = false;
};

}  // namespace gw
