/*
 * Draws a bitmap font from a typeface and writes it as page pictures with a text description. For
 * each character, buildBitmapFont rasterises the fill and, if the style has an outline, a stroked
 * copy, and compose blends the two into one picture. The pictures and the glyph records are two
 * lists in step, and pack relies on that shared index when it places glyphs and copies them onto
 * pages. writeBitmapFont saves the pages before the description that names them. Failures travel
 * as text, where an empty string means success.
 */
#include "bitmap_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>

namespace assets {
namespace {

constexpr int kPadding = 2;  // between glyphs on a page, so filtering never borrows a neighbour
constexpr int kMaxPage = 2048;

// A coverage mask placed in glyph space: x right from the pen, y down from the baseline.
struct Mask {
    // `left` and `top` may be negative; a letter standing on the baseline has a negative top.
    // `coverage` holds width times height bytes, row by row without gaps.
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;

    // Anything outside the mask counts as uncovered. compose depends on this when it samples two
    // masks of different sizes, and a shifted copy of each, over one common rectangle.
    std::uint8_t at(int x, int y) const {
        x -= left, y -= top;
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return coverage[std::size_t(y) * width + x];
    }
};

// Owns the FreeType handles. The stroker and the face belong to the library and must go before it;
// null handles are skipped, so an early return halfway through the setup releases just what was
// created.
struct FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    ~FreeType() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

struct GlyphDone {
    void operator()(FT_Glyph g) const { FT_Done_Glyph(g); }
};
using OwnedGlyph = std::unique_ptr<std::remove_pointer_t<FT_Glyph>, GlyphDone>;

// Renders one glyph to coverage, stroked first when a stroker is given. It works on a copy because
// stroking and rendering both replace the glyph they are given, and the caller needs the same
// outline twice. A failure yields an empty mask, which compose treats as nothing to draw.
Mask rasterise(FT_Glyph glyph, FT_Stroker stroker) {
    FT_Glyph copy = nullptr;
    if (FT_Glyph_Copy(glyph, &copy) != 0) return {};
    // The stroke covers a band on both sides of the contour; compose lays the fill over its inner
    // part.
    if (stroker && FT_Glyph_Stroke(&copy, stroker, true) != 0) return {};
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return {};
    OwnedGlyph owned(copy);
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(copy);
    // FreeType measures a bitmap's top upwards from the baseline, while masks count downwards,
    // hence the sign: a top of 22 becomes -22.
    Mask mask{bitmap->left, -bitmap->top, int(bitmap->bitmap.width), int(bitmap->bitmap.rows), {}};
    mask.coverage.resize(std::size_t(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y) {
        // Rows in FreeType's buffer are `pitch` bytes apart, which may differ from the width, so
        // each row is copied on its own.
        const auto* row = bitmap->bitmap.buffer + std::ptrdiff_t(y) * bitmap->bitmap.pitch;
        std::copy(row, row + mask.width, mask.coverage.begin() + std::ptrdiff_t(y) * mask.width);
    }
    return mask;
}

// Blends from `a` at t = 0 to `b` at t = 1. The difference is taken as int and may be negative:
// from 200 to 100 at 0.25 gives 175.
Rgba mix(const Rgba& a, const Rgba& b, double t) {
    auto lerp = [t](std::uint8_t x, std::uint8_t y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

struct Drawn {
    Image image;
    int left = 0, top = 0;  // glyph-space position of the image's first pixel
};

// The fill over its outline, over the outline's copy dropped by `drop` pixels; the fill's
// gradient runs from the capitals' top to the baseline, the same for every glyph.
Drawn compose(const Mask& fill, const Mask& outline, int drop, const FontStyle& style, int capHeight) {
    const Mask* layers[] = {&fill, &outline};
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const Mask* m : layers) {
        if (m->width == 0 || m->height == 0) continue;
        left = std::min(left, m->left), top = std::min(top, m->top);
        // Both layers cast the dropped copy, so the rectangle grows by `drop` at the bottom even
        // without an outline. The drop is never negative, as the style reader checks, so the top
        // needs no such room.
        right = std::max(right, m->left + m->width), bottom = std::max(bottom, m->top + m->height + drop);
    }
    // No layer had any pixels, as for a space. The empty result still becomes a glyph, because its
    // advance matters.
    if (left > right) return {};
    Drawn drawn{Image(right - left, bottom - top), left, top};
    for (int y = top; y < bottom; ++y) {
        // With a cap height of 20, y = -20 gives 0, y = -10 gives 0.5 and the baseline gives 1.
        // Parts above the capitals or below the baseline keep the end colours.
        const double t = std::clamp(double(y + capHeight) / std::max(1, capHeight), 0.0, 1.0);
        const Rgba fillColour = mix(style.top, style.bottom, t);
        for (int x = left; x < right; ++x) {
            // Sampling at y - drop reads the pixel above, which makes the copy appear lower.
            // Taking the maximum and not the sum keeps overlapping layers from darkening twice.
            const double ink =
                std::max({outline.at(x, y), outline.at(x, y - drop), fill.at(x, y - drop), fill.at(x, y)}) /
                255.0 * (style.outline.a / 255.0);
            const double paint = fill.at(x, y) / 255.0 * (fillColour.a / 255.0);
            const double alpha = paint + ink * (1 - paint);
            // Leaves the pixel untouched and keeps the division below from meeting zero.
            if (alpha <= 0) continue;
            // Divides by alpha so that the stored colour is not premultiplied. A fill of 255 at
            // half coverage over solid ink of 55 gives 127.5 + 27.5 = 155.
            auto channel = [&](std::uint8_t f, std::uint8_t o) {
                return std::uint8_t(std::lround((f * paint + o * ink * (1 - paint)) / alpha));
            };
            drawn.image.at(x - left, y - top) = {
                channel(fillColour.r, style.outline.r), channel(fillColour.g, style.outline.g),
                channel(fillColour.b, style.outline.b), std::uint8_t(std::lround(alpha * 255))};
        }
    }
    return drawn;
}

// Shelves, tallest first, on pages of `width`; a page is as tall as it needs to be (a power of
// two), and a new page starts when one would pass the largest size.
void pack(std::vector<Drawn>& drawn, std::vector<Glyph>& glyphs, BitmapFont& font) {
    // Only this list of indices is sorted. The glyphs keep their order, which must go on matching
    // `drawn`.
    std::vector<std::size_t> order(glyphs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](auto a, auto b) { return glyphs[a].height > glyphs[b].height; });
    const long area = std::accumulate(glyphs.begin(), glyphs.end(), 0L, [](long sum, const Glyph& g) {
        return sum + long(g.width + kPadding) * (g.height + kPadding);
    });
    // All pages share one width: the first power of two whose square holds the padded area plus a
    // quarter for waste. An area of 20000 asks for 25000, so 128 (16384) is too small and 256 is
    // taken.
    int width = 64;
    while (width < kMaxPage && long(width) * width < area * 5 / 4) width *= 2;

    std::vector<int> pageHeights{0};
    int x = kPadding, y = kPadding, shelf = 0;
    for (std::size_t i : order) {
        Glyph& g = glyphs[i];
        // The shelf is closed before the page is tested, since starting a new shelf may be what
        // pushes the glyph past the bottom.
        if (x + g.width + kPadding > width) x = kPadding, y += shelf + kPadding, shelf = 0;
        if (y + g.height + kPadding > kMaxPage)
            x = kPadding, y = kPadding, shelf = 0, pageHeights.push_back(0);
        g.x = x, g.y = y, g.page = int(pageHeights.size()) - 1;
        x += g.width + kPadding;
        shelf = std::max(shelf, g.height);
        pageHeights.back() = std::max(pageHeights.back(), y + g.height + kPadding);
    }
    for (int h : pageHeights) {
        // Rounds the used height up, so 70 rows give a page of 128.
        int height = 16;
        while (height < h) height *= 2;
        font.pages.emplace_back(width, height);
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        for (int row = 0; row < g.height; ++row) {
            for (int col = 0; col < g.width; ++col)
                font.pages[g.page].at(g.x + col, g.y + row) = drawn[i].image.at(col, row);
        }
    }
    // Runs after the last glyph is copied, so that it sees the finished pages.
    for (Image& page : font.pages) page.bleedEdges();
}

std::string hex(char32_t c) {
    std::ostringstream out;
    out << "U+" << std::uppercase << std::hex << std::setw(4) << std::setfill('0') << std::uint32_t(c);
    return out.str();
}

}  // namespace

BitmapFontResult buildBitmapFont(const FontStyle& style, const std::filesystem::path& typeface, int size) {
    BitmapFontResult result;
    // The font may be partly filled by the time something fails, so callers must look at `error`
    // before using it.
    auto fail = [&](const std::string& why) {
        result.error = "font \"" + style.name + "\": " + why;
        return result;
    };
    FreeType ft;
    if (FT_Init_FreeType(&ft.library) != 0) return fail("FreeType does not start");
    if (FT_New_Face(ft.library, typeface.c_str(), 0, &ft.face) != 0)
        return fail(typeface.string() + " cannot be read");
    if (FT_Set_Pixel_Sizes(ft.face, 0, FT_UInt(size)) != 0)
        return fail("the typeface has no size " + std::to_string(size));

    // At size 32 an outline of 0.1 is 3.2 pixels and a drop of 0.06 is 1.92. The stroker gets the
    // exact width in 64ths of a pixel (205), while glyph offsets use the rounded 3 and the drop
    // becomes 2.
    const double outlineWidth = style.outlineWidth * size;
    const int drop = int(std::lround(style.shadowDrop * size));
    const int shift = int(std::lround(outlineWidth));
    if (outlineWidth > 0) {
        FT_Stroker_New(ft.library, &ft.stroker);
        FT_Stroker_Set(ft.stroker, FT_Fixed(std::lround(outlineWidth * 64)), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    }
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft.face, FT_SFNT_OS2));
    // The cap height is in font units and is scaled to pixels; a typeface that does not give one
    // gets 0.7 of the size.
    const int capHeight = os2 && os2->sCapHeight > 0
                              ? int(std::lround(double(os2->sCapHeight) * size / ft.face->units_per_EM))
                              : int(std::lround(0.7 * size));
    const double ascender = ft.face->size->metrics.ascender / 64.0;
    const double descender = ft.face->size->metrics.descender / 64.0;

    BitmapFont& font = result.font;
    font.face = std::string(ft.face->family_name) + " " + ft.face->style_name;
    font.size = size;
    font.outline = shift;
    // The baseline moves down by the outline width, so an outline around the tallest letters still
    // fits below the top of the line. The line height makes room for the outline at both ends and
    // for the drop.
    font.base = int(std::lround(ascender + outlineWidth));
    font.lineHeight = int(std::lround(ascender - descender + 2 * outlineWidth + drop));

    std::vector<Drawn> drawn;
    for (char32_t c : style.characters) {
        // Index 0 is the typeface's missing-glyph box. Stopping here keeps that box out of the
        // game's font.
        const FT_UInt index = FT_Get_Char_Index(ft.face, c);
        if (index == 0) return fail("the typeface has no glyph for " + hex(c));
        // Embedded bitmaps are refused because the stroker needs an outline to work on.
        if (FT_Load_Glyph(ft.face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return fail("cannot load " + hex(c));
        FT_Glyph raw = nullptr;
        if (FT_Get_Glyph(ft.face->glyph, &raw) != 0) return fail("cannot load " + hex(c));
        OwnedGlyph glyph(raw);
        const Mask fill = rasterise(glyph.get(), nullptr);
        const Mask outline = ft.stroker ? rasterise(glyph.get(), ft.stroker) : Mask{};
        Drawn d = compose(fill, outline, drop, style, capHeight);
        // Each glyph moves right by its outline and advances by one outline more: outlines then
        // meet their neighbours' outlines, never their fills.
        Glyph g;
        g.id = c;
        g.width = d.image.width();
        g.height = d.image.height();
        g.xoffset = d.left + shift;
        // `top` is negative above the baseline: with a base of 30, a glyph starting at -22 lies 8
        // pixels below the top of the line.
        g.yoffset = font.base + d.top;
        g.xadvance = int(std::lround(ft.face->glyph->advance.x / 64.0 + outlineWidth));
        font.glyphs.push_back(g);
        drawn.push_back(std::move(d));
    }
    if (FT_HAS_KERNING(ft.face)) {
        // Tries every ordered pair, as the kerning of A then V need not equal that of V then A.
        // Amounts that round to zero are left out.
        for (char32_t a : style.characters) {
            for (char32_t b : style.characters) {
                FT_Vector k;
                FT_Get_Kerning(ft.face, FT_Get_Char_Index(ft.face, a), FT_Get_Char_Index(ft.face, b),
                               FT_KERNING_DEFAULT, &k);
                if (const int amount = int(std::lround(k.x / 64.0)); amount != 0)
                    font.kernings.push_back({a, b, amount});
            }
        }
    }
    pack(drawn, font.glyphs, font);
    return result;
}

std::string describeBitmapFont(const BitmapFont& font, const std::vector<std::string>& pageFiles) {
    std::ostringstream out;
    out << "info face=\"" << font.face << "\" size=" << font.size
        << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
        << kPadding << ',' << kPadding << " outline=" << font.outline << '\n';
    // The format has a single page size for the whole font; the first page supplies it.
    const int width = font.pages.empty() ? 0 : font.pages.front().width();
    const int height = font.pages.empty() ? 0 : font.pages.front().height();
    out << "common lineHeight=" << font.lineHeight << " base=" << font.base << " scaleW=" << width
        << " scaleH=" << height << " pages=" << font.pages.size()
        << " packed=0 alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0\n";
    for (std::size_t i = 0; i < pageFiles.size(); ++i)
        out << "page id=" << i << " file=\"" << pageFiles[i] << "\"\n";
    out << "chars count=" << font.glyphs.size() << '\n';
    for (const Glyph& g : font.glyphs) {
        out << "char id=" << std::uint32_t(g.id) << " x=" << g.x << " y=" << g.y << " width=" << g.width
            << " height=" << g.height << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
            << " xadvance=" << g.xadvance << " page=" << g.page << " chnl=15\n";
    }
    if (!font.kernings.empty()) {
        out << "kernings count=" << font.kernings.size() << '\n';
        for (const Kerning& k : font.kernings) {
            out << "kerning first=" << std::uint32_t(k.first) << " second=" << std::uint32_t(k.second)
                << " amount=" << k.amount << '\n';
        }
    }
    return out.str();
}

std::string writeBitmapFont(const BitmapFont& font, const std::filesystem::path& dir,
                            const std::string& stem) {
    std::vector<std::string> pageFiles;
    for (std::size_t i = 0; i < font.pages.size(); ++i) {
        // The position in this list is the page number that the glyphs refer to. The first page
        // has no suffix, the second ends in _1.
        pageFiles.push_back(stem + (i == 0 ? "" : "_" + std::to_string(i)) + ".png");
        // A page that fails stops the work before the description is written.
        if (auto error = writePng(font.pages[i], dir / pageFiles.back()); !error.empty()) return error;
    }
    const auto file = dir / (stem + ".fnt");
    std::ofstream out(file, std::ios::trunc);
    out << describeBitmapFont(font, pageFiles);
    return out ? std::string{} : "cannot write " + file.string();
}

}  // namespace assets
