#pragma once
// The opening pan and the swipes that pan the world.
namespace gw {

class Level;

class WorldCamera {
public:
    explicit WorldCamera(Level& level);

private:
    Level& level_;
};

}  // namespace gw
