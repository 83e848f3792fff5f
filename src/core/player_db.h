#pragma once
// The player database "kp-data.db": one record per level, the goals with their completion, and
// the cooldowns of energy requests to friends. Every value reaches SQL as a bound parameter.
// Seeding creates only what is missing, so a lost database is rebuilt and seeding twice never
// doubles a row. A database that cannot be opened leaves every statement doing nothing, and
// readers see no rows.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Database;
}

namespace gw {

struct LevelRecord {
    int levelNo = 0;
    int episodeNo = 0;
    int totalRetry = 0;     // attempts started
    int levelScore = 0;     // the best score
    int levelTime = 0;      // seconds played in attempts won or lost
    int levelBestTime = 0;  // seconds of the fastest win; 0 while never won
    int totalStar = 0;      // stars of the best score
    int gems = 0;
    int episodePart = 0;  // block of ten levels, from 1
};

// One element of the shipped "goalDetail.txt".
struct GoalDefinition {
    std::string goalName;
    std::string sortName;
    int coins = 0, gems = 0, energy = 0;  // goalValue
    int completeFlag = 0;
    std::string targetScreen;
    int priority = 0;
    int limit = 0;
    int targetValue = 0;
    int perTargetAch = 0;
};

struct GoalRecord {
    int id = 0;  // the goal number
    GoalDefinition definition;
    bool complete = false;
    std::optional<std::int64_t> dateCompleted;  // local time as YYYYMMDDHHMMSS
};

class PlayerDb {
public:
    static constexpr const char* fileName = "kp-data.db";

    // Opens (or creates) the database in `documents`; a damaged one is set aside first.
    explicit PlayerDb(const std::filesystem::path& documents);
    ~PlayerDb();
    PlayerDb(PlayerDb&&) noexcept;
    PlayerDb& operator=(PlayerDb&&) noexcept;

    // Creates the tables that are missing and fills in the rows that are missing: the 120 levels
    // and one row per goal definition. Returns how many rows it added.
    int seed(const std::vector<GoalDefinition>& goals);

    // levelInfo
    std::optional<LevelRecord> level(int levelNo);
    std::vector<LevelRecord> levels();                   // all, in level order
    std::vector<LevelRecord> tunnelLevels(int episode);  // one tunnel's, in level order
    // Counts an attempt started; returns the new count (0 when the row is missing).
    int countStart(int levelNo);
    // A won attempt: adds its time, keeps the fastest win, and the score and stars when higher.
    void recordWin(int levelNo, std::chrono::seconds played, int score, int stars);
    // A lost attempt: adds its time only.
    void recordLoss(int levelNo, std::chrono::seconds played);

    // goalTable
    std::vector<GoalRecord> goals();  // all, by number
    std::vector<GoalRecord> goalsWithPriority(int priority);
    // Marks goal `id` complete at `when`; false when there is no such open goal.
    bool completeGoal(int id, std::int64_t when);
    std::vector<GoalRecord> openGoals();
    std::vector<GoalRecord> completedGoals();  // newest first

    // facebookData
    std::optional<std::chrono::seconds> lastEnergyRequest(const std::string& meId,
                                                          const std::string& friendId);
    void recordEnergyRequest(const std::string& meId, const std::string& friendId, std::chrono::seconds now);

    // The progress reset: the level records and the goals go; the next seeding makes them anew.
    void dropProgress();

private:
    std::unique_ptr<engine::Database> db_;
};

}  // namespace gw
