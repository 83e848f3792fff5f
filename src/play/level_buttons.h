#pragma once
// The retry and pause buttons, and pausing on suspension.
namespace gw {

class Level;

class LevelButtons {
public:
    explicit LevelButtons(Level& level);

    // From now on suspending the app opens the pause screen; or no longer.
    void listenForSuspend() { listensForSuspend_ = true; }
    void dropSuspendHandler() { listensForSuspend_ = false; }
    bool listensForSuspend() const { return listensForSuspend_; }

private:
    Level& level_;
    bool listensForSuspend_ = false;
};

}  // namespace gw
