/*
 * Turns a level's rows of the price table into an array of optional offers, one slot per power,
 * and answers the questions asked of them. The array is filled first; the tutorial then edits one
 * slot in place, so it needs a row already read, and an empty slot stays empty. A failed open or
 * query is logged and leaves all slots empty, which makes every power count as not offered.
 */
#include "menus/boost_rules.h"

#include "engine/base/log.h"
#include "engine/storage/database.h"

namespace gw {

namespace {
constexpr int energyTutorialLevel = 6;
constexpr int firstVideoLevel = 9;
constexpr int lastBigSawVideoLevel = 11;

// Value 1 takes slot 0. A value of 0 would wrap to a huge index, which at() answers by throwing.
std::size_t slot(Power p) {
    return static_cast<std::size_t>(p) - 1;
}

Currency currency(std::int64_t unit) {
    return unit == 2 ? Currency::gems : Currency::coins;
}
}  // namespace

LevelPowers readLevelPowers(const std::filesystem::path& path, int level) {
    LevelPowers out{};
    auto db = engine::Database::openReadOnly(path);
    if (!db) {
        engine::log("boost: {}", db.error().message);
        return out;
    }
    auto rows = db->query(
        "SELECT powerId, qty, price, unit, inPrice, inUnit FROM levelPowers WHERE leveId = ?", level);
    if (!rows) {
        engine::log("boost: {}", rows.error().message);
        return out;
    }
    for (engine::Row row : rows->rows()) {
        const int id = row.get<int>(0);
        // Ids outside 1 to 4 have no slot and would make at() throw. If an id comes twice, the
        // later row wins.
        if (id < 1 || id > 4) continue;
        out.at(static_cast<std::size_t>(id - 1)) =
            PowerPrice{row.get<int>(1), row.get<int>(2), currency(row.integer(3)), row.get<int>(4),
                       currency(row.integer(5))};
    }
    return out;
}

std::optional<TutorialPower> tutorialPower(int level) {
    switch (level) {
        case 8: return TutorialPower{Power::spike, 3};
        case 12: return TutorialPower{Power::bigSaw, 5};
        case 22: return TutorialPower{Power::skip, std::nullopt};
        default: return std::nullopt;
    }
}

bool applyTutorial(int level, LevelPowers& powers) {
    const auto tutorial = tutorialPower(level);
    if (!tutorial) return false;
    auto& row = powers.at(slot(tutorial->power));
    if (!row) return false;
    // Not 0, because offered() turns down a row priced at 0.
    row->price = 1;
    if (tutorial->qty) row->qty = *tutorial->qty;
    return true;
}

bool tutorialVisit(int level, bool tutorialApplied) {
    return level == energyTutorialLevel || tutorialApplied;
}

std::optional<bool>& unlockFlag(GameData& data, Power power) {
    switch (power) {
        case Power::trajectory: return data.TrajectoryLocked;
        case Power::spike: return data.SpikeBallLocked;
        case Power::bigSaw: return data.BigSawLocked;
        case Power::skip: return data.SkipLocked;
    }
    return data.SkipLocked;
}

// A flag that was never set counts as locked.
bool unlocked(const GameData& data, Power power) {
    GameData copy = data;  // the flags are read through the one table of keys
    return unlockFlag(copy, power).value_or(false);
}

bool offered(const std::optional<PowerPrice>& row, bool isUnlocked) {
    return row && row->price > 0 && isUnlocked;
}

bool hasVideoOffer(int level) {
    // Level 8 already falls below the first bound, so just 12 and 22 are named.
    return level >= firstVideoLevel && level != 12 && level != 22;
}

// The coin has no say on levels 9 to 11; from there on the unlock flag has none.
Power videoPower(int level, bool bigSawUnlocked, bool coin) {
    if (level >= firstVideoLevel && level <= lastBigSawVideoLevel)
        return bigSawUnlocked ? Power::bigSaw : Power::spike;
    return coin ? Power::spike : Power::bigSaw;
}

}  // namespace gw
