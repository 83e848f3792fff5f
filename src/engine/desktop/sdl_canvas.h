#pragma once
// Draws the display tree with SDL_RenderGeometry: textured, tinted and transformed quads,
// polygons, polylines and clip rectangles, in straight alpha. Works on a window's renderer and on
// a software renderer alike, so a picture taken without a window is the picture the window shows.
#include "engine/desktop/sdl_resources.h"
#include "engine/display/canvas.h"

#include <SDL.h>

#include <vector>

namespace engine {

class SdlCanvas final : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, SdlResources& resources);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Starts a frame: the whole output cleared to `background`, no clip.
    void begin(Color background);
    // Ends it: the resources may let go of text not drawn for a while.
    void end();

    Vec2 outputSize() const override;
    void drawImage(const ImageInfo& image, Rect source, Rect dest, const Affine& toOutput,
                   Color tint) override;
    void fillPolygon(std::span<const Vec2> localPoints, const Affine& toOutput, Color color) override;
    void strokePolyline(std::span<const Vec2> localPoints, bool closed, float width, const Affine& toOutput,
                        Color color) override;
    void drawText(const TextStyle& style, const TextLayout& layout, Vec2 topLeft, const Affine& toOutput,
                  Color color) override;
    void pushClip(Rect localRect, const Affine& toOutput) override;
    void popClip() override;
    bool beginLayer() override;
    void endLayer(float alpha) override;

private:
    // Draws a textured quad: `dest` in local points, texture coordinates from 0 to 1.
    void quad(SDL_Texture* texture, Rect dest, SDL_FRect uv, const Affine& toOutput, Color color);
    void applyClip();
    bool clippedAway() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }

    SDL_Renderer* renderer_;
    SdlResources& resources_;
    std::vector<SDL_Rect> clips_;
    // Layer textures by depth, kept between frames; those below layerDepth_ are being drawn into.
    std::vector<SDL_Texture*> layers_;
    std::size_t layerDepth_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
