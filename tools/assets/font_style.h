#pragma once
// How each of the game's bitmap fonts looks: read from fonts.json beside this tool.

#include <filesystem>
#include <string>
#include <vector>

#include "image.h"

namespace assets {

struct FontStyle {
    std::string name;  // the name the game loads: NAME.fnt and NAME-hd.fnt
    int size = 32;     // em size in pixels of NAME.fnt; NAME-hd.fnt is twice it
    Rgba top, bottom;  // fill, from the top of the capitals to the baseline
    Rgba outline{0x1c, 0x10, 0x28, 0xff};
    double outlineWidth = 0.1;  // outside the letter, as a share of the size
    double shadowDrop = 0.06;   // an ink copy dropped below, as a share of the size
    std::u32string characters;  // every character to draw, printable ASCII included
};

struct FontStyles {
    std::vector<FontStyle> fonts;
    std::string error;
};

FontStyles readFontStyles(const std::filesystem::path& file);

// "#rrggbb" or "#rrggbbaa"; `ok` tells whether it parsed.
Rgba parseColour(const std::string& text, bool& ok);

}  // namespace assets
