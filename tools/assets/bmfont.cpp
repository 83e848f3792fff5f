// bmfont: draws one of the game's bitmap fonts, as NAME.fnt and NAME-hd.fnt (twice the size,
// which the game draws at half scale on large screens), each with its page pictures.
//
//   bmfont --styles fonts.json --typeface FILE.otf --out DIR NAME

#include <CLI/CLI.hpp>
#include <iostream>

#include "bitmap_font.h"
#include "font_style.h"

int main(int argc, char** argv) {
    CLI::App app{"Draws a bitmap font for the game"};
    std::filesystem::path styles, typeface, out;
    std::string name;
    app.add_option("--styles", styles, "the table of font styles")->required();
    app.add_option("--typeface", typeface, "the typeface to draw from")->required();
    app.add_option("--out", out, "the folder to write into")->required();
    app.add_option("name", name, "the font's name, as the game loads it")->required();
    CLI11_PARSE(app, argc, argv);

    const auto table = assets::readFontStyles(styles);
    if (!table.error.empty()) {
        std::cerr << "bmfont: " << table.error << '\n';
        return 1;
    }
    const auto style =
        std::find_if(table.fonts.begin(), table.fonts.end(), [&](auto& s) { return s.name == name; });
    if (style == table.fonts.end()) {
        std::cerr << "bmfont: " << styles.string() << " has no font \"" << name << "\"\n";
        return 1;
    }
    for (auto [scale, stem] : {std::pair{1, name}, std::pair{2, name + "-hd"}}) {
        const auto built = assets::buildBitmapFont(*style, typeface, style->size * scale);
        std::string error =
            built.error.empty() ? assets::writeBitmapFont(built.font, out, stem) : built.error;
        if (!error.empty()) {
            std::cerr << "bmfont: " << error << '\n';
            return 1;
        }
    }
    return 0;
}
