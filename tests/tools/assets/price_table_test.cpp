/*
 * Runs price lists through the CSV reader and the database writer, then reads the table back with
 * plain SQL. The fixture gives each test a directory named after the process, so test processes
 * running side by side do not share files. A bad list must yield an error and no rows at all.
 */
#include "price_table.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include <unistd.h>

namespace assets {
namespace {

namespace fs = std::filesystem;

class PriceTableTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("gravewick-prices-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    PriceTable read(const std::string& text) {
        std::ofstream(dir_ / "prices.csv") << text;
        return readPriceCsv(dir_ / "prices.csv");
    }

    // Opened read-only, so a database that was never written fails here instead of being created
    // empty. If the query cannot be prepared, the statement stays null, the loop is skipped and
    // the caller gets no rows.
    std::vector<PowerPrice> readBack(const fs::path& db) {
        sqlite3* conn = nullptr;
        std::vector<PowerPrice> rows;
        EXPECT_EQ(sqlite3_open_v2(db.c_str(), &conn, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(conn,
                           "SELECT leveId, powerId, qty, price, unit, inPrice, inUnit FROM levelPowers"
                           " ORDER BY leveId, powerId",
                           -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            // Filled by position: the SELECT's column order must match the field order of
            // PowerPrice.
            rows.push_back({sqlite3_column_int(s, 0), sqlite3_column_int(s, 1), sqlite3_column_int(s, 2),
                            sqlite3_column_int(s, 3), sqlite3_column_int(s, 4), sqlite3_column_int(s, 5),
                            sqlite3_column_int(s, 6)});
        }
        sqlite3_finalize(s);
        sqlite3_close(conn);
        return rows;
    }

    fs::path dir_;
};

TEST_F(PriceTableTest, CsvBecomesTheLevelPowersTable) {
    // The comment, the blank line, the spaces after commas and the CRLF ending must all be
    // accepted.
    const auto table = read(
        "# prices\n"
        "leveId,powerId,qty,price,unit,inPrice,inUnit\n"
        "\n"
        "1, 2, 2, 150, 1, 200, 1\r\n"
        "10,4,1,3,2,4,2\n"
        "11,3,0,0,1,300,1\n");
    ASSERT_EQ(table.error, "");
    // The last row has qty 0 and price 0 and is valid; qty 0 with a price of 150 is refused in the
    // next test.
    const std::vector<PowerPrice> expected{
        {1, 2, 2, 150, 1, 200, 1}, {10, 4, 1, 3, 2, 4, 2}, {11, 3, 0, 0, 1, 300, 1}};
    EXPECT_EQ(table.rows, expected);

    // Written twice: the second build replaces the first instead of failing on its rows.
    const auto db = dir_ / "out" / "newData.db";
    ASSERT_EQ(writePriceDatabase(table.rows, db), "");
    // Only the middle row goes in this time, so anything left from the first build would show up
    // in readBack().
    ASSERT_EQ(writePriceDatabase({table.rows[1]}, db), "");
    EXPECT_EQ(readBack(db), std::vector<PowerPrice>{table.rows[1]});
    EXPECT_FALSE(fs::exists(db.string() + ".partial"));
}

TEST_F(PriceTableTest, BadLinesAreNamedByNumber) {
    const std::string header = "leveId,powerId,qty,price,unit,inPrice,inUnit\n";
    // Line numbers count the header and comments: in the duplicate case the header is 1, the row
    // 2, "#" 3 and the repeat 4. "15O" ends in a letter, and a trailing comma makes an eighth,
    // empty value.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"level,power\n", ":1: the header"},
        {header + "1,2,2,150,1,200\n", ":2: a row needs 7 values"},
        {header + "1,2,2,15O,1,200,1\n", ":2: price \"15O\" is not a whole number"},
        {header + "1,2,2,,1,200,1\n", ":2: price \"\" is not"},
        {header + "1,2,2,150,1,200,1,\n", ":2: a row needs 7 values"},
        {header + "1,5,2,150,1,200,1\n", ":2: powerId"},
        {header + "1,2,0,150,1,200,1\n", ":2: an offered power needs a qty"},
        {header + "1,2,2,150,3,200,1\n", ":2: unit must be"},
        {header + "1,2,2,150,1,0,1\n", ":2: inPrice"},
        {header + "1,2,2,150,1,200,1\n#\n1,2,2,150,1,200,1\n", ":4: level 1 has power 2 twice"},
        {"# nothing\n", "no header"},
    };
    for (const auto& c : cases) {
        const auto table = read(c.text);
        EXPECT_NE(table.error.find(c.reason), std::string::npos) << c.text << " gave: " << table.error;
        EXPECT_TRUE(table.rows.empty());
    }
}

}  // namespace
}  // namespace assets
