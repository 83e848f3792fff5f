#pragma once
// The attempt's energy point, taken once: by its first shot, or by a Skip that wins it first.
// A free level (1 to 5 until level 6 is reached) takes none.
namespace gw {

class Attempt;
class Economy;

struct LevelPlace {
    int level = 1;                 // the level being played
    int highestUnlockedLevel = 1;  // of the whole game, when the attempt began
    bool trial = false;            // a level file tried out from the editor: it never pays

    bool paying() const;
};

// Takes the point when it is due and not yet taken; true when it was taken now.
bool takeEnergyPoint(Attempt& attempt, Economy& economy, LevelPlace place);

}  // namespace gw
