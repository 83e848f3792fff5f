#pragma once
// The stage: the root of the display tree, 480 by 320 points. At its bottom lies the layer that
// holds the scenes' views, above it the overlay layer; whatever the game adds to the root itself
// (popups, toasts) lies above both and outlives every change of scene.
#include "engine/display/group.h"

#include <memory>

namespace engine {

class Stage {
public:
    explicit Stage(DisplayContext& context);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Group& root() const { return *root_; }
    Group& sceneLayer() const { return *scenes_; }
    Group& overlayLayer() const { return *overlays_; }
    Vec2 size() const { return root_->context().stageSize; }
    Vec2 centre() const { return size() * 0.5f; }
    DisplayContext& context() const { return root_->context(); }

private:
    std::unique_ptr<Group> root_;
    Group* scenes_;
    Group* overlays_;
};

}  // namespace engine
