/*
 * Reads power prices from CSV into checked rows and writes such rows into a fresh SQLite database.
 * Reading stops at the first bad line and then hands back no rows, so a caller must look at the
 * error before using the table. Writing builds a neighbouring partial file and renames it over the
 * target as its last step, so a failure before that leaves the old database in place.
 */
#include "price_table.h"

#include <sqlite3.h>

#include <array>
#include <charconv>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace assets {
namespace {

// The header must match these names in this order, and values are taken by position, so the order
// here, in PowerPrice and in the table must agree.
constexpr std::array<const char*, 7> kColumns{"leveId", "powerId", "qty",   "price",
                                              "unit",   "inPrice", "inUnit"};

// Splits on every comma, with no quoting, and trims each cell; trimming \r lets files with Windows
// line ends through.
std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ',')) {
        const auto first = cell.find_first_not_of(" \t\r");
        const auto last = cell.find_last_not_of(" \t\r");
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    // getline yields no cell after a final comma, so it is added here: "1,2," gives three cells,
    // the last one empty.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

// Returns the first rule broken, or an empty string. With a price of 0 or less, qty and unit go
// unchecked, while inPrice and inUnit are checked on every row.
std::string checkRow(const PowerPrice& row) {
    if (row.leveId < 1) return "leveId must be a level number from 1";
    if (row.powerId < 1 || row.powerId > 4) return "powerId must be 1 to 4";
    if (row.price > 0 && row.qty < 1) return "an offered power needs a qty of at least 1";
    if (row.price > 0 && row.unit != 1 && row.unit != 2) return "unit must be 1 (coins) or 2 (gems)";
    if (row.inUnit != 1 && row.inUnit != 2) return "inUnit must be 1 (coins) or 2 (gems)";
    if (row.inPrice < 1) return "inPrice must be at least 1";
    return {};
}

}  // namespace

PriceTable readPriceCsv(const std::filesystem::path& csv) {
    PriceTable table;
    std::ifstream in(csv);
    if (!in) {
        table.error = csv.string() + ": cannot be read";
        return table;
    }
    bool header = false;
    std::set<std::pair<int, int>> seen;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts skipped lines too, so that errors carry the line number an editor shows.
        ++number;
        auto fail = [&](const std::string& why) {
            table.error = csv.string() + ":" + std::to_string(number) + ": " + why;
            table.rows.clear();
            return table;
        };
        // The blank test comes first, so the second search is sure to find a character to index.
        if (line.find_first_not_of(" \t\r") == std::string::npos ||
            line[line.find_first_not_of(" \t")] == '#')
            continue;
        const auto cells = splitCells(line);
        if (!header) {
            if (cells != std::vector<std::string>(kColumns.begin(), kColumns.end())) {
                return fail("the header must be leveId,powerId,qty,price,unit,inPrice,inUnit");
            }
            header = true;
            continue;
        }
        if (cells.size() != kColumns.size())
            return fail("a row needs 7 values, not " + std::to_string(cells.size()));
        std::array<int, 7> values{};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto* end = cells[i].data() + cells[i].size();
            const auto [at, ec] = std::from_chars(cells[i].data(), end, values[i]);
            // from_chars stops at the first character it cannot use, so "12x" leaves at short of
            // end. An empty cell, a leading plus and a number too big for int are refused as well.
            if (ec != std::errc{} || at != end || cells[i].empty()) {
                return fail(std::string(kColumns[i]) + " \"" + cells[i] + "\" is not a whole number");
            }
        }
        const PowerPrice row{values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
        if (auto why = checkRow(row); !why.empty()) return fail(why);
        if (!seen.insert({row.leveId, row.powerId}).second) {
            return fail("level " + std::to_string(row.leveId) + " has power " + std::to_string(row.powerId) +
                        " twice");
        }
        table.rows.push_back(row);
    }
    // Reached by an empty file or one of nothing but comments. A header without rows is no error
    // and gives an empty table.
    if (!header) table.error = csv.string() + ": no header line";
    return table;
}

namespace {

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finaliser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

}  // namespace

std::string writePriceDatabase(const std::vector<PowerPrice>& rows, const std::filesystem::path& db) {
    std::error_code ec;
    const auto partial = std::filesystem::path(db.string() + ".partial");
    // A partial file left by an earlier failed run would already hold the table, and CREATE TABLE
    // would fail.
    std::filesystem::remove(partial, ec);
    if (db.has_parent_path()) std::filesystem::create_directories(db.parent_path(), ec);

    sqlite3* raw = nullptr;
    const int opened = sqlite3_open(partial.c_str(), &raw);
    // Owned before the result is checked, because sqlite3_open usually gives a handle even when it
    // fails, and that handle holds the message and must be closed.
    std::unique_ptr<sqlite3, Closer> conn(raw);
    auto failure = [&](const std::string& what) {
        return partial.string() + ": " + what + ": " + sqlite3_errmsg(conn.get());
    };
    if (opened != SQLITE_OK) return failure("cannot create");

    // The closing BEGIN puts all the inserts into one transaction, which spares a commit for each
    // row.
    const char* schema =
        "CREATE TABLE levelPowers (leveId INTEGER NOT NULL, powerId INTEGER NOT NULL, qty INTEGER NOT NULL,"
        " price INTEGER NOT NULL, unit INTEGER NOT NULL, inPrice INTEGER NOT NULL, inUnit INTEGER NOT NULL,"
        " PRIMARY KEY (leveId, powerId));"
        "BEGIN;";
    if (sqlite3_exec(conn.get(), schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        return failure("cannot create the table");

    sqlite3_stmt* rawInsert = nullptr;
    sqlite3_prepare_v2(conn.get(), "INSERT INTO levelPowers VALUES (?, ?, ?, ?, ?, ?, ?)", -1, &rawInsert,
                       nullptr);
    std::unique_ptr<sqlite3_stmt, Finaliser> insert(rawInsert);
    if (!insert) return failure("cannot prepare");
    for (const PowerPrice& row : rows) {
        int column = 0;
        for (int value : {row.leveId, row.powerId, row.qty, row.price, row.unit, row.inPrice, row.inUnit}) {
            // SQLite numbers parameters from 1, hence the increment before use.
            sqlite3_bind_int(insert.get(), ++column, value);
        }
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return failure("cannot insert");
        // Makes the statement ready to run again; old bindings survive a reset, but all seven are
        // bound anew for each row.
        sqlite3_reset(insert.get());
    }
    // Finalises the statement, since sqlite3_close refuses a connection that still has one.
    insert.reset();
    if (sqlite3_exec(conn.get(), "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failure("cannot commit");
    // Released from its owner so that the result of closing can be checked and the connection is
    // not closed twice.
    if (sqlite3_close(conn.release()) != SQLITE_OK) return partial.string() + ": cannot close";
    std::filesystem::rename(partial, db, ec);
    return ec ? "cannot write " + db.string() + ": " + ec.message() : std::string{};
}

}  // namespace assets
