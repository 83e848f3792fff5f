/*
 * Prepares the stored files, the player database and the sounds for a run. seedStoredData drives
 * it: it loads each file through Saves, takes the load result to tell a first run from a later
 * one, and edits the copies in place, to be written when the tick ends. The order matters: the app
 * state is reset before the first-run values go in, and the game data is loaded before the
 * analytics data, which may borrow its launch count.
 */
#include "core/seeding.h"

#include "core/game.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/storage/json_file.h"

#include <nlohmann/json.hpp>

namespace gw {

using nlohmann::json;

namespace {

constexpr const char* goalFile = "goalDetail.txt";

// True for signed and unsigned integers, false for a float such as 5.0 and for a JSON true or
// false.
bool isWhole(const json& v) {
    return v.is_number_integer();
}

// Stricter than the stored files, where a wrong type reads as its default: one missing or mistyped
// key rejects the whole goal.
std::optional<GoalDefinition> goalOf(const json& e) {
    if (!e.is_object()) return std::nullopt;
    GoalDefinition g;
    auto text = [&](const char* key, std::string& out) {
        auto it = e.find(key);
        if (it == e.end() || !it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    auto whole = [&](const char* key, int& out) {
        auto it = e.find(key);
        if (it == e.end() || !isWhole(*it)) return false;
        out = it->get<int>();
        return true;
    };
    // Exactly three whole numbers, in the order coins, gems, energy: [100, 2, 0] gives 100 coins,
    // 2 gems and no energy. The size is tested before any element is indexed.
    auto value = e.find("goalValue");
    if (value == e.end() || !value->is_array() || value->size() != 3 || !isWhole((*value)[0]) ||
        !isWhole((*value)[1]) || !isWhole((*value)[2]))
        return std::nullopt;
    g.coins = (*value)[0].get<int>();
    g.gems = (*value)[1].get<int>();
    g.energy = (*value)[2].get<int>();
    if (!text("goalName", g.goalName) || !text("sortName", g.sortName) ||
        !text("targetScreen", g.targetScreen) || !whole("completeFlag", g.completeFlag) ||
        !whole("priority", g.priority) || !whole("limit", g.limit) || !whole("targetValue", g.targetValue) ||
        !whole("perTargetAch", g.perTargetAch))
        return std::nullopt;
    return g;
}

// The first run of the player database and the files that only a first run sets.
void seedFirstRun(Game& game) {
    // gamePlayed is left alone: its default of 1 already counts this launch.
    GameData& data = game.saves.gameData.edit();
    data.lastReloadTime = game.deviceSeconds();
    data.updateXMLReloadcnt = 1;
    game.app.UnlockEpisode = false;
    data.tableCreate = 2;
    game.app.currEpisode = 1;
    game.app.currLevel = 1;
}

}  // namespace

std::vector<GoalDefinition> readGoalDefinitions(const Game& game) {
    auto path = game.runtime.directories().findResource(goalFile);
    if (!path) {
        engine::log("{} is not among the shipped resources; there are no goals this run", goalFile);
        return {};
    }
    auto list = engine::readJsonFile(*path);
    if (!list || !list->is_array()) {
        engine::log("{}: {}", goalFile, list ? "not a list of goals" : list.error().message);
        return {};
    }
    std::vector<GoalDefinition> goals;
    for (const json& element : *list) {
        auto goal = goalOf(element);
        // A goal's number is its place, so a bad one cannot simply be skipped: the rest would move.
        if (!goal) {
            // With two goals accepted, a bad third is reported as goal 3 and the two are returned.
            engine::log("{}: goal {} is not a goal definition; the list stops before it", goalFile,
                        goals.size() + 1);
            break;
        }
        goals.push_back(std::move(*goal));
    }
    return goals;
}

void seedStoredData(Game& game) {
    Saves& saves = game.saves;
    AppState& app = game.app;

    saves.load(saves.levelData);

    game.refunds.BackCoins = 0;
    game.refunds.BackGems = 0;
    app.UnlockEpisode = false;
    app.currLevel = 0;
    app.currEpisode = 0;
    app.selectLevelFlag = SelectLevelFlag::none;
    app.arrowActive = true;

    // Older files gain the keys they lack by being written back whole.
    saves.load(saves.kpData);
    saves.kpData.edit();

    saves.load(saves.inAppData);
    // The flag is stored but describes a single run, so each seeding clears it.
    saves.inAppData.edit().showSpotAd = false;
    engine::log("calling function menu");

    // A damaged file counts as a first run too: only read means that the values came from the
    // file.
    const bool firstRun = saves.load(saves.gameData) != LoadResult::read;
    if (firstRun) {
        seedFirstRun(game);
    } else {
        GameData& data = saves.gameData.edit();
        data.gamePlayed = engine::addCapped(data.gamePlayed, 1);
        data.updateXMLReloadcnt = engine::addCapped(data.updateXMLReloadcnt.value_or(0), 1);
    }
    // Whatever was lost of the database is made again, and nothing that is there twice.
    game.db.seed(readGoalDefinitions(game));

    saves.load(saves.goalData);
    saves.goalData.edit();

    if (saves.load(saves.analyticsData) == LoadResult::read) {
        int& played = saves.analyticsData.edit().noOfTimesGamePlayed;
        played = engine::addCapped(played, 1);
    } else {
        AnalyticsData& data = saves.analyticsData.edit();
        data.dateOfInstallation = game.getDeviceTime().substr(0, 10);
        // The launch count was already raised above: a stored 7 became 8, so a new analytics file
        // starts at 8.
        data.noOfTimesGamePlayed = saves.gameData->gamePlayed;
    }

    game.sounds.loadTable();
}

}  // namespace gw
