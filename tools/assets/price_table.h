#pragma once
// The shipped power prices: a readable CSV source, and the SQLite table the boost screen reads.

#include <filesystem>
#include <string>
#include <vector>

namespace assets {

// One row of `levelPowers`. Units: 1 coins, 2 gems. A price of 0 or less is not offered; 1 is free.
struct PowerPrice {
    int leveId = 0;
    int powerId = 0;
    int qty = 0;
    int price = 0;
    int unit = 0;
    int inPrice = 0;
    int inUnit = 0;
    friend bool operator==(const PowerPrice&, const PowerPrice&) = default;
};

struct PriceTable {
    std::vector<PowerPrice> rows;
    std::string error;  // "FILE:LINE: why" for the first bad line
};

// Reads the CSV: a header naming the seven columns in order, then one row a line; blank lines
// and lines starting with '#' are skipped. Rejects a level and power given twice.
PriceTable readPriceCsv(const std::filesystem::path& csv);

// Writes the table into a new database at `db`, replacing it only once the whole table is in.
std::string writePriceDatabase(const std::vector<PowerPrice>& rows, const std::filesystem::path& db);

}  // namespace assets
