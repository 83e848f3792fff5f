// Checks what the resource build made: the game's seven bitmap fonts in both sizes, the price
// table for every level, a picture for every entry of the size index, and one for every picture
// path that the game's code names.
#include "engine/display/bitmap_font.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = GRAVEWICK_ASSETS_DIR;

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Read as the game reads them: both sizes of each, every page there, the same glyphs in each.
TEST(ShippedAssets, EveryBitmapFontTheGameLoadsComesInBothSizes) {
    for (const char* name :
         {"PatuaTitle", "patuabtnfont", "tuunel", "patua4red", "patuamusic", "font9", "inAppPriceFont"}) {
        std::optional<engine::BitmapFont> fonts[2];
        for (int hd = 0; hd < 2; ++hd) {
            const std::string file = std::string(name) + (hd ? "-hd" : "") + ".fnt";
            std::string error;
            fonts[hd] = engine::BitmapFont::parse(readFile(kAssets / file), file, error);
            ASSERT_TRUE(fonts[hd]) << error;
            for (const auto& page : fonts[hd]->pages()) EXPECT_TRUE(fs::exists(kAssets / page)) << page;
            for (char32_t c : std::u32string(U"AZaz09 ?!×…é")) {
                EXPECT_NE(fonts[hd]->glyph(c), nullptr)
                    << file << " lacks U+" << std::hex << std::uint32_t(c);
            }
        }
        EXPECT_EQ(fonts[1]->glyphCount(), fonts[0]->glyphCount()) << name;
        EXPECT_NEAR(fonts[1]->lineHeight(), 2 * fonts[0]->lineHeight(), 2) << name;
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

// Every whole picture path written in the code is shipped. A path built from a pattern
// ("image/themes/bg_{}.png") needs at least one shipped picture that fits it; a bare file name is
// joined to its folder in the code, and is met there in its whole form.
TEST(ShippedAssets, EveryPicturePathInTheCodeIsShipped) {
    std::set<std::string> shipped;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets))
        if (entry.path().extension() == ".png")
            shipped.insert(entry.path().lexically_relative(kAssets).string());
    const std::regex literal(R"re("([^"\n]+/[^"\n]*\.png)")re");
    const std::regex field(R"(\\\{[^}]*\\\})");
    int named = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GRAVEWICK_SOURCE_DIR) / "src")) {
        if (!entry.is_regular_file()) continue;
        const std::string text = readFile(entry.path());
        for (auto m = std::sregex_iterator(text.begin(), text.end(), literal); m != std::sregex_iterator();
             ++m) {
            const std::string path = (*m)[1];
            if (path.find("://") != std::string::npos) continue;
            ++named;
            if (path.find('{') == std::string::npos) {
                EXPECT_TRUE(shipped.contains(path)) << path << " in " << entry.path().filename();
                continue;
            }
            const std::string escaped =
                std::regex_replace(path, std::regex(R"([.^$|()\[\]*+?\\{}])"), R"(\$&)");
            const std::regex pattern(std::regex_replace(escaped, field, "[^/]+"));
            EXPECT_TRUE(std::any_of(shipped.begin(), shipped.end(),
                                    [&](const std::string& p) { return std::regex_match(p, pattern); }))
                << path << " in " << entry.path().filename();
        }
    }
    EXPECT_GT(named, 400);
}

}  // namespace
