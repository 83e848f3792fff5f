#pragma once
// The tutorial hints that open on their levels, and the free tutorial powers.
namespace gw {

class Level;

class Hints {
public:
    explicit Hints(Level& level);

private:
    Level& level_;
};

}  // namespace gw
