// Checks what the resource build made: the game's seven bitmap fonts in both sizes, the price
// table for every level, and a picture for every entry of the size index.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = GRAVEWICK_ASSETS_DIR;

std::map<std::string, std::string> fields(const std::string& line) {
    static const std::regex field(R"re((\w+)=("[^"]*"|\S+))re");
    std::map<std::string, std::string> out;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), field); it != std::sregex_iterator();
         ++it) {
        out[(*it)[1]] = (*it)[2];
    }
    return out;
}

TEST(ShippedAssets, EveryBitmapFontTheGameLoadsComesInBothSizes) {
    for (const char* name :
         {"PatuaTitle", "patuabtnfont", "tuunel", "patua4red", "patuamusic", "font9", "inAppPriceFont"}) {
        std::map<std::string, int> sizes;
        for (const std::string& stem : {std::string(name), std::string(name) + "-hd"}) {
            std::ifstream in(kAssets / (stem + ".fnt"));
            ASSERT_TRUE(in) << stem << ".fnt is missing";
            int chars = 0;
            for (std::string line; std::getline(in, line);) {
                const auto f = fields(line);
                if (line.rfind("info ", 0) == 0) sizes[stem] = std::stoi(f.at("size"));
                if (line.rfind("page ", 0) == 0) {
                    const auto file = f.at("file").substr(1, f.at("file").size() - 2);
                    EXPECT_TRUE(fs::exists(kAssets / file)) << stem << " names a missing page " << file;
                }
                if (line.rfind("char ", 0) == 0) ++chars;
            }
            EXPECT_GE(chars, 95) << stem;
        }
        EXPECT_EQ(sizes[std::string(name) + "-hd"], 2 * sizes[name]) << name;
    }
}

TEST(ShippedAssets, EveryLevelPricesItsThreePowers) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((kAssets / "newData.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT count(*), count(DISTINCT leveId), min(leveId), max(leveId),"
                                 " sum(powerId NOT IN (2, 3, 4)), sum(qty < 1 OR price <= 1 OR inPrice < 1),"
                                 " sum(unit = 2), sum(unit = 2 AND powerId <> 4) FROM levelPowers",
                                 -1, &s, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 360);
    EXPECT_EQ(sqlite3_column_int(s, 1), 120);
    EXPECT_EQ(sqlite3_column_int(s, 2), 1);
    EXPECT_EQ(sqlite3_column_int(s, 3), 120);
    EXPECT_EQ(sqlite3_column_int(s, 4), 0) << "only the spike, the big saw and Skip are sold";
    EXPECT_EQ(sqlite3_column_int(s, 5), 0) << "every power is offered, for more than the free price";
    EXPECT_GT(sqlite3_column_int(s, 6), 0) << "a few Skips cost gems";
    EXPECT_EQ(sqlite3_column_int(s, 7), 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

TEST(ShippedAssets, EveryIndexedPictureExists) {
    std::ifstream in(kAssets / "images.json");
    const auto index = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(index.is_object());
    for (const auto& [path, size] : index.items()) {
        EXPECT_TRUE(fs::exists(kAssets / path)) << path;
        ASSERT_TRUE(size.is_array() && size.size() == 2) << path;
        EXPECT_GT(size[0].get<double>(), 0) << path;
        EXPECT_GT(size[1].get<double>(), 0) << path;
    }
}

}  // namespace
