/*
 * Keeps levels, goals and energy requests in SQL tables through one connection, db_, which stays
 * null when opening fails; the methods test it before they touch the database. Statements go
 * through ok(), which logs an error and yields false, and reading queries go through collect(),
 * which turns rows into records. The tables must have been made by seed() before other calls find
 * anything. Lookups by level, tunnel, priority or completion read the whole table and filter in
 * memory.
 */
#include "core/player_db.h"

#include "core/constants.h"
#include "engine/base/log.h"
#include "engine/storage/database.h"

#include <algorithm>

namespace gw {

using engine::Database;
using engine::Row;

namespace {

constexpr int gameMode = 1;  // every level statement selects it

void report(const engine::DatabaseError& error) {
    engine::log("{}", error.message);
}

// Logs a failure and reduces it to a bool. Callers with nothing to return drop the result, so
// there the log is the sole trace of a failed write.
template <class T>
bool ok(const engine::Expected<T, engine::DatabaseError>& result) {
    if (!result) report(result.error());
    return static_cast<bool>(result);
}

constexpr engine::Sql allLevels =
    "SELECT levelNo, episodeNo, totalRetry, levelScore, levelTime, levelBestTime, totalStar, Gems, "
    "EpisodePart "
    "FROM levelInfo WHERE GameMode = 1 ORDER BY levelNo";

// Columns are read by position, so the order must match the SELECT in allLevels: a column added in
// the middle there shifts the fields after it here. goalOf depends on the SELECT in goals() in the
// same way.
LevelRecord levelOf(const Row& row) {
    return {row.get<int>(0), row.get<int>(1), row.get<int>(2), row.get<int>(3), row.get<int>(4),
            row.get<int>(5), row.get<int>(6), row.get<int>(7), row.get<int>(8)};
}

GoalRecord goalOf(const Row& row) {
    GoalRecord goal;
    goal.id = row.get<int>(0);
    GoalDefinition& d = goal.definition;
    d.goalName = row.text(1);
    d.sortName = row.text(2);
    d.coins = row.get<int>(3);
    d.gems = row.get<int>(4);
    d.energy = row.get<int>(5);
    d.completeFlag = row.get<int>(6);
    d.targetScreen = row.text(7);
    d.priority = row.get<int>(8);
    d.limit = row.get<int>(9);
    d.targetValue = row.get<int>(10);
    d.perTargetAch = row.get<int>(11);
    goal.complete = d.completeFlag == 1;
    // An open goal's date is the empty text.
    if (!row.isNull(12) && !row.text(12).empty()) goal.dateCompleted = row.integer(12);
    return goal;
}

// Takes the statement by value so that it lives through the loop over its rows. A failed query
// gives an empty vector; an error partway is logged and the rows read before it are still
// returned.
template <class T, class Make>
std::vector<T> collect(engine::Expected<engine::Statement, engine::DatabaseError> statement, Make make) {
    std::vector<T> out;
    if (!ok(statement)) return out;
    for (Row row : statement->rows()) out.push_back(make(row));
    if (statement->error()) report(*statement->error());
    return out;
}

}  // namespace

PlayerDb::PlayerDb(const std::filesystem::path& documents) {
    auto db = Database::open(documents / fileName);
    if (!db) {
        engine::log("{}; the player's records are not kept this run", db.error().message);
        return;
    }
    db_ = std::make_unique<Database>(std::move(*db));
}

// Defined here, where Database is a complete type: the header has just a forward declaration, and
// unique_ptr needs the full type to delete it.
PlayerDb::~PlayerDb() = default;
PlayerDb::PlayerDb(PlayerDb&&) noexcept = default;
PlayerDb& PlayerDb::operator=(PlayerDb&&) noexcept = default;

int PlayerDb::seed(const std::vector<GoalDefinition>& goals) {
    if (!db_) return 0;
    const bool made = ok(db_->exec(
        "CREATE TABLE IF NOT EXISTS goalTable (id INTEGER PRIMARY KEY, name TEXT, sortName TEXT, coins "
        "INTEGER, "
        "gems INTEGER, energy INTEGER, completeFlag INTEGER, targetScreen TEXT, priority INTEGER, goalLimit "
        "INTEGER, "
        "targetValue INTEGER, perTargetAch INTEGER, dateCompleted DATETIME);"
        "CREATE TABLE IF NOT EXISTS levelInfo (id INTEGER PRIMARY KEY, levelNo INTEGER, episodeNo INTEGER, "
        "totalRetry INTEGER, levelScore INTEGER, levelTime INTEGER, levelBestTime INTEGER, totalStar "
        "SMALLINT, "
        "GameMode INTEGER, Gems INTEGER, EpisodePart INTEGER);"
        "CREATE TABLE IF NOT EXISTS facebookData (id INTEGER PRIMARY KEY, meId TEXT, friendId TEXT, reqType "
        "TEXT, "
        "reqTime DATETIME)"));
    if (!made) return 0;

    // Both fills share this transaction, and the count is returned once the commit succeeds; an
    // error on the way returns 0. The tables were made before it began, so they do not depend on
    // the commit.
    auto transaction = db_->begin();
    if (!ok(transaction)) return 0;
    int added = 0;
    // A goal's number is its place in the shipped list; the rows that are there stay as they are.
    auto addGoal = db_->prepare(
        "INSERT OR IGNORE INTO goalTable (id, name, sortName, coins, gems, energy, completeFlag, "
        "targetScreen, "
        "priority, goalLimit, targetValue, perTargetAch, dateCompleted) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, '')");
    if (!ok(addGoal)) return 0;
    for (std::size_t k = 0; k < goals.size(); ++k) {
        const GoalDefinition& g = goals[k];
        // Indexes start at 0 and goal numbers at 1, so goals[0] becomes id 1. Reordering the
        // shipped list would leave existing rows under numbers that now mean other goals.
        if (!ok(addGoal->bind(static_cast<int>(k) + 1, g.goalName, g.sortName, g.coins, g.gems, g.energy,
                              g.completeFlag, g.targetScreen, g.priority, g.limit, g.targetValue,
                              g.perTargetAch)) ||
            !ok(addGoal->run()))
            return 0;
        added += db_->changes();
    }
    // levelInfo has its own id as key and no unique constraint on levelNo, so the NOT EXISTS test
    // is what prevents a second row for a level.
    auto addLevel = db_->prepare(
        "INSERT INTO levelInfo (levelNo, episodeNo, totalRetry, levelScore, levelTime, levelBestTime, "
        "totalStar, "
        "GameMode, Gems, EpisodePart) SELECT ?1, ?2, 0, 0, 0, 0, 0, 1, 0, ?3 "
        "WHERE NOT EXISTS (SELECT 1 FROM levelInfo WHERE levelNo = ?1 AND GameMode = 1)");
    if (!ok(addLevel)) return 0;
    for (int n = 1; n <= totalLevel; ++n) {
        // The last value is the block of ten: level 10 gives 9 / 10 + 1 = 1, level 11 gives 10 /
        // 10 + 1 = 2.
        if (!ok(addLevel->bind(n, tunnelOf(n), (n - 1) / 10 + 1)) || !ok(addLevel->run())) return 0;
        added += db_->changes();
    }
    if (!ok(transaction->commit())) return 0;
    return added;
}

std::optional<LevelRecord> PlayerDb::level(int levelNo) {
    for (const LevelRecord& record : levels()) {
        if (record.levelNo == levelNo) return record;
    }
    return std::nullopt;
}

std::vector<LevelRecord> PlayerDb::levels() {
    if (!db_) return {};
    return collect<LevelRecord>(db_->query(allLevels), levelOf);
}

std::vector<LevelRecord> PlayerDb::tunnelLevels(int episode) {
    std::vector<LevelRecord> records = levels();
    std::erase_if(records, [episode](const LevelRecord& r) { return r.episodeNo != episode; });
    return records;
}

int PlayerDb::countStart(int levelNo) {
    if (!db_) return 0;
    if (!ok(db_->run("UPDATE levelInfo SET totalRetry = totalRetry + 1 WHERE levelNo = ? AND GameMode = 1",
                     levelNo)))
        return 0;
    // For a level without a row the update succeeds but changes nothing; level() then finds no
    // record and the result is 0, the same as for a failed update.
    auto record = level(levelNo);
    return record ? record->totalRetry : 0;
}

// Example: a row with best time 40, score 500 and 2 stars, won again in 50 seconds with 700 and 3
// stars, keeps 40 and takes 700 and 3. Stars follow the score: an equal or lower score leaves them
// alone, even with more stars.
void PlayerDb::recordWin(int levelNo, std::chrono::seconds played, int score, int stars) {
    if (!db_) return;
    // Every right-hand side reads the row as it was before this statement.
    ok(db_->run(
        "UPDATE levelInfo SET levelTime = levelTime + ?1, "
        "levelBestTime = CASE WHEN levelBestTime = 0 OR ?1 < levelBestTime THEN ?1 ELSE levelBestTime END, "
        "totalStar = CASE WHEN ?2 > levelScore THEN ?3 ELSE totalStar END, "
        "levelScore = MAX(levelScore, ?2) WHERE levelNo = ?4 AND GameMode = 1",
        static_cast<std::int64_t>(played.count()), score, stars, levelNo));
}

void PlayerDb::recordLoss(int levelNo, std::chrono::seconds played) {
    if (!db_) return;
    ok(db_->run("UPDATE levelInfo SET levelTime = levelTime + ? WHERE levelNo = ? AND GameMode = 1",
                static_cast<std::int64_t>(played.count()), levelNo));
}

std::vector<GoalRecord> PlayerDb::goals() {
    if (!db_) return {};
    return collect<GoalRecord>(
        db_->query("SELECT id, name, sortName, coins, gems, energy, completeFlag, targetScreen, priority, "
                   "goalLimit, "
                   "targetValue, perTargetAch, dateCompleted FROM goalTable ORDER BY id"),
        goalOf);
}

std::vector<GoalRecord> PlayerDb::goalsWithPriority(int priority) {
    std::vector<GoalRecord> found = goals();
    std::erase_if(found, [priority](const GoalRecord& g) { return g.definition.priority != priority; });
    return found;
}

// The completeFlag = 0 condition keeps the first completion date: a repeated call matches no row,
// so changes() is 0 and the result is false.
bool PlayerDb::completeGoal(int id, std::int64_t when) {
    if (!db_) return false;
    if (!ok(db_->run(
            "UPDATE goalTable SET completeFlag = 1, dateCompleted = ? WHERE id = ? AND completeFlag = 0",
            when, id)))
        return false;
    return db_->changes() > 0;
}

std::vector<GoalRecord> PlayerDb::openGoals() {
    std::vector<GoalRecord> open = goals();
    std::erase_if(open, [](const GoalRecord& g) { return g.complete; });
    return open;
}

std::vector<GoalRecord> PlayerDb::completedGoals() {
    std::vector<GoalRecord> done = goals();
    std::erase_if(done, [](const GoalRecord& g) { return !g.complete; });
    // Dates in YYYYMMDDHHMMSS form compare correctly as plain integers, later ones being larger. A
    // completed goal without a date counts as 0 and goes last; the stable sort keeps ties in goal
    // number order.
    std::stable_sort(done.begin(), done.end(), [](const GoalRecord& a, const GoalRecord& b) {
        return a.dateCompleted.value_or(0) > b.dateCompleted.value_or(0);
    });
    return done;
}

std::optional<std::chrono::seconds> PlayerDb::lastEnergyRequest(const std::string& meId,
                                                                const std::string& friendId) {
    if (!db_) return std::nullopt;
    auto times = collect<std::chrono::seconds>(
        db_->query("SELECT reqTime FROM facebookData WHERE meId = ? AND friendId = ? AND reqType = 'energy' "
                   "ORDER BY id DESC LIMIT 1",
                   meId, friendId),
        [](const Row& row) { return std::chrono::seconds(row.integer(0)); });
    if (times.empty()) return std::nullopt;
    return times.front();
}

void PlayerDb::recordEnergyRequest(const std::string& meId, const std::string& friendId,
                                   std::chrono::seconds now) {
    if (!db_) return;
    const auto at = static_cast<std::int64_t>(now.count());
    if (!ok(db_->run(
            "UPDATE facebookData SET reqTime = ? WHERE meId = ? AND friendId = ? AND reqType = 'energy'", at,
            meId, friendId)))
        return;
    // facebookData has no unique key on the two ids, so updating first and inserting on no match
    // is what holds a pair to one energy row. changes() must be read before another statement
    // runs.
    if (db_->changes() > 0) return;
    ok(db_->run("INSERT INTO facebookData (meId, friendId, reqType, reqTime) VALUES (?, ?, 'energy', ?)",
                meId, friendId, at));
}

void PlayerDb::dropProgress() {
    // facebookData is left out, so the energy request cooldowns survive a progress reset.
    if (db_) ok(db_->exec("DROP TABLE IF EXISTS levelInfo; DROP TABLE IF EXISTS goalTable"));
}

}  // namespace gw
