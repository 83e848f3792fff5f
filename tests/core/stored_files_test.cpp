// The stored files and the player database through the real start-up: what a first launch makes,
// what later launches keep, and what happens to each kind of damage.
#include "core/device_time.h"
#include "engine/storage/database.h"
#include "support/game_fixture.h"

#include <gmock/gmock.h>

#include <limits>

namespace gw::testing {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Launches, ticks and quits the game on a documents directory and compares the JSON files and the
// SQLite database there with what was put in. The usual path is launch, quit, an edit through
// jsonOf and put, and a second launch; the edit falls between runs because a running game holds
// these values in memory and writes them itself. The names listed here are the files that the
// damage and write-failure tests walk through. leaveMarks and markKept treat them one by one, so a
// name added here needs a mark in both.
const std::vector<std::string> kFiles{"kp-data.txt",   "kp-gameData.txt", "kp-levelData.txt",
                                      "goal-data.txt", "inAppdata.txt",   "analytics-data.txt"};

class StoredFilesTest : public GameFixture {
protected:
    // Opens a new read-only connection on each call, so a check cannot change the database it
    // looks at. The caller owns the connection and must keep it alive while it reads rows from it.
    engine::Database database() {
        auto db = engine::Database::openReadOnly(file("kp-data.db"));
        EXPECT_TRUE(db) << db.error().message;
        return std::move(*db);
    }
    // Returns the first column of the first row, so it serves for a single field as well as for
    // count(*). A failed query or an empty result gives -1, which no test expects. The connection
    // is declared before the rows and therefore outlives them.
    std::int64_t count(engine::Sql sql) {
        auto db = database();
        auto rows = db.query(sql);
        EXPECT_TRUE(rows);
        return rows && *rows->step() ? rows->row().integer(0) : -1;
    }
    // Values that later tests must find intact, one in every file.
    void leaveMarks() {
        // A mark must differ from the file's default, or markKept could not tell a kept file from
        // a recreated one: coins are 123 here and 0 in a new file.
        json kp = jsonOf("kp-data.txt");
        kp["coins"] = 123;
        put("kp-data.txt", kp);
        json gameData = jsonOf("kp-gameData.txt");
        gameData["userCurrLevel"] = 9;
        put("kp-gameData.txt", gameData);
        // The mark is the second entry, 31, where a new file holds 0.
        put("kp-levelData.txt", json::parse(R"([{"level":30},{"level":31},{"level":0},{"level":0}])"));
        json goals = jsonOf("goal-data.txt");
        goals["killZombieCount"] = 17;
        put("goal-data.txt", goals);
        // Only the bought list serves as the mark, because a launch sets showSpotAd back to 0 even
        // in an intact file.
        put("inAppdata.txt", json::parse(R"({"showSpotAd":1,"bought":["noAds"]})"));
        json installed = jsonOf("analytics-data.txt");
        installed["dateOfInstallation"] = "2029-05-05";
        put("analytics-data.txt", installed);
    }
    // Whether the mark of `name` is still there.
    bool markKept(const std::string& name) {
        const json j = jsonOf(name);
        // Looks before it reads, because indexing a const json cannot add a missing key. An absent
        // value comes back as null, which equals none of the marks, so a file with its defaults or
        // another shape counts as not kept.
        auto at = [&j](const char* pointer) {
            const json::json_pointer p(pointer);
            return j.contains(p) ? j[p] : json();
        };
        if (name == "kp-data.txt") return at("/coins") == 123;
        if (name == "kp-gameData.txt") return at("/userCurrLevel") == 9;
        if (name == "kp-levelData.txt") return at("/1/level") == 31;
        if (name == "goal-data.txt") return at("/killZombieCount") == 17;
        if (name == "inAppdata.txt") return at("/bought") == json::parse(R"(["noAds"])");
        // Reached for analytics-data.txt, and also for a name that none of the branches above
        // knows.
        return at("/dateOfInstallation") == "2029-05-05";
    }
};

TEST_F(StoredFilesTest, AFirstLaunchCreatesEveryFileWithItsDefaults) {
    launch();
    EXPECT_EQ(game().app.currLevel, 1);
    EXPECT_EQ(game().app.currEpisode, 1);
    EXPECT_EQ(game().wallet.coins(), 0);
    EXPECT_EQ(game().wallet.gems(), 0);
    EXPECT_EQ(game().wallet.energy(), 10);
    tick();

    EXPECT_EQ(jsonOf("kp-data.txt"), json::parse(R"({
        "coins":0,"gems":0,"energy":10,"energyRefillFlag":0,"normalCount":0,"fireCount":0,"hammerCount":0,
        "tapDownCount":0,"GDPRPopupLanuch":0,"PersonalizedSelected":0,"PersonalizedEnabled":0,"rateUsCount":0,
        "fbCount":0,"twCount":0,"twFollowCount":0,"youtubeSubscribed":0,"goalTableCreated":1,
        "ExtraChanceFlag":0,"BonusPowerFlag":0,"ExtraEnergyFlag":0,"spinDate":0,"spinUsed":0,"totalSpin":20,
        "totalEntry":0,"spinFlag":1,"soundVolume":1})"));
    json gameData = json::parse(R"({
        "soundMute":0,"Volume":1,"gamePlayed":1,"userCurrLevel":1,"showFBRankings":1,"facebookLevel":0,"myRank":0,
        "dontShowAgainFlag":0,"tableCreate":2,"musicMute":0,"updateXMLReloadcnt":1,"XMLUpdateVersion":0,
        "analyticsOnOffFlag":1,"highScore":0,"RubberTube":0,"DestroyDevilsSpike":0,"DestroyDevilsElectric":0,
        "DestroyDevilsFire":0,"DestroyDevilsSaw":0,"fireSaw":100,"laserSaw":100,"tripleShotSaw":100,
        "poisonSaw":100,"TNTBomb":100,"dontShowBragPopup":0})");
    // Follows the fixture's clock, so it is computed here instead of standing in the literal.
    gameData["lastReloadTime"] = deviceSeconds(clock).count();
    // The tunnel map's other-games icon stores the product it shows, so that the next one differs.
    json written = jsonOf("kp-gameData.txt");
    // A missing key reads as 0 and fails this lower bound. The number may vary within the range,
    // so it is erased before the exact comparison of the rest.
    EXPECT_GE(written.value("lastDisplayedAd", 0), 1);
    EXPECT_LE(written.value("lastDisplayedAd", 0), 6);
    written.erase("lastDisplayedAd");
    EXPECT_EQ(written, gameData);
    EXPECT_EQ(jsonOf("kp-levelData.txt"),
              json::parse(R"([{"level":1},{"level":0},{"level":0},{"level":0}])"));
    EXPECT_EQ(jsonOf("goal-data.txt"), json::parse(R"({
        "killZombieCount":0,"saveAngelCount":0,"compLevelWith3Stars":0,"explosionZombieCount":0,
        "shieldZombieCount":0,"killZombieHammerCount":0,"fortuneZombieCount":0,"ghostZombieCount":0,
        "bossZombieCount":0,"brainCount":0,"use5PowersCount":0,"energyCount":0,"coinCount":0,
        "use3PowersCount":0})"));
    EXPECT_EQ(jsonOf("inAppdata.txt"), json::parse(R"({"showSpotAd":0})"));
    EXPECT_EQ(jsonOf("analytics-data.txt"), json::parse(R"({
        "dateOfInstallation":"2030-01-01","noOfTimesGamePlayed":1,"noOfTimesShopVisited":0,
        "daysTillFirstTimeShopVisited":0,"dateOfFirstTimeShopVisited":0,"stuckForSession":0,"stuckRetry":0,
        "stuckLevel":0,"stuckFromDate":0,"avgNoOfShopVisitPerSession":[],"stuckOnSameLevelForMultipleDays":[]})"));
}

TEST_F(StoredFilesTest, AFirstLaunchFillsThePlayerDatabase) {
    launch();
    auto db = database();
    auto rows = db.query(
        "SELECT id, levelNo, episodeNo, EpisodePart, totalRetry, levelScore, levelTime, "
        "levelBestTime, totalStar, GameMode, Gems FROM levelInfo ORDER BY id");
    ASSERT_TRUE(rows);
    // n counts the rows while the query sorts by id, so a gap, a duplicate or a wrong start shows
    // up as a mismatch at that row.
    int n = 0;
    for (engine::Row row : rows->rows()) {
        ++n;
        EXPECT_EQ(row.integer(0), n);
        EXPECT_EQ(row.integer(1), n);
        // Thirty levels make an episode. Integer division gives 59 / 30 = 1 for level 30, 60 / 30
        // = 2 for level 31 and 149 / 30 = 4 for level 120.
        EXPECT_EQ(row.integer(2), (n + 29) / 30) << "level " << n;
        // Ten levels make a part, and the numbering runs on across episodes: level 10 gives 9 / 10
        // + 1 = 1, level 11 gives 2 and level 120 gives 12.
        EXPECT_EQ(row.integer(3), (n - 1) / 10 + 1) << "level " << n;
        // These columns run from totalRetry to totalStar in the order of the SELECT, so a change
        // to its column list shifts the indices used here.
        for (int column = 4; column <= 8; ++column) EXPECT_EQ(row.integer(column), 0);
        EXPECT_EQ(row.integer(9), 1);
        EXPECT_EQ(row.integer(10), 0);
    }
    EXPECT_EQ(n, 120);

    auto goals = db.query("SELECT id, priority, completeFlag, dateCompleted FROM goalTable ORDER BY id");
    ASSERT_TRUE(goals);
    int k = 0;
    for (engine::Row row : goals->rows()) {
        ++k;
        EXPECT_EQ(row.integer(0), k);
        EXPECT_EQ(row.integer(1), k) << "a goal's priority is its number";
        EXPECT_EQ(row.integer(2), 0);
        EXPECT_EQ(row.text(3), "");
    }
    EXPECT_EQ(k, 22);
    EXPECT_EQ(count("SELECT count(*) FROM facebookData"), 0);
}

TEST_F(StoredFilesTest, ASecondLaunchCountsItselfAndKeepsEverythingElse) {
    launch();
    quit();
    json kp = jsonOf("kp-data.txt");
    kp["coins"] = 321;
    kp["GDPRPopupLanuch"] = 1;
    kp["PersonalizedSelected"] = 1;
    // A key the game does not know, with an object as its value, must come through reading and
    // rewriting unchanged.
    kp["fromALaterVersion"] = {{"nested", true}};
    put("kp-data.txt", kp);
    json levels = jsonOf("kp-levelData.txt");
    levels[0]["stars"] = 12;
    // A fifth entry goes beyond the four a new file has; it must be neither cut off nor altered.
    levels.push_back({{"level", 121}});
    put("kp-levelData.txt", levels);
    for (const std::string name : {"kp-gameData.txt", "goal-data.txt", "analytics-data.txt"}) {
        json j = jsonOf(name);
        j["fromALaterVersion"] = "kept";
        put(name, j);
    }
    put("inAppdata.txt", json::parse(R"({"showSpotAd":1,"fromALaterVersion":"kept"})"));

    launch();
    tick();
    EXPECT_EQ(game().wallet.coins(), 321);
    EXPECT_TRUE(game().app.IsGDPRAccepted);
    EXPECT_EQ(game().app.currLevel, 0) << "only a first run sets the current level";
    json after = jsonOf("kp-data.txt");
    EXPECT_EQ(after["coins"], 321);
    EXPECT_EQ(after["GDPRPopupLanuch"], 1);
    EXPECT_EQ(after["fromALaterVersion"], json({{"nested", true}}));
    EXPECT_EQ(jsonOf("kp-levelData.txt"),
              json::parse(R"([{"level":1,"stars":12},{"level":0},{"level":0},{"level":0},{"level":121}])"));
    json gameData = jsonOf("kp-gameData.txt");
    EXPECT_EQ(gameData["gamePlayed"], 2);
    EXPECT_EQ(gameData["updateXMLReloadcnt"], 2);
    EXPECT_EQ(gameData["fromALaterVersion"], "kept");
    EXPECT_EQ(jsonOf("analytics-data.txt")["noOfTimesGamePlayed"], 2);
    EXPECT_EQ(jsonOf("analytics-data.txt")["fromALaterVersion"], "kept");
    EXPECT_EQ(jsonOf("goal-data.txt")["fromALaterVersion"], "kept");
    // showSpotAd was put in as 1 and is 0 after the launch, while the unknown key beside it stays.
    EXPECT_EQ(jsonOf("inAppdata.txt"), json::parse(R"({"showSpotAd":0,"fromALaterVersion":"kept"})"));
    // Seeding again on the second launch would show here as more than 120 rows.
    EXPECT_EQ(count("SELECT count(*) FROM levelInfo"), 120);
}

TEST_F(StoredFilesTest, CountsAndBalancesAtTheLargestIntStayThere) {
    constexpr int most = std::numeric_limits<int>::max();
    launch();
    quit();
    json gameData = jsonOf("kp-gameData.txt");
    // One more start would add 1 to the largest int, which overflows; the count has to stay where
    // it is.
    gameData["gamePlayed"] = most;
    gameData["updateXMLReloadcnt"] = most;
    put("kp-gameData.txt", gameData);
    json analytics = jsonOf("analytics-data.txt");
    analytics["noOfTimesGamePlayed"] = most;
    put("analytics-data.txt", analytics);
    json kp = jsonOf("kp-data.txt");
    kp["coins"] = most;
    // The smallest int leaves no room to subtract the 5 gems taken back below, so a plain
    // subtraction would overflow before the result could be raised to 0.
    kp["gems"] = std::numeric_limits<int>::min();
    put("kp-data.txt", kp);

    launch();
    game().wallet.addCoins(50);
    game().wallet.takeBack(Currency::gems, 5);
    tick();
    EXPECT_EQ(jsonOf("kp-gameData.txt")["gamePlayed"], most);
    EXPECT_EQ(jsonOf("kp-gameData.txt")["updateXMLReloadcnt"], most);
    EXPECT_EQ(jsonOf("analytics-data.txt")["noOfTimesGamePlayed"], most);
    EXPECT_EQ(game().wallet.coins(), most);
    EXPECT_EQ(game().wallet.gems(), 0) << "taking back never leaves a balance below zero";
}

TEST_F(StoredFilesTest, AnOlderFileGainsTheKeysItLacksAndKeepsItsOwn) {
    launch();
    quit();
    // Replaces the whole file, so the keys not named here are really absent at the next launch.
    put("kp-data.txt", json::parse(R"({"coins":50,"gems":2,"energy":4,"hammerCount":3})"));
    put("kp-gameData.txt", json::parse(R"({"soundMute":1,"Volume":0.25,"gamePlayed":7,"userCurrLevel":12})"));
    launch();
    tick();
    json kp = jsonOf("kp-data.txt");
    EXPECT_EQ(kp["coins"], 50);
    EXPECT_EQ(kp["hammerCount"], 3);
    for (const char* key :
         {"GDPRPopupLanuch", "PersonalizedSelected", "PersonalizedEnabled", "youtubeSubscribed"})
        EXPECT_EQ(kp[key], 0) << key;
    EXPECT_FALSE(kp.contains("goalTableCreated")) << "what only a new file gets is not added later";
    json gameData = jsonOf("kp-gameData.txt");
    EXPECT_EQ(gameData["soundMute"], 1);
    EXPECT_EQ(gameData["Volume"], 0.25);
    // A stored count goes on from its value, 7 to 8, whereas the missing updateXMLReloadcnt below
    // begins at 1.
    EXPECT_EQ(gameData["gamePlayed"], 8);
    EXPECT_EQ(gameData["updateXMLReloadcnt"], 1) << "missing, it starts at 1";
    EXPECT_EQ(gameData["XMLUpdateVersion"], 0);
    EXPECT_EQ(gameData["analyticsOnOffFlag"], 1);
    EXPECT_FALSE(gameData.contains("tableCreate")) << "not a first run";
}

// Each damaged file is set aside with its content, replaced by its defaults, and named on the
// console; the other files keep what they held.
TEST_F(StoredFilesTest, DamagedFilesAreSetAsideAndNothingIntactIsLost) {
    launch();
    quit();
    // A copy of the path, because documents is pointed at a new directory for every case while
    // this one stays the intact source.
    const fs::path base = documents;
    struct Damage {
        const char* what;
        std::string bytes;  // empty means the file is removed
        // False only for the missing file, which leaves nothing to set aside.
        bool setAside;
    };
    int caseNumber = 0;
    for (const std::string& name : kFiles) {
        const std::string whole = bytesOf(name);
        // Valid JSON with the wrong outermost type: the level file holds an array and gets an
        // object, while the others hold an object and get an array.
        const std::string wrongShape = name == "kp-levelData.txt" ? R"({"level":1})" : "[1,2,3]";
        // The empty case holds one space, since an empty string already means removal. Half of a
        // JSON file lacks its closing bracket and cannot be parsed.
        for (const Damage& damage : {Damage{"missing", "", false}, Damage{"empty", " ", true},
                                     Damage{"cut short", whole.substr(0, whole.size() / 2), true},
                                     Damage{"garbage", "\x01\x02 not a saved game", true},
                                     Damage{"the wrong shape", wrongShape, true}}) {
            SCOPED_TRACE(name + " " + damage.what);
            documents = base.parent_path() / ("case-" + std::to_string(++caseNumber));
            // Creates the case's directory and copies the files that lie directly in the base;
            // without the recursive option, subdirectories are not followed.
            fs::copy(base, documents);
            // The marks go in before the damage, because leaveMarks reads and rewrites the files
            // and would trip over a broken one or repair it.
            leaveMarks();
            if (damage.bytes.empty()) {
                fs::remove(file(name));
            } else {
                putBytes(name, damage.bytes);
            }
            Console console;
            launch();
            tick();
            const std::string lines = console.take();
            // Damage to one file must not keep the game from reaching its first screen.
            EXPECT_EQ(runtime().scenes().sceneName(engine::SceneSlot::Current), "menu");
            for (const std::string& other : kFiles) {
                if (other == name) continue;
                EXPECT_TRUE(markKept(other)) << other;
            }
            EXPECT_FALSE(markKept(name)) << "defaults took the damaged file's place";
            const auto aside = setAside(name);
            if (damage.setAside) {
                // An ASSERT, because the lines below index the first element.
                ASSERT_EQ(aside.size(), 1u);
                std::ifstream in(aside[0], std::ios::binary);
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damage.bytes);
                EXPECT_THAT(lines, HasSubstr(name));
                EXPECT_THAT(lines, HasSubstr(aside[0].filename().string()));
            } else {
                EXPECT_TRUE(aside.empty());
            }
            // Ends this run before the next case moves documents elsewhere.
            quit();
        }
    }
}

TEST_F(StoredFilesTest, AValueOfTheWrongTypeReadsAsItsDefault) {
    launch();
    quit();
    // gems is the sound value among damaged neighbours and must survive them. The fraction 3.5 is
    // not cut to 3: energy falls back to its default of 10.
    put("kp-data.txt", json::parse(R"({"coins":"lots","gems":7,"energy":3.5,"energyRefillFlag":9,
                                      "GDPRPopupLanuch":"yes","lastFilledEnergyOSTime":42})"));
    put("kp-gameData.txt", json::parse(R"({"Volume":"loud","gamePlayed":4,"instForSlideShown":1})"));
    // Entries are judged one by one and fall back to the default of their own position: "one"
    // becomes 1, the bare 7 becomes 0, and 31 stays. The console counts tunnels from 1, so it
    // names tunnels 1 and 3.
    put("kp-levelData.txt", json::parse(R"([{"level":"one"},{"level":31},7,{"level":0}])"));
    Console console;
    launch();
    tick();
    const std::string lines = console.take();
    EXPECT_EQ(game().wallet.coins(), 0);
    EXPECT_EQ(game().wallet.gems(), 7);
    EXPECT_EQ(game().wallet.energy(), 10);
    EXPECT_EQ(game().saves.kpData->energyRefillFlag, EnergyRefill::available);
    EXPECT_FALSE(game().saves.kpData->GDPRPopupLanuch);
    EXPECT_FALSE(game().saves.kpData->lastFilledEnergyOSTime);
    EXPECT_EQ(game().saves.gameData->Volume, 1);
    EXPECT_EQ(game().saves.gameData->gamePlayed, 5);
    EXPECT_FALSE(game().saves.gameData->instForSlideShown) << "a truth value, not a number";
    EXPECT_EQ(game().saves.levelData->level, (std::array<int, 4>{1, 31, 0, 0}));
    for (const char* key :
         {"\"coins\"", "\"energy\"", "\"energyRefillFlag\"", "\"Volume\"", "tunnel 1", "tunnel 3"})
        EXPECT_THAT(lines, HasSubstr(key));
    EXPECT_TRUE(setAside("kp-data.txt").empty()) << "the file as a whole was readable";
    // The default also replaces the bad value in the file at the next save.
    EXPECT_EQ(jsonOf("kp-data.txt")["coins"], 0);
}

TEST_F(StoredFilesTest, ADirectoryThatCannotBeWrittenLosesNothing) {
    launch();
    game().wallet.addCoins(40);
    tick();
    quit();
    std::map<std::string, std::string> before;
    // Taken after quit, when the game no longer writes.
    for (const std::string& name : kFiles) before[name] = bytesOf(name);
    const std::string databaseBefore = bytesOf("kp-data.db");
    // Every write goes through a temporary file beside its target, and SQLite through its journal:
    // with those names taken by directories nothing can be written, even by a superuser.
    for (const std::string& name : kFiles) fs::create_directory(file(name + ".tmp"));
    fs::create_directory(file("kp-data.db-journal"));

    Console console;
    launch();
    EXPECT_EQ(game().wallet.coins(), 40);
    // Memory now holds 45 coins while the file still says 40.
    game().wallet.addCoins(5);
    tick();
    EXPECT_THAT(console.take(),
                HasSubstr("the old file stays, and saving is tried again with the next change"));
    // Bytes are compared, not parsed values, so even a rewrite with the same meaning but another
    // layout would fail.
    for (const std::string& name : kFiles) EXPECT_EQ(bytesOf(name), before[name]) << name;
    EXPECT_EQ(bytesOf("kp-data.db"), databaseBefore);

    // Once the directory can be written again, the next change is saved.
    for (const std::string& name : kFiles) fs::remove(file(name + ".tmp"));
    // 40 + 5 + 5 = 50: the 5 coins whose save failed were still in memory and are written along
    // with this change. The journal directory stays, as only a JSON file is checked from here on.
    game().wallet.addCoins(5);
    tick();
    EXPECT_EQ(jsonOf("kp-data.txt")["coins"], 50);
}

TEST_F(StoredFilesTest, ALostDatabaseIsMadeAgainAndNothingIsDoubled) {
    launch();
    // This goal and the start of level 7 leave one changed row in each table, so rows that were
    // reset, and not merely doubled, are noticed too.
    game().goals.unlockGoal(Goal::reachLevel50);
    game().db.countStart(7);
    quit();

    // Without the settings file the seeding takes its first-run branch: the rows that are there stay.
    fs::remove(file("kp-gameData.txt"));
    launch();
    EXPECT_EQ(count("SELECT count(*) FROM levelInfo"), 120);
    EXPECT_EQ(count("SELECT count(*) FROM goalTable"), 22);
    // Reads the flag itself, not a number of rows: 1 means that the goal is still complete.
    EXPECT_EQ(count("SELECT completeFlag FROM goalTable WHERE id = 3"), 1);
    EXPECT_EQ(count("SELECT totalRetry FROM levelInfo WHERE levelNo = 7"), 1);
    quit();

    // Now the settings file exists and the database does not, so the tables must be made although
    // this is no first run.
    fs::remove(file("kp-data.db"));
    launch();
    EXPECT_EQ(count("SELECT count(*) FROM levelInfo"), 120);
    EXPECT_EQ(count("SELECT count(*) FROM goalTable"), 22);
    EXPECT_EQ(count("SELECT count(*) FROM facebookData"), 0);
    quit();

    // Long enough for an SQLite header but without its signature, so the file exists and is not a
    // database.
    putBytes("kp-data.db", std::string(4096, 'x'));
    Console console;
    launch();
    EXPECT_THAT(console.take(), HasSubstr("kp-data.db is damaged"));
    EXPECT_EQ(count("SELECT count(*) FROM levelInfo"), 120);
    EXPECT_EQ(setAside("kp-data.db").size(), 1u);
}

}  // namespace
}  // namespace gw::testing
