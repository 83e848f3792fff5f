/*
 * Exercises the database wrapper on real files: bound values, typed reads, transactions, misuse,
 * recovery from damage and read-only opening. openOrFail gives a test a usable Database or ends it
 * with an exception, and count reads one number back through query, step and row. Calls return
 * results that may hold an error, so tests assert success before they use a value.
 */
#include "engine/storage/database.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {
namespace fs = std::filesystem;

class DatabaseTest : public ::testing::Test {
protected:
    fs::path file(const char* name) const { return scratch_.path() / name; }

    // Throws because ASSERT macros need a function returning void; GoogleTest reports the
    // exception as a failure of the running test.
    static Database openOrFail(const fs::path& path) {
        auto db = Database::open(path);
        if (!db) throw std::runtime_error(db.error().message);
        // `*db` is not a plain local variable, so without std::move the return would ask for a
        // copy.
        return std::move(*db);
    }
    // Returns -1 when the query fails or gives no row. COUNT(*) cannot be negative, so an error is
    // never mistaken for an empty table.
    static std::int64_t count(Database& db, Sql sql) {
        auto statement = db.query(sql);
        if (!statement || !statement->step().value_or(false)) return -1;
        return statement->row().integer(0);
    }

    // A fixture member outlives the databases that tests hold as locals, so they are closed before
    // the directory goes.
    TemporaryDirectory scratch_ = testing::scratchDirectory("gravewick-db");
};

TEST_F(DatabaseTest, HostileTextTravelsOnlyAsAValue) {
    Database db = openOrFail(file("kp-data.db"));
    ASSERT_TRUE(
        db.exec("CREATE TABLE facebookData (id INTEGER PRIMARY KEY, meId TEXT, friendId TEXT, "
                "reqType TEXT, reqTime INTEGER)"));
    // The explicit length 10 keeps the nul byte and the text after it; built from a plain literal,
    // the string would stop after "nul". It has to come back whole, so the wrapper must go by
    // length and not by terminator.
    const std::string hostile[] = {
        "x'); DROP TABLE facebookData; --",
        "\" OR 1=1 --",
        "Robert'); DELETE FROM facebookData WHERE ('1'='1",
        std::string("nul\0inside", 10),
        "?1 :name @x $y",
        "",
    };
    for (const auto& text : hostile) {
        ASSERT_TRUE(
            db.run("INSERT INTO facebookData (meId, friendId, reqType, reqTime) VALUES (?, ?, 'energy', ?)",
                   "me", text, 86400));
    }
    // The count also shows that the table survived the DROP and DELETE texts.
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM facebookData"), std::ssize(hostile));

    auto lookup = db.prepare("SELECT friendId, reqTime FROM facebookData WHERE meId = ? AND friendId = ?");
    ASSERT_TRUE(lookup);
    for (const auto& text : hostile) {
        // The statement is prepared once and bound anew for each text, so values and position left
        // from the previous round must not carry over.
        ASSERT_TRUE(lookup->bind("me", text));
        int found = 0;
        for (Row row : lookup->rows()) {
            EXPECT_EQ(row.text(0), text);
            EXPECT_EQ(row.get<int>(1), 86400);
            ++found;
        }
        // The loop ends in the same way after the last row and after a failure, so the error has
        // to be asked for separately.
        EXPECT_FALSE(lookup->error());
        EXPECT_EQ(found, 1) << text;
    }
}

TEST_F(DatabaseTest, TypedReadsAndNulls) {
    Database db = openOrFail(file("levels.db"));
    ASSERT_TRUE(
        db.exec("CREATE TABLE levelInfo (levelNo INTEGER, levelScore INTEGER, totalStar INTEGER, "
                "share REAL, note TEXT)"));
    // 2^40 does not fit in 32 bits, so a value narrowed on its way in or out would show. The empty
    // optional is stored as NULL.
    ASSERT_TRUE(db.run("INSERT INTO levelInfo VALUES (?, ?, ?, ?, ?)", 7, std::int64_t{1} << 40, true, 0.75,
                       std::optional<std::string>{}));
    auto row = db.query("SELECT * FROM levelInfo WHERE levelNo = ?", 7);
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->step().value_or(false));
    Row r = row->row();
    EXPECT_EQ(r.columns(), 5);
    EXPECT_EQ(r.get<std::int64_t>(1), std::int64_t{1} << 40);
    EXPECT_TRUE(r.get<bool>(2));
    EXPECT_DOUBLE_EQ(r.get<double>(3), 0.75);
    EXPECT_TRUE(r.isNull(4));
    // NULL reads as empty text, so isNull is needed to tell it from a stored empty string.
    EXPECT_EQ(r.text(4), "");
    // The fallback is true here, so that an error fails the check just as a second row would.
    EXPECT_FALSE(row->step().value_or(true)) << "one row only";
}

TEST_F(DatabaseTest, TransactionsCommitOrRollBack) {
    Database db = openOrFail(file("goals.db"));
    ASSERT_TRUE(db.exec("CREATE TABLE goalTable (id INTEGER PRIMARY KEY, name TEXT NOT NULL)"));
    {
        auto tx = db.begin();
        ASSERT_TRUE(tx);
        ASSERT_TRUE(db.run("INSERT INTO goalTable (name) VALUES (?)", "Kill 300 zombies"));
    }  // abandoned: rolled back
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM goalTable"), 0);
    {
        auto tx = db.begin();
        ASSERT_TRUE(tx);
        for (int i = 0; i < 120; ++i) ASSERT_TRUE(db.run("INSERT INTO goalTable (name) VALUES (?)", i));
        ASSERT_TRUE(tx->commit());
    }
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM goalTable"), 120);
    // The rolled-back insert used up no id: numbering starts at 1 and the last of 120 rows gets
    // 120.
    EXPECT_EQ(db.lastInsertId(), 120);

    auto violation = db.run("INSERT INTO goalTable (name) VALUES (?)", nullptr);
    ASSERT_FALSE(violation);
    EXPECT_NE(violation.error().message.find("NOT NULL"), std::string::npos) << violation.error().message;
}

TEST_F(DatabaseTest, MisuseIsAnErrorNotASilentSkip) {
    Database db = openOrFail(file("misuse.db"));
    EXPECT_FALSE(db.prepare("CREATE TABLE a (x); CREATE TABLE b (y)"))
        << "the second statement would never run";
    EXPECT_FALSE(db.prepare("SELECT * FROM nowhere"));
    // exec accepts several statements where prepare takes one. That table a can still be created
    // shows the refused prepare ran nothing.
    EXPECT_TRUE(db.exec("CREATE TABLE a (x); CREATE TABLE b (y)"));
    // Table a exists by now, so the failure comes from giving two values for one placeholder.
    auto tooMany = db.query("INSERT INTO a VALUES (?)", 1, 2);
    EXPECT_FALSE(tooMany);
}

TEST_F(DatabaseTest, DamagedFileIsSetAsideAndAFreshOneMade) {
    // A file that is not a database at all.
    fs::path garbage = file("kp-data.db");
    std::ofstream(garbage, std::ios::binary) << std::string(3000, 'Z');

    // A real database whose pages were overwritten in the middle.
    fs::path torn = file("torn.db");
    {
        // The inner scope closes the database before its file is overwritten below.
        Database db = openOrFail(torn);
        ASSERT_TRUE(
            db.exec("CREATE TABLE levelInfo (levelNo INTEGER, levelScore INTEGER, note TEXT);"
                    "CREATE INDEX byScore ON levelInfo (levelScore)"));
        auto tx = db.begin();
        for (int i = 0; i < 2000; ++i) {
            ASSERT_TRUE(
                db.run("INSERT INTO levelInfo VALUES (?, ?, ?)", i, i * 7, std::string(40, 'a' + i % 26)));
        }
        ASSERT_TRUE(tx->commit());
    }
    {
        // Both in and out are needed: out alone would empty the file on opening.
        std::fstream f(torn, std::ios::in | std::ios::out | std::ios::binary);
        // Bytes 20580 to 32867 are overwritten. The notes alone take 80000 bytes, so this lies
        // inside the file and leaves its beginning intact; the damage cannot be noticed from the
        // first bytes.
        f.seekp(4096 * 5 + 100);
        f << std::string(4096 * 3, '\x7f');
    }

    for (const fs::path& path : {garbage, torn}) {
        // Read before opening, because open moves the damaged file away and puts a new one in its
        // place.
        auto content = std::ifstream(path, std::ios::binary);
        std::string before((std::istreambuf_iterator<char>(content)), {});

        auto db = Database::open(path);
        ASSERT_TRUE(db) << db.error().message;
        ASSERT_TRUE(db->setAsideAs()) << path;
        std::ifstream kept(*db->setAsideAs(), std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), before)
            << "the damaged copy is kept whole";

        EXPECT_TRUE(db->exec("CREATE TABLE levelInfo (levelNo INTEGER)"))
            << "the fresh file is empty and usable";
        auto problems = db->check(Database::Check::full);
        ASSERT_TRUE(problems);
        EXPECT_TRUE(problems->empty());
    }

    // The counterpart: a file without damage must not be set aside.
    Database sound = openOrFail(file("sound.db"));
    EXPECT_FALSE(sound.setAsideAs());
}

TEST_F(DatabaseTest, ReadOnlyOpenOfAMissingFileIsAClearError) {
    auto db = Database::openReadOnly(file("newData.db"));
    ASSERT_FALSE(db);
    EXPECT_NE(db.error().message.find("newData.db"), std::string::npos) << db.error().message;
    // Opening for reading must not leave an empty database behind.
    EXPECT_FALSE(fs::exists(file("newData.db")));
}

}  // namespace
}  // namespace engine
