/*
 * Both layers hang from root_, so it has to be built first.
 */
#include "engine/scenes/stage.h"

namespace engine {

Stage::Stage(DisplayContext& context)
    : root_(std::make_unique<Group>(context)),
      scenes_(&root_->add<Group>()),
      overlays_(&root_->add<Group>()) {}

}  // namespace engine
