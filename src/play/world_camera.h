#pragma once
// The opening pan and the swipes that pan the world.
namespace gw {

class Level;

class WorldCamera {
public:
    explicit WorldCamera(Level& level);

    // The world's swipes pan it again.
    void listen() { listening_ = true; }
    bool listening() const { return listening_; }

private:
    Level& level_;
    bool listening_ = false;
};

}  // namespace gw
