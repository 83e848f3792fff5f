/*
 * Makes a surface in memory with SDL's software renderer drawing on it, both or neither, and
 * writes its pixels to a PNG when asked.
 */
#include "engine/desktop/software_target.h"

#include <SDL_image.h>

namespace engine {

std::unique_ptr<SoftwareTarget> SoftwareTarget::create(int width, int height, std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = SDL_GetError();
        // No SoftwareTarget owns the surface yet, so it is freed by hand before giving up.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SoftwareTarget>(new SoftwareTarget(surface, renderer));
}

SoftwareTarget::~SoftwareTarget() {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

bool SoftwareTarget::savePng(const std::filesystem::path& file, std::string& error) const {
    // Drawn frames are opaque; a PNG with alpha would show holes wherever the clear colour was.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    if (!opaque) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(opaque, file.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    // The converted copy belongs to this call and is freed whether or not the write worked.
    SDL_FreeSurface(opaque);
    return ok;
}

}  // namespace engine
