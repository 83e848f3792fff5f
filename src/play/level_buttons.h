#pragma once
// The retry and pause buttons, and pausing on suspension.
namespace gw {

class Level;

class LevelButtons {
public:
    explicit LevelButtons(Level& level);

private:
    Level& level_;
};

}  // namespace gw
