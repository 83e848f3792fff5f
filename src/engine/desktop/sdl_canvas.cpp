/*
 * Turns drawing calls given in local points into SDL geometry in output pixels. Each shape is
 * built in local points, moved by the Affine that came with it and sent as coloured triangles,
 * with textures from SdlResources chosen for the drawn scale. Two stacks decide where pixels land:
 * clips_, held in output pixels, and the layers, whose depth picks the render target. The draws
 * belong between begin() and end(), which also start and finish the frame in SdlResources. Each
 * pushClip needs its popClip, and each beginLayer that returned true needs its endLayer.
 */
#include "engine/desktop/sdl_canvas.h"

#include "engine/desktop/polygon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Clamped first, since a value outside 0 to 1 would not fit a byte; 0.5 becomes 127.5 and rounds
// to 128.
SDL_Color toSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Vertex vertex(Vec2 p, SDL_Color c, SDL_FPoint uv = {0, 0}) {
    return {{p.x, p.y}, c, uv};
}

// Output pixels per local point along each axis.
Vec2 pixelScale(const Affine& t) {
    // The length of each transformed axis, which rotation leaves alone: a quarter turn at double
    // size has a = 0 and b = 2 and still gives 2.
    return {std::hypot(t.a, t.b), std::hypot(t.c, t.d)};
}

}  // namespace

// Keeps a pointer and a reference, so both the renderer and the resources must outlive the canvas.
SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SdlResources& resources)
    : renderer_(renderer), resources_(resources) {}

Vec2 SdlCanvas::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlCanvas::begin(Color background) {
    // Clears the marks on pictures drawn last frame, so it has to come before the first draw.
    resources_.beginFrame();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color c = toSdl(background);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::end() {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    resources_.endFrame();
}

void SdlCanvas::quad(SDL_Texture* texture, Rect dest, SDL_FRect uv, const Affine& toOutput, Color color) {
    const SDL_Color c = toSdl(color);
    // Corner by corner, because the transform may rotate or skew the rectangle. The corners run
    // round from the top left, and the two triangles share the diagonal from 0 to 2.
    const std::array<SDL_Vertex, 4> v{
        vertex(toOutput.apply({dest.x, dest.y}), c, {uv.x, uv.y}),
        vertex(toOutput.apply({dest.right(), dest.y}), c, {uv.x + uv.w, uv.y}),
        vertex(toOutput.apply({dest.right(), dest.bottom()}), c, {uv.x + uv.w, uv.y + uv.h}),
        vertex(toOutput.apply({dest.x, dest.bottom()}), c, {uv.x, uv.y + uv.h}),
    };
    static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v.data(), 4, kIndices.data(), 6);
}

void SdlCanvas::drawImage(const ImageInfo& image, Rect source, Rect dest, const Affine& toOutput,
                          Color tint) {
    if (clippedAway() || tint.a <= 0 || dest.empty() || image.pixelWidth <= 0 || image.pixelHeight <= 0)
        return;
    const Vec2 scale = pixelScale(toOutput);
    const float drawnPixels = std::max(dest.width * scale.x, dest.height * scale.y);
    // 512 texels across 128 output pixels give 4, for which texture() picks the copy halved twice.
    const float texelsPerPixel = drawnPixels > 0 ? std::max(source.width, source.height) / drawnPixels : 1;
    SDL_Texture* texture = resources_.texture(image.texture, texelsPerPixel);
    if (!texture) return;
    const float w = static_cast<float>(image.pixelWidth), h = static_cast<float>(image.pixelHeight);
    // Divided by the full size even when a halved copy is drawn: the coordinates are fractions and
    // fit either.
    quad(texture, dest, {source.x / w, source.y / h, source.width / w, source.height / h}, toOutput, tint);
}

void SdlCanvas::fillPolygon(std::span<const Vec2> localPoints, const Affine& toOutput, Color color) {
    if (clippedAway() || color.a <= 0 || localPoints.size() < 3) return;
    // The indices name points by position, so vertices_ must keep the order of localPoints.
    indices_ = triangulate(localPoints);
    const SDL_Color c = toSdl(color);
    vertices_.clear();
    for (Vec2 p : localPoints) vertices_.push_back(vertex(toOutput.apply(p), c));
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SdlCanvas::strokePolyline(std::span<const Vec2> localPoints, bool closed, float width,
                               const Affine& toOutput, Color color) {
    if (clippedAway() || color.a <= 0) return;
    // Widened before the transform, so the line's thickness scales with the shape.
    const Stroke stroke = strokeOutline(localPoints, closed, width);
    if (stroke.indices.empty()) return;
    const SDL_Color c = toSdl(color);
    vertices_.clear();
    for (Vec2 p : stroke.points) vertices_.push_back(vertex(toOutput.apply(p), c));
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       stroke.indices.data(), static_cast<int>(stroke.indices.size()));
}

void SdlCanvas::drawText(const TextStyle& style, const TextLayout& layout, Vec2 topLeft,
                         const Affine& toOutput, Color color) {
    if (clippedAway() || color.a <= 0) return;
    // Rasterised at the height the text is drawn at; a stretched stage stretches it sideways.
    const float pixelsPerPoint = pixelScale(toOutput).y;
    if (pixelsPerPoint <= 0) return;
    float y = topLeft.y;
    for (const auto& line : layout.lines) {
        const auto raster = resources_.rasterLine(style, line.text, pixelsPerPoint);
        if (raster.texture) {
            float x = topLeft.x;
            // Aligned within the widest line, not the wrap width: in a layout 100 wide, a line of
            // 60 moves 20 for centre and 40 for right.
            if (style.align == TextAlign::Center) x += (layout.size.x - line.width) / 2;
            if (style.align == TextAlign::Right) x += layout.size.x - line.width;
            const Rect dest{x, y, static_cast<float>(raster.width) / raster.pixelsPerPoint,
                            static_cast<float>(raster.height) / raster.pixelsPerPoint};
            quad(raster.texture, dest, {0, 0, 1, 1}, toOutput, color);
        }
        // An empty line has no texture but still takes its height.
        y += layout.lineHeight;
    }
}

// SDL clips to upright rectangles only, so a rotated one is replaced by its bounding box, which
// lets more through.
void SdlCanvas::pushClip(Rect localRect, const Affine& toOutput) {
    const std::array corners{toOutput.apply({localRect.x, localRect.y}),
                             toOutput.apply({localRect.right(), localRect.y}),
                             toOutput.apply({localRect.right(), localRect.bottom()}),
                             toOutput.apply({localRect.x, localRect.bottom()})};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (Vec2 p : corners)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    // Rounded outwards to keep partly covered pixels: 10.3 to 20.2 becomes 10 to 21, a width of
    // 11.
    SDL_Rect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    r.w = static_cast<int>(std::ceil(x1)) - r.x;
    r.h = static_cast<int>(std::ceil(y1)) - r.y;
    if (!clips_.empty()) {
        SDL_Rect both{};
        // An empty overlap is still pushed, with no size, so that popClip stays paired and
        // clippedAway() stops the draws.
        if (!SDL_IntersectRect(&clips_.back(), &r, &both)) both = {r.x, r.y, 0, 0};
        r = both;
    }
    clips_.push_back(r);
    applyClip();
}

void SdlCanvas::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

SdlCanvas::~SdlCanvas() {
    for (SDL_Texture* t : layers_) SDL_DestroyTexture(t);
}

bool SdlCanvas::beginLayer() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (layerDepth_ < layers_.size()) {
        int tw = 0, th = 0;
        SDL_QueryTexture(layers_[layerDepth_], nullptr, nullptr, &tw, &th);
        if (tw != w || th != h) {
            SDL_DestroyTexture(layers_[layerDepth_]);
            layers_.erase(layers_.begin() + static_cast<std::ptrdiff_t>(layerDepth_), layers_.end());
        }
    }
    if (layerDepth_ == layers_.size()) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!t) return false;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        layers_.push_back(t);
    }
    // On false the depth is unchanged, so the caller must not call endLayer: it would close the
    // layer outside this one.
    if (SDL_SetRenderTarget(renderer_, layers_[layerDepth_]) != 0) return false;
    ++layerDepth_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // A kept texture still holds its last picture, so it is cleared to fully transparent.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The clip has to be set again for the new target; a layer is as large as the output, so the
    // same rectangle fits.
    applyClip();
    return true;
}

void SdlCanvas::endLayer(float alpha) {
    if (layerDepth_ == 0) return;
    SDL_Texture* layer = layers_[--layerDepth_];
    // Back to the surrounding target before the copy, or the layer would be drawn onto itself.
    SDL_SetRenderTarget(renderer_, layerDepth_ > 0 ? layers_[layerDepth_ - 1] : nullptr);
    applyClip();
    // The alpha applies to the finished layer, so overlapping shapes inside it fade as one
    // picture.
    SDL_SetTextureAlphaMod(layer, toSdl({1, 1, 1, alpha}).a);
    SDL_RenderCopy(renderer_, layer, nullptr, nullptr);
}

// Must run after each change of clips_ or of the render target.
void SdlCanvas::applyClip() {
    if (clips_.empty() || clippedAway()) {
        SDL_RenderSetClipRect(renderer_, nullptr);  // an empty clip draws nothing: see clippedAway()
    } else {
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    }
}

}  // namespace engine
