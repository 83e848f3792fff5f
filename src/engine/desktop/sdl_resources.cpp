/*
 * Loads pictures, fonts and masks on demand and keeps what was made from them for later calls. A
 * picture passes first through image(), which learns its size and gives it an id, and then through
 * texture(), which has decode() make the copy that suits the drawn scale. layoutText() measures
 * text and rasterLine() renders it; both share one TTF_Font per font name and set its size through
 * sized() before use. A name that cannot be loaded is remembered like one that can, so it is not
 * looked up again. beginFrame() and endFrame() bracket the draws, which mark the pictures and text
 * still in use.
 */
#include "engine/desktop/sdl_resources.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Text is measured at this many pixels per point, so widths come in quarter points.
constexpr float kMeasureScale = 4;
// SDL_ttf sizes are whole points; at 18 dots per inch a point is a quarter pixel.
constexpr unsigned kQuarterPixelDpi = 18;
// Halved copies kept of each picture, besides the full-size one.
constexpr std::size_t kReducedCopies = 3;

// Width and height from a PNG's header, without decoding it.
std::optional<std::array<int, 2>> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The 8-byte signature is followed by the length and type of the first chunk, so the type is
    // at byte 12, the width at 16 and the height at 20. A file shorter than 24 bytes fails the
    // read.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return std::nullopt;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
    auto be32 = [&](std::size_t at) {
        return static_cast<int>((std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
                                (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]});
    };
    const int w = be32(16), h = be32(20);
    // A size with its top bit set comes out of be32 negative and is refused here along with zero.
    if (w <= 0 || h <= 0) return std::nullopt;
    return std::array{w, h};
}

// SDL's renderers blend straight alpha, and filtering mixes in the colour of transparent pixels:
// give each transparent pixel the colour of its visible neighbours so that edges keep their hue.
void bleedColourUnderTransparency(SDL_Surface* s) {
    auto* pixels = static_cast<std::uint8_t*>(s->pixels);
    const int w = s->w, h = s->h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Expects RGBA32, whose bytes are red, green, blue, alpha on any machine. Rows lie
            // pitch bytes apart, which may be more than w * 4.
            std::uint8_t* p = pixels + y * s->pitch + x * 4;
            if (p[3] != 0) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::uint8_t* q = pixels + ny * s->pitch + nx * 4;
                    // Filled pixels keep alpha 0 and are skipped as sources, so the scan order
                    // does not matter and colour spreads by exactly one pixel.
                    if (q[3] == 0) continue;
                    r += q[0], g += q[1], b += q[2], ++n;
                }
            }
            if (n)
                p[0] = static_cast<std::uint8_t>(r / n), p[1] = static_cast<std::uint8_t>(g / n),
                p[2] = static_cast<std::uint8_t>(b / n);
        }
    }
}

// The surface stays the caller's to free; the result is null when SDL cannot make the texture.
SDL_Texture* uploadTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

// Raster sizes are rounded to a ladder of steps about 3 % apart above 16 pixels, so that text
// growing in an animation does not rasterise anew on every frame.
int rasterQuarterPixels(float pixels) {
    // Half-pixel steps here: 10.3 pixels become 21 halves, returned as 42 quarters. The result is
    // at least 1, so that no font is asked for at size zero.
    if (pixels <= 16) return std::max(1, static_cast<int>(std::lround(pixels * 2)) * 2);
    // 24 steps to each doubling: 20 pixels have a log2 of 4.32, which rounds to 104/24 and gives
    // 20.16 pixels, returned as 81 quarters.
    const float step = std::round(std::log2(pixels) * 24) / 24;
    return static_cast<int>(std::lround(std::exp2(step) * 4));
}

// Greedy breaking between words: as many as fit on each line; a word wider than the box stands on
// a line of its own. An empty paragraph is one empty line.
template <class Measure>
std::vector<std::string> wrapParagraph(const std::string& paragraph, float width, const Measure& measure) {
    std::vector<std::string> lines;
    std::string current;
    std::size_t at = 0;
    while (true) {
        const std::size_t space = paragraph.find(' ', at);
        std::string word = paragraph.substr(at, space == std::string::npos ? std::string::npos : space - at);
        // A run of spaces yields empty words, which are dropped: several spaces become one, and
        // leading ones vanish.
        if (!word.empty()) {
            std::string candidate = current.empty() ? word : current + ' ' + word;
            // The first word on a line is taken without measuring, which is how a word wider than
            // the box gets its own line.
            if (current.empty() || measure(candidate) <= width) {
                current = std::move(candidate);
            } else {
                lines.push_back(std::move(current));
                current = std::move(word);
            }
        }
        if (space == std::string::npos) break;
        at = space + 1;
    }
    lines.push_back(std::move(current));
    return lines;
}

// The bounding rectangle, in pixels, of a mask's light and opaque pixels.
std::optional<Rect> lightPart(const SDL_Surface& rgba) {
    int left = rgba.w, top = rgba.h, right = -1, bottom = -1;
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x) {
            const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
            // Counts a pixel that is at least half opaque and whose three colours average at least
            // 128.
            if (p[3] < 128 || p[0] + p[1] + p[2] < 3 * 128) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // Still -1 when no pixel passed the test.
    if (right < 0) return std::nullopt;
    // The right and bottom edges are the last pixels inside, hence the + 1: columns 2 to 5 are 4
    // wide.
    return Rect{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
                static_cast<float>(bottom - top + 1)};
}

}  // namespace

// A picture's id is its position in pictures_ plus one. Once `unreadable` is set, texture() no
// longer tries to decode it; `used` is set by texture() and cleared by beginFrame().
struct SdlResources::Picture {
    std::string path;
    fs::path file;
    ImageInfo info;
    std::vector<SDL_Texture*> copies;  // full size first, then halved; each null until drawn
    bool unreadable = false;
    bool used = false;
};

// One opened font serves every size it is drawn at. The size is part of the TTF_Font's own state,
// so quarterPixels must follow each change made to it.
struct SdlResources::Face {
    FontFace face;
    TTF_Font* font = nullptr;
    int quarterPixels = 0;  // the size `font` is set to
};

SdlResources::SdlResources(SDL_Renderer* renderer, Directories directories, FontTable fonts,
                           MissingReport onMissing)
    : renderer_(renderer),
      directories_(std::move(directories)),
      fontTable_(std::move(fonts)),
      onMissing_(std::move(onMissing)) {
    if (!TTF_WasInit() && TTF_Init() != 0) log("text cannot be drawn: {}", TTF_GetError());
    loadManifests();
}

// Textures need their renderer and fonts need SDL_ttf, so both must still be running when this is
// called.
SdlResources::~SdlResources() {
    for (auto& p : pictures_)
        for (SDL_Texture* t : p->copies)
            if (t) SDL_DestroyTexture(t);
    for (auto& [key, entry] : raster_) SDL_DestroyTexture(entry.texture);
    for (auto& [name, f] : faces_)
        if (f && f->font) TTF_CloseFont(f->font);
}

void SdlResources::reportMissing(const std::string& what) {
    // insert() refuses a message it already holds, so a failure that recurs on every frame is
    // logged and passed on once.
    if (!reported_.insert(what).second) return;
    log("{}", what);
    if (onMissing_) onMissing_(what);
}

void SdlResources::loadManifests() {
    for (const fs::path& folder : directories_.resources) {
        std::ifstream in(folder / "images.json");
        if (!in) continue;
        // With exceptions turned off, malformed JSON comes back as a discarded value, which is not
        // an object and so takes the logging branch below.
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_object()) {
            log("the picture sizes in {} cannot be read", (folder / "images.json").string());
            continue;
        }
        for (const auto& [path, size] : doc.items()) {
            if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number())
                continue;
            manifest_.try_emplace(path,
                                  Vec2{size[0].get<float>(), size[1].get<float>()});  // earlier folders win
        }
    }
}

// In pictureIds_ an id of 0 stands for failure, so a second request for a bad path returns null
// without going to the disk. Each Picture has its own allocation, so the returned pointer survives
// the growth of pictures_.
const ImageInfo* SdlResources::image(std::string_view path) {
    const std::string key(path);
    if (const auto it = pictureIds_.find(key); it != pictureIds_.end())
        return it->second ? &pictures_[it->second - 1]->info : nullptr;

    TextureId id = 0;
    if (const auto file = directories_.findResource(path)) {
        std::optional<std::array<int, 2>> pixels = pngSize(*file);
        if (!pixels) {
            // Not a PNG: decode it to learn its size.
            if (SDL_Surface* s = IMG_Load(file->c_str())) {
                pixels = std::array{s->w, s->h};
                SDL_FreeSurface(s);
            }
        }
        if (pixels) {
            auto picture = std::make_unique<Picture>();
            picture->path = key;
            picture->file = *file;
            id = static_cast<TextureId>(pictures_.size() + 1);
            // The manifest gives the size in points; without an entry, one pixel counts as one
            // point.
            const auto natural = manifest_.find(key);
            picture->info =
                ImageInfo{.texture = id,
                          .pixelWidth = (*pixels)[0],
                          .pixelHeight = (*pixels)[1],
                          .naturalSize = natural != manifest_.end() ? natural->second
                                                                    : Vec2{static_cast<float>((*pixels)[0]),
                                                                           static_cast<float>((*pixels)[1])}};
            pictures_.push_back(std::move(picture));
        } else {
            reportMissing(fmt::format("picture {} cannot be read", key));
        }
    } else {
        reportMissing(fmt::format("picture {} does not exist", key));
    }
    pictureIds_.emplace(key, id);
    return id ? &pictures_[id - 1]->info : nullptr;
}

// Makes a single copy, starting from the file at full size each time. The level is clamped because
// texture() has to assume a number of copies before the first decode has counted them.
bool SdlResources::decode(Picture& picture, std::size_t level) {
    SDL_Surface* loaded = IMG_Load(picture.file.c_str());
    SDL_Surface* current = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!current) {
        picture.unreadable = true;
        reportMissing(fmt::format("picture {} cannot be read: {}", picture.path, IMG_GetError()));
        return false;
    }
    if (picture.copies.empty()) {
        std::size_t copies = 1;
        // Another copy is counted while both sides are at least 8: 64 by 64 gets four, 10 by 10
        // gets two, and 4 by 40 only the full size.
        for (int w = current->w, h = current->h; copies <= kReducedCopies && w >= 8 && h >= 8; w /= 2, h /= 2)
            ++copies;
        picture.copies.assign(copies, nullptr);
    }
    level = std::min(level, picture.copies.size() - 1);
    // Done before the halving, which already mixes neighbouring pixels.
    bleedColourUnderTransparency(current);
    // Each copy is halved from the one before, as if all had been made.
    for (std::size_t i = 0; i < level; ++i) {
        SDL_Surface* half =
            SDL_CreateRGBSurfaceWithFormat(0, current->w / 2, current->h / 2, 32, SDL_PIXELFORMAT_RGBA32);
        if (!half || SDL_SoftStretchLinear(current, nullptr, half, nullptr) != 0) {
            SDL_FreeSurface(half);
            SDL_FreeSurface(current);
            // Unlike a file that cannot be read, this leaves `unreadable` unset, so the next draw
            // tries again.
            return false;
        }
        SDL_FreeSurface(current);
        current = half;
    }
    picture.copies[level] = uploadTexture(renderer_, current);
    SDL_FreeSurface(current);
    return picture.copies[level] != nullptr;
}

SDL_Texture* SdlResources::texture(TextureId id, float texelsPerPixel) {
    // Ids start at 1; 0 is the id of no picture.
    if (id == 0 || id > pictures_.size()) return nullptr;
    Picture& picture = *pictures_[id - 1];
    if (picture.unreadable) return nullptr;
    picture.used = true;
    // Filtering blends neighbouring pixels well up to about one and a half texels a pixel. Only
    // the copy drawn is made: at the window's usual size that is a quarter of the full one.
    const std::size_t copies = picture.copies.empty() ? kReducedCopies + 1 : picture.copies.size();
    std::size_t copy = 0;
    // 4 texels a pixel go to 2 and then 1, choosing copy 2, while 1.5 stays at full size. When the
    // copies run out, the smallest one serves.
    while (texelsPerPixel > 1.5f && copy + 1 < copies) {
        texelsPerPixel /= 2;
        ++copy;
    }
    if (!picture.copies.empty() && picture.copies[copy]) return picture.copies[copy];
    if (!decode(picture, copy)) return nullptr;
    // A small picture may turn out to have fewer copies than assumed above; the same clamp as in
    // decode() finds the one just filled.
    return picture.copies[std::min(copy, picture.copies.size() - 1)];
}

// Null when no face is found or its file cannot be opened. The null is stored too, and callers
// must check for it.
SdlResources::Face* SdlResources::face(const std::string& gameName) {
    if (const auto it = faces_.find(gameName); it != faces_.end()) return it->second.get();
    bool known = false;
    std::unique_ptr<Face> f;
    if (const auto found = fontTable_.face(gameName, &known)) {
        f = std::make_unique<Face>();
        f->face = *found;
        // 48 points at 18 dots per inch are 12 pixels. This is only a starting size; sized() sets
        // the one needed.
        f->font = TTF_OpenFontDPI(found->file.c_str(), 4 * 12, kQuarterPixelDpi, kQuarterPixelDpi);
        if (!f->font) {
            reportMissing(
                fmt::format("font {} cannot be read: {}", found->file.filename().string(), TTF_GetError()));
            f.reset();
        } else {
            TTF_SetFontHinting(f->font, TTF_HINTING_LIGHT);
            f->quarterPixels = 4 * 12;
            if (!known)
                log("font \"{}\" is not in the font table; drawn in {}", gameName,
                    found->file.filename().string());
        }
    } else {
        reportMissing(fmt::format("font \"{}\": no face for it is installed", gameName));
    }
    return faces_.emplace(gameName, std::move(f)).first->second.get();
}

// Call it before each use of the font: measuring and rasterising want different sizes of the same
// object. If the change fails, quarterPixels keeps its old value and the next call tries again.
_TTF_Font* SdlResources::sized(Face& f, int quarterPixels) {
    if (f.quarterPixels != quarterPixels &&
        TTF_SetFontSizeDPI(f.font, quarterPixels, kQuarterPixelDpi, kQuarterPixelDpi) == 0)
        f.quarterPixels = quarterPixels;
    return f.font;
}

TextLayout SdlResources::layoutText(const TextStyle& style, std::string_view text, float wrapWidth) {
    TextLayout layout;
    Face* f = face(style.font);
    // At size 20 and factor 1 this is 80 pixels, set as 320 quarters; a text 123 pixels wide then
    // measures 30.75 points.
    const float pixels = style.size * (f ? f->face.sizeFactor : 1) * kMeasureScale;
    TTF_Font* font = f ? sized(*f, std::max(1, static_cast<int>(std::lround(pixels * 4)))) : nullptr;
    auto measure = [&](const std::string& s) {
        int w = 0, h = 0;
        // With no font, each byte counts as half the text size, so layout can go on with rough
        // widths.
        if (!font) return static_cast<float>(s.size()) * style.size * 0.5f;
        if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.f;
        return static_cast<float>(w) / kMeasureScale;
    };
    layout.lineHeight = font ? static_cast<float>(TTF_FontLineSkip(font)) / kMeasureScale : style.size * 1.2f;
    layout.ascent = font ? static_cast<float>(TTF_FontAscent(font)) / kMeasureScale : style.size;

    auto push = [&](std::string line) {
        const float w = measure(line);
        layout.lines.push_back({std::move(line), w});
        layout.size.x = std::max(layout.size.x, w);
    };
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string paragraph(text.substr(start, end - start));
        // Text with Windows line ends would otherwise keep a carriage return at the end of each
        // line.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        // A width of zero or less means no wrapping, and the spaces of the paragraph are then kept
        // as they are.
        if (wrapWidth <= 0) {
            push(std::move(paragraph));
        } else {
            for (std::string& line : wrapParagraph(paragraph, wrapWidth, measure)) push(std::move(line));
        }
        // True only when no newline was found. A text ending in a newline therefore goes round
        // once more and gets an empty last line, and an empty text is one empty line.
        if (end >= text.size()) break;
        start = end + 1;
    }
    layout.size.y = static_cast<float>(layout.lines.size()) * layout.lineHeight;
    return layout;
}

SdlResources::RasterLine SdlResources::rasterLine(const TextStyle& style, std::string_view line,
                                                  float pixelsPerPoint) {
    Face* f = face(style.font);
    if (!f || line.empty()) return {};
    const float pixels = style.size * f->face.sizeFactor * pixelsPerPoint;
    // The rounded size goes into the key, so slightly different scales share one texture.
    const int quarterPixels = rasterQuarterPixels(pixels);
    std::string key = fmt::format("{}\x1f{}\x1f{}", style.font, quarterPixels, line);
    if (const auto it = raster_.find(key); it != raster_.end()) {
        it->second.lastFrame = frame_;
        return {it->second.texture, it->second.width, it->second.height, it->second.pixelsPerPoint};
    }
    RasterEntry entry;
    entry.lastFrame = frame_;
    // The scale of the rounded size, not the one asked for: size 20 with factor 1 at 1.03 wants
    // 20.6 pixels, gets 83 quarters or 20.75, and records 1.0375. Dividing by it brings raster
    // pixels back to points.
    entry.pixelsPerPoint = static_cast<float>(quarterPixels) / 4 / (style.size * f->face.sizeFactor);
    const std::string text(line);
    // Rendered in white, so that the vertex colours can tint one texture to any colour.
    if (SDL_Surface* s =
            TTF_RenderUTF8_Blended(sized(*f, quarterPixels), text.c_str(), SDL_Color{255, 255, 255, 255})) {
        entry.texture = uploadTexture(renderer_, s);
        entry.width = s->w, entry.height = s->h;
        SDL_FreeSurface(s);
    }
    // A failed render is stored as well, with a null texture, so it is not repeated on every frame
    // the line is drawn.
    raster_.emplace(std::move(key), entry);
    return {entry.texture, entry.width, entry.height, entry.pixelsPerPoint};
}

// After this, `used` means drawn in the present frame.
void SdlResources::beginFrame() {
    for (auto& p : pictures_) p->used = false;
}

void SdlResources::endFrame() {
    ++frame_;
    constexpr std::uint64_t kKeepFrames = 90;
    // The cache is searched on every 30th frame, so an entry goes 90 to 119 frames after its last
    // use: one last used in frame 5 is kept at 90 and dropped at 120.
    if (frame_ % 30 != 0) return;
    std::erase_if(raster_, [&](auto& item) {
        if (frame_ - item.second.lastFrame < kKeepFrames) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

const BitmapFont* SdlResources::bitmapFont(std::string_view name) {
    if (const auto it = bitmapFonts_.find(name); it != bitmapFonts_.end()) return it->second.get();
    int outputHeight = 640;
    SDL_GetRendererOutputSize(renderer_, nullptr, &outputHeight);
    // The ratio is 0.5 for an output 640 high and 0.25 for 1280; max() keeps a height of zero from
    // dividing. The font is cached by name alone, so the height at the first request decides.
    const BitmapFontFile file =
        bitmapFontFile(name, 320, 320.f / static_cast<float>(std::max(outputHeight, 1)));
    std::unique_ptr<BitmapFont> font;
    if (const auto found = directories_.findResource(file.path); !found) {
        reportMissing(fmt::format("bitmap font {} does not exist", file.path));
    } else if (const auto text = readFile(*found); !text) {
        reportMissing(text.error().message);
    } else {
        std::string error;
        if (auto parsed = BitmapFont::parse(*text, file.path, error)) {
            font = std::make_unique<BitmapFont>(std::move(*parsed));
            font->setScale(file.scale);
        } else {
            reportMissing(error);
        }
    }
    // Null is stored after a failure, so the file is neither searched for nor parsed again.
    return bitmapFonts_.emplace(std::string(name), std::move(font)).first->second.get();
}

// Finds the light part of a mask by decoding the picture once and scanning it; the answer is
// cached even when there is none. image() supplies the natural size and reports a missing file
// itself, so nothing more is reported here when it returns null.
std::optional<Rect> SdlResources::maskWindow(std::string_view path) {
    if (const auto it = maskWindows_.find(path); it != maskWindows_.end()) return it->second;
    std::optional<Rect> window;
    const ImageInfo* info = image(path);
    const auto file = info ? directories_.findResource(path) : std::nullopt;
    SDL_Surface* loaded = file ? IMG_Load(file->c_str()) : nullptr;
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (rgba) {
        window = lightPart(*rgba);
        if (window) {
            // From the picture's pixels to points about its centre.
            const Vec2 perPixel{info->naturalSize.x / static_cast<float>(rgba->w),
                                info->naturalSize.y / static_cast<float>(rgba->h)};
            // In a picture of 200 by 100 pixels and 100 by 50 points, a light part at (40, 20)
            // sized 100 by 60 becomes (-30, -15) sized 50 by 30.
            window = Rect{window->x * perPixel.x - info->naturalSize.x / 2,
                          window->y * perPixel.y - info->naturalSize.y / 2, window->width * perPixel.x,
                          window->height * perPixel.y};
        } else {
            reportMissing(fmt::format("mask {} shows nothing: it has no white in it", path));
        }
        SDL_FreeSurface(rgba);
    } else if (info) {
        reportMissing(fmt::format("mask {} cannot be read: {}", path, IMG_GetError()));
    }
    return maskWindows_.emplace(std::string(path), window).first->second;
}

// Frees the copies of pictures that texture() was not asked for since beginFrame(), so it belongs
// after the frame's draws. Ids and sizes stay valid.
void SdlResources::releaseUnused() {
    for (auto& p : pictures_) {
        if (p->used) continue;
        for (SDL_Texture* t : p->copies)
            if (t) SDL_DestroyTexture(t);
        // Emptied rather than filled with nulls: decode() then counts the copies afresh when the
        // picture is next drawn.
        p->copies.clear();
    }
}

}  // namespace engine
