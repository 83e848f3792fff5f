// Every zombie kind against every hitter, in every state, through real contacts: the points, the
// kill events and the goal counters of each meeting.
#include "support/level_fixture.h"
#include "zombies/zombie_support.h"

#include <ostream>

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

// The way the test prepares the zombie before the blow. The value standing needs no preparation,
// and riding is handled by placing the zombie into a path. The state infected is laid on a zombie
// of some other kind, so it is not the same as the kind K::infected, which also appears in the
// rows under S::standing and S::frozen. Printed rows show these as numbers from 0, so a new value
// belongs at the end.
enum class State { standing, frozen, infected, riding };

// One row of the tables below. The rows fill it by position, so the order of the fields is part of
// each row: swapping points and kills here would still compile and would quietly change what is
// expected.
struct Meeting {
    ZombieKind kind;
    State state;
    Hitter hitter;
    // A row may write this as a sum, as the shield's 50 + 50 does: it covers whatever raises the
    // score while the blow plays out, not the zombie's price alone.
    int points;  // all the meeting pays, freezing and infecting aside
    // Kept apart from gone because the two can differ: each sweep row expects 0 events and yet a
    // zombie that has left.
    int kills;   // BalloonRemoved events
    // False where the zombie survives, even if the hit paid: a hammer on a standing cool zombie
    // gives 35 points, 0 kills and false.
    bool gone;   // the zombie has left the level
};

// GoogleTest uses this to print the row of a failing test. It is found through the type of its
// argument, so it has to stay in the same namespace as Meeting; without it the row would be
// printed as raw bytes.
std::ostream& operator<<(std::ostream& os, const Meeting& m) {
    // Scoped enums have no stream output of their own, hence the casts. A frozen zombie met by a
    // spike reads "state 1 hitter 5", counting from 0 in State and in Hitter.
    return os << zombieKindRow(m.kind).type << " state " << static_cast<int>(m.state) << " hitter "
              << static_cast<int>(m.hitter);
}

// Joins the helpers that place and strike zombies to GoogleTest's parameter interface. GoogleTest
// makes a new fixture object for each row, so rows do not depend on the order they run in.
class KindMeetsHitter : public ZombieKindFixture, public ::testing::WithParamInterface<Meeting> {};

// Runs once for each row of both tables. The steps keep a fixed order: place the zombie, put it in
// its state, read the score, strike, then compare. All three checks are EXPECT, so one wrong
// number does not hide the other two.
TEST_P(KindMeetsHitter, PaysAndCountsAsItsKindSays) {
    const Meeting& m = GetParam();
    TestPath* path = nullptr;
    // The path must exist before the zombie, which is placed into it. In the other states the
    // pointer stays null, the same as the default of standing().
    if (m.state == State::riding) path = &world->add<TestPath>(*attempt);
    // Held through a Ref, not a plain reference, because the blow may destroy the zombie and the
    // last check still has to ask about it. The empty position is the origin, where strike() aims.
    engine::Ref<Zombie> z = standing(m.kind, {}, path);
    if (m.state == State::frozen) z->freeze();
    // Done directly instead of by a probe, so that no other zombie is in the level to add points
    // or kills to the row.
    if (m.state == State::infected) infect(*z);
    // Read after the state is set and before the blow, so that anything paid for freezing or
    // infecting drops out of the difference. Moving this line up would mix such points into the
    // frozen and infected rows.
    const int before = attempt->totalZombieScore();
    // Returns only after a second of game time has run, so the contacts and blasts have played out
    // by the time of the checks.
    strike(m.hitter);
    // For a normal zombie infected beforehand and hit by a saw, the score has to rise by exactly
    // 25 from the value read above, whatever that value was.
    EXPECT_EQ(attempt->totalZombieScore() - before, m.points);
    // There is no earlier reading to subtract here, so an event raised while the zombie was being
    // prepared would count too. The cast keeps the comparison between signed numbers.
    EXPECT_EQ(static_cast<int>(kills.size()), m.kills);
    // The order matters: isRemoved is read only if the Ref still holds a zombie. Either a
    // destroyed zombie or one still in memory but marked as removed counts as gone.
    EXPECT_EQ(!z || z->isRemoved, m.gone);
}

using K = ZombieKind;
using S = State;
using H = Hitter;

// One hit of each hitter on each kind standing in the level.
INSTANTIATE_TEST_SUITE_P(Standing, KindMeetsHitter,
                         ::testing::Values(
                             // the reference: one hit kills
                             Meeting{K::normal, S::standing, H::saw, 25, 1, true},
                             Meeting{K::normal, S::standing, H::knife, 50, 1, true},
                             Meeting{K::normal, S::standing, H::wheel, 25, 1, true},
                             Meeting{K::normal, S::standing, H::spike, 125, 1, true},
                             Meeting{K::normal, S::standing, H::tnt, 25, 1, true},
                             Meeting{K::normal, S::standing, H::sweep, 125, 0, true},
                             // ice: a plain hit only freezes it, a hammer breaks its own ice
                             Meeting{K::cool, S::standing, H::saw, 0, 0, false},
                             Meeting{K::cool, S::standing, H::hammer, 35, 0, false},
                             Meeting{K::cool, S::standing, H::bigSaw, 50, 1, true},
                             Meeting{K::cool, S::standing, H::spike, 175, 1, true},
                             Meeting{K::cool, S::standing, H::tnt, 75, 1, true},
                             Meeting{K::cool, S::standing, H::sweep, 175, 0, true},
                             // a shield takes the first plain hit
                             Meeting{K::shield, S::standing, H::saw, 35, 0, false},
                             Meeting{K::shield, S::standing, H::knife, 35, 0, false},
                             Meeting{K::shield, S::standing, H::bigSaw, 50, 1, true},
                             Meeting{K::shield, S::standing, H::spike, 175, 1, true},
                             Meeting{K::shield, S::standing, H::tnt, 75, 1, true},
                             Meeting{K::shield, S::standing, H::explodingBlast, 50 + 50, 1, true},
                             Meeting{K::shield, S::standing, H::sweep, 175, 0, true},
                             // the ninja
                             Meeting{K::weaponed, S::standing, H::saw, 150, 1, true},
                             Meeting{K::weaponed, S::standing, H::knife, 175, 1, true},
                             Meeting{K::weaponed, S::standing, H::spike, 175, 1, true},
                             Meeting{K::weaponed, S::standing, H::tnt, 75, 1, true},
                             Meeting{K::weaponed, S::standing, H::sweep, 100, 0, true},
                             // exploding: every blast sets it off through its own rule
                             Meeting{K::exploding, S::standing, H::saw, 50, 1, true},
                             Meeting{K::exploding, S::standing, H::knife, 75, 1, true},
                             Meeting{K::exploding, S::standing, H::spike, 150, 1, true},
                             Meeting{K::exploding, S::standing, H::tnt, 50, 1, true},
                             Meeting{K::exploding, S::standing, H::fireBlast, 50, 1, true},
                             Meeting{K::exploding, S::standing, H::sweep, 150, 0, true},
                             // fortune: the full price, whatever kills it
                             Meeting{K::fortune, S::standing, H::saw, 400, 1, true},
                             Meeting{K::fortune, S::standing, H::knife, 425, 1, true},
                             Meeting{K::fortune, S::standing, H::spike, 275, 1, true},
                             Meeting{K::fortune, S::standing, H::tnt, 400, 1, true},
                             Meeting{K::fortune, S::standing, H::fireBlast, 400, 1, true},
                             Meeting{K::fortune, S::standing, H::sweep, 275, 0, true},
                             // the ghost, showing
                             Meeting{K::ghost, S::standing, H::saw, 200, 1, true},
                             Meeting{K::ghost, S::standing, H::knife, 225, 1, true},
                             Meeting{K::ghost, S::standing, H::spike, 250, 1, true},
                             Meeting{K::ghost, S::standing, H::tnt, 150, 1, true},
                             Meeting{K::ghost, S::standing, H::fireBlast, 20, 1, true},
                             Meeting{K::ghost, S::standing, H::explodingBlast, 0, 0, false},
                             Meeting{K::ghost, S::standing, H::sweep, 250, 0, true},
                             // the infected zombie: its first plain hit cures it
                             Meeting{K::infected, S::standing, H::saw, 100, 0, false},
                             Meeting{K::infected, S::standing, H::bigSaw, 170, 1, true},
                             Meeting{K::infected, S::standing, H::spike, 350, 1, true},
                             Meeting{K::infected, S::standing, H::tnt, 150, 1, true},
                             Meeting{K::infected, S::standing, H::fireBlast, 120, 1, true},
                             Meeting{K::infected, S::standing, H::sweep, 275, 0, true}));

// The states a burst, the infection and a moving path put a zombie in.
INSTANTIATE_TEST_SUITE_P(States, KindMeetsHitter,
                         ::testing::Values(
                             // frozen: plain hits bounce off; the big saw, the spike and blasts kill
                             Meeting{K::normal, S::frozen, H::saw, 0, 0, false},
                             Meeting{K::normal, S::frozen, H::knife, 0, 0, false},
                             Meeting{K::normal, S::frozen, H::spike, 125, 1, true},
                             Meeting{K::normal, S::frozen, H::tnt, 25, 1, true},
                             Meeting{K::shield, S::frozen, H::saw, 0, 0, false},
                             Meeting{K::weaponed, S::frozen, H::saw, 0, 0, false},
                             Meeting{K::weaponed, S::frozen, H::bigSaw, 150, 1, true},
                             Meeting{K::exploding, S::frozen, H::saw, 0, 0, false},
                             Meeting{K::exploding, S::frozen, H::tnt, 50, 1, true},
                             Meeting{K::fortune, S::frozen, H::saw, 0, 0, false},
                             Meeting{K::fortune, S::frozen, H::bigSaw, 400, 1, true},
                             Meeting{K::infected, S::frozen, H::saw, 100, 0, false},
                             Meeting{K::infected, S::frozen, H::tnt, 150, 1, true},
                             // infected: a plain hit cures; the big saw, spike and blasts kill outright
                             Meeting{K::normal, S::infected, H::saw, 25, 0, false},
                             Meeting{K::normal, S::infected, H::bigSaw, 50, 1, true},
                             Meeting{K::normal, S::infected, H::spike, 150, 1, true},
                             Meeting{K::normal, S::infected, H::fireBlast, 120, 1, true},
                             Meeting{K::normal, S::infected, H::explodingBlast, 75, 1, true},
                             Meeting{K::cool, S::infected, H::saw, 25, 0, false},
                             Meeting{K::cool, S::infected, H::bigSaw, 75, 1, true},
                             Meeting{K::shield, S::infected, H::saw, 35, 0, false},
                             Meeting{K::weaponed, S::infected, H::knife, 25, 0, false},
                             Meeting{K::exploding, S::infected, H::saw, 25, 0, false},
                             Meeting{K::exploding, S::infected, H::tnt, 75, 1, true},
                             Meeting{K::fortune, S::infected, H::saw, 25, 0, false},
                             Meeting{K::fortune, S::infected, H::tnt, 425, 1, true},
                             Meeting{K::normal, S::infected, H::sweep, 150, 0, true},
                             // riding: as standing, but the spike pays the rider's price
                             Meeting{K::normal, S::riding, H::saw, 25, 1, true},
                             Meeting{K::normal, S::riding, H::spike, 140, 1, true},
                             Meeting{K::cool, S::riding, H::spike, 190, 1, true},
                             Meeting{K::shield, S::riding, H::spike, 190, 1, true},
                             Meeting{K::weaponed, S::riding, H::spike, 190, 1, true},
                             Meeting{K::exploding, S::riding, H::spike, 165, 1, true},
                             Meeting{K::fortune, S::riding, H::spike, 290, 1, true},
                             Meeting{K::fortune, S::riding, H::saw, 400, 1, true}));

}  // namespace
}  // namespace gw::testing
