#pragma once
// Bitmap fonts in the AngelCode BMFont text format (.fnt): a description of glyph rectangles on
// one or more page pictures. Fonts come in two files, NAME.fnt and NAME-hd.fnt (twice the pixels),
// and bitmapFontFile() says which one an output needs and at what scale to draw it.
#include "engine/base/geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct Glyph {
    Rect source;  // on its page, in the font's pixels
    Vec2 offset;  // from the pen position on the line's top to the glyph's top left
    float advance = 0;
    int page = 0;
};

class BitmapFont {
public:
    // Reads a font description; on bad input returns nothing and sets `error` to one line naming
    // `fileName` and what is wrong. Page files are resolved against the file's folder.
    static std::optional<BitmapFont> parse(std::string_view text, std::string_view fileName,
                                           std::string& error);

    const std::string& face() const { return face_; }
    float lineHeight() const { return lineHeight_; }  // in the font's pixels
    float base() const { return base_; }
    Vec2 pageSize() const { return pageSize_; }  // the size the glyph rectangles refer to
    const std::vector<std::string>& pages() const { return pages_; }  // resource paths
    const Glyph* glyph(std::uint32_t codepoint) const;
    float kerning(std::uint32_t first, std::uint32_t second) const;
    std::size_t glyphCount() const { return glyphs_.size(); }

    // Points per font pixel: 0.5 for the "-hd" files, set by whoever loads the font.
    float scale() const { return scale_; }
    void setScale(float s) { scale_ = s; }

private:
    std::string face_;
    float lineHeight_ = 0, base_ = 0;
    Vec2 pageSize_;
    std::vector<std::string> pages_;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kernings_;
    float scale_ = 1;
};

struct BitmapFontFile {
    std::string path;  // NAME.fnt or NAME-hd.fnt
    float scale = 1;   // points per font pixel
};
// The "-hd" rule: when the content height divided by the content scale (content points per output
// pixel, so the quotient is the output's height in pixels) exceeds 320, the "-hd" file drawn at half
// scale; otherwise the plain file at full scale.
BitmapFontFile bitmapFontFile(std::string_view name, float contentHeight, float contentScale);

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::vector<std::uint32_t> decodeUtf8(std::string_view text);

}  // namespace engine
