#pragma once
// The power intake and the power buttons: selecting, buying and firing the spike, the big saw and Skip.
namespace gw {

class Level;

class PowerButtons {
public:
    explicit PowerButtons(Level& level);

private:
    Level& level_;
};

}  // namespace gw
