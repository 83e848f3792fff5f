// An attempt: the one way to score, goals counted to their mark once, and timers that end with it.
#include "support/level_fixture.h"

namespace gw::testing {
namespace {

using namespace std::chrono_literals;

class AttemptTest : public LevelFixture {
protected:
    // Asks the database, not the attempt, so it sees only goals that were really recorded.
    bool completed(Goal goal) {
        for (const GoalRecord& g : game().db.completedGoals())
            if (g.id == static_cast<int>(goal)) return true;
        return false;
    }
};

TEST_F(AttemptTest, ScoringSignalsTheLabelAndGoalsCompleteAtTheirMarkOnce) {
    attempt->addScore(25);
    attempt->addScore(100);
    EXPECT_EQ(attempt->totalZombieScore(), 125);
    // The label is given the new total, 125, and not the 100 just added.
    EXPECT_EQ(shownScore, 125);

    // Two short of the mark of 15: the first count gives 14, the second 15 and completes the goal,
    // the third 16. The count goes on past the mark, but no second record is made.
    game().saves.goalData.edit().killZombieHammerCount = 13;
    attempt->countGoal(&GoalData::killZombieHammerCount, 15, Goal::hammerKills);
    EXPECT_FALSE(completed(Goal::hammerKills));
    attempt->countGoal(&GoalData::killZombieHammerCount, 15, Goal::hammerKills);
    EXPECT_TRUE(completed(Goal::hammerKills));
    attempt->countGoal(&GoalData::killZombieHammerCount, 15, Goal::hammerKills);
    EXPECT_EQ(game().saves.goalData->killZombieHammerCount, 16);
    EXPECT_EQ(game().db.completedGoals().size(), 1u);
}

TEST_F(AttemptTest, ItsTimersEndWithItAndWithTheirSubject) {
    auto& subject = world->add<engine::Group>();
    int fired = 0;
    attempt->after(100ms, [&] { ++fired; });
    // Adds 10 where the timer above adds 1, so the sum tells which of them ran: 1, 10, or 11 for
    // both.
    attempt->after(100ms, subject, [&] { fired += 10; });
    subject.removeSelf();
    runFor(200ms);
    EXPECT_EQ(fired, 1);

    attempt->after(100ms, [&] { ++fired; });
    // Ends the attempt before the 100 ms are over, so the timer just set must not fire and the
    // count stays at 1.
    attempt->end();
    attempt->addScore(5);  // nobody listens any more
    runFor(200ms);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(shownScore, 0);
}

}  // namespace
}  // namespace gw::testing
