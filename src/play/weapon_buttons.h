#pragma once
// The four weapon-saw buttons with their labels, and buying a weapon saw inside the level.
namespace gw {

class Level;

class WeaponButtons {
public:
    explicit WeaponButtons(Level& level);

private:
    Level& level_;
};

}  // namespace gw
