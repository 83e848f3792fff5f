#pragma once
// Pictures, typefaces and bitmap fonts for one SDL renderer.
//
// A picture is known by its path: its size in pixels is read from the file's header and its size
// in points from the manifest that the resource build writes ("images.json" in a resource folder,
// path -> [width, height]). Its pixels are decoded when it is first drawn, with a few halved
// copies so that it can be drawn small without shimmering, and let go once nothing draws it.
// Text is measured at a fixed fine resolution, so layouts are the same whatever the window, and
// rasterised at the resolution it is drawn at. Whatever cannot be had is reported once, by name.
#include "engine/desktop/font_table.h"
#include "engine/display/bitmap_font.h"
#include "engine/display/canvas.h"
#include "engine/storage/directories.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace engine {

class SdlResources final : public Resources {
public:
    using MissingReport = std::function<void(std::string_view what)>;
    // `renderer` must outlive this. `onMissing` hears of each missing or unreadable picture, font
    // or face once, after it has been logged.
    SdlResources(SDL_Renderer* renderer, Directories directories, FontTable fonts,
                 MissingReport onMissing = {});
    ~SdlResources() override;
    SdlResources(const SdlResources&) = delete;
    SdlResources& operator=(const SdlResources&) = delete;

    const ImageInfo* image(std::string_view path) override;
    TextLayout layoutText(const TextStyle& style, std::string_view text, float wrapWidth) override;
    const BitmapFont* bitmapFont(std::string_view name) override;
    std::optional<Rect> maskWindow(std::string_view path) override;
    void releaseUnused() override;

    // For the canvas. The picture's texture, decoded now if need be, in the copy best drawn when
    // `texelsPerPixel` of its full-size pixels fall on one output pixel. Null if it cannot be read.
    SDL_Texture* texture(TextureId id, float texelsPerPixel);

    // One line of text in white, rasterised at `pixelsPerPoint`; its size is in pixels.
    struct RasterLine {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        float pixelsPerPoint = 1;  // as rasterised, which may differ slightly from the one asked
    };
    RasterLine rasterLine(const TextStyle& style, std::string_view line, float pixelsPerPoint);
    // Around each frame: releaseUnused() lets go of the pictures that the last frame did not draw,
    // and text that has not been drawn for a while is let go as frames end.
    void beginFrame();
    void endFrame();

    SDL_Renderer* renderer() const { return renderer_; }

private:
    struct Picture;
    struct Face;
    struct RasterEntry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        float pixelsPerPoint = 1;
        std::uint64_t lastFrame = 0;
    };

    void reportMissing(const std::string& what);
    void loadManifests();
    // Makes the picture's copy halved `level` times; false when it cannot be had.
    bool decode(Picture& picture, std::size_t level);
    Face* face(const std::string& gameName);
    _TTF_Font* sized(Face& face, int quarterPixels);

    SDL_Renderer* renderer_;
    Directories directories_;
    FontTable fontTable_;
    MissingReport onMissing_;
    std::unordered_set<std::string> reported_;

    std::unordered_map<std::string, Vec2> manifest_;         // picture path -> size in points
    std::vector<std::unique_ptr<Picture>> pictures_;         // TextureId n is pictures_[n - 1]
    std::unordered_map<std::string, TextureId> pictureIds_;  // 0: not to be had

    std::unordered_map<std::string, std::unique_ptr<Face>> faces_;  // by game font name
    std::unordered_map<std::string, RasterEntry> raster_;
    std::uint64_t frame_ = 0;

    std::map<std::string, std::unique_ptr<BitmapFont>, std::less<>> bitmapFonts_;  // null: not to be had
    std::map<std::string, std::optional<Rect>, std::less<>> maskWindows_;
};

}  // namespace engine
