#pragma once
// The kills of one attempt: the enemies left, and the kills of the current shot, of which the
// second and every later one pay their number in combo points.
namespace gw {

class KillCount {
public:
    explicit KillCount(int enemies) : total_(enemies), left_(enemies) {}

    int total() const { return total_; }  // enemies at the start
    int left() const { return left_; }

    void newShot() { shotKills_ = 0; }  // the launcher released a shot
    // One enemy died. Returns the combo points it pays: k for the k-th kill of a shot, from k = 2.
    int kill() {
        --left_;
        ++shotKills_;
        return shotKills_ > 1 ? shotKills_ : 0;
    }

    // No enemy left and no angel hit. An out-of-shots check that has already begun to lose the
    // attempt does not stop a last kill from winning it.
    bool won(bool angelHit) const { return left_ <= 0 && !angelHit; }

private:
    int total_;
    int left_;
    int shotKills_ = 0;
};

}  // namespace gw
