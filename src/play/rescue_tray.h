#pragma once
// The rescue: bought or watched-for saws that take the tray's place, and play goes on.
namespace gw {

class Level;

class RescueTray {
public:
    explicit RescueTray(Level& level);

private:
    Level& level_;
};

}  // namespace gw
