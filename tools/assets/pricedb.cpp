// pricedb: builds the shipped price database (table levelPowers) from its readable CSV source.
//
//   pricedb prices.csv newData.db

#include <CLI/CLI.hpp>
#include <iostream>

#include "price_table.h"

int main(int argc, char** argv) {
    CLI::App app{"Builds the power price database from its CSV source"};
    std::filesystem::path csv, db;
    app.add_option("csv", csv, "the readable source")->required();
    app.add_option("database", db, "the database to write")->required();
    CLI11_PARSE(app, argc, argv);

    const auto table = assets::readPriceCsv(csv);
    std::string error = table.error.empty() ? assets::writePriceDatabase(table.rows, db) : table.error;
    if (!error.empty()) {
        std::cerr << "pricedb: " << error << '\n';
        return 1;
    }
    return 0;
}
