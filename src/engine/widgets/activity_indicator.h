#pragma once
// The spinner shown while the game waits: it turns in the middle of the stage, above everything
// else, and blocks all touches and taps while it is shown.
#include "engine/display/group.h"
#include "engine/input/input.h"

namespace engine {

class Stage;

class ActivityIndicator {
public:
    ActivityIndicator(Stage& stage, Input& input);
    ActivityIndicator(const ActivityIndicator&) = delete;
    ActivityIndicator& operator=(const ActivityIndicator&) = delete;
    ~ActivityIndicator();

    void show();
    void hide();
    bool shown() const { return static_cast<bool>(block_); }

private:
    Stage& stage_;
    Input& input_;
    Ref<Group> spinner_;
    TimerHandle turning_;
    InputBlock block_;
};

}  // namespace engine
