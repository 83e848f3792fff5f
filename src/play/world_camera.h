#pragma once
// The opening pan and the swipes that pan the world.
namespace gw {

class Level;

class WorldCamera {
public:
    explicit WorldCamera(Level& level);

    // The world's swipes pan it again.
    void listenForSwipes() { listensForSwipes_ = true; }
    bool listensForSwipes() const { return listensForSwipes_; }

private:
    Level& level_;
    bool listensForSwipes_ = false;
};

}  // namespace gw
