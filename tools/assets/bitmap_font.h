#pragma once
// Bitmap fonts in the AngelCode BMFont text format: outlined, filled glyphs packed into pages.

#include <filesystem>
#include <string>
#include <vector>

#include "font_style.h"
#include "image.h"

namespace assets {

struct Glyph {
    char32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;  // where it lies on its page
    int xoffset = 0, yoffset = 0;             // from the pen and the top of the line
    int xadvance = 0;
    int page = 0;
};

struct Kerning {
    char32_t first = 0, second = 0;
    int amount = 0;
};

struct BitmapFont {
    std::string face;
    int size = 0;
    int lineHeight = 0;
    int base = 0;  // from the top of the line to the baseline
    int outline = 0;
    std::vector<Image> pages;
    std::vector<Glyph> glyphs;
    std::vector<Kerning> kernings;
};

struct BitmapFontResult {
    BitmapFont font;
    std::string error;
};

// Draws `style` from the typeface file at `size` pixels to the em (the style's size, or twice
// it for the "-hd" variant); every effect scales with the size.
BitmapFontResult buildBitmapFont(const FontStyle& style, const std::filesystem::path& typeface, int size);

// The font description, naming `pageFiles` (relative to the description) for its pages.
std::string describeBitmapFont(const BitmapFont& font, const std::vector<std::string>& pageFiles);

// Writes DIR/STEM.fnt and its pages DIR/STEM.png (DIR/STEM_1.png ... when there are more).
std::string writeBitmapFont(const BitmapFont& font, const std::filesystem::path& dir,
                            const std::string& stem);

}  // namespace assets
