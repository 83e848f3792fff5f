#pragma once
// The first screen of a run.
#include "engine/scenes/scene.h"

namespace app {

class LoadingMenu final : public engine::Scene {
protected:
    void create(const engine::SceneEvent& e) override;

private:
    int taps_ = 0;
};

}  // namespace app
