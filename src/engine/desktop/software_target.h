#pragma once
// Somewhere to draw with no window and no video driver: an SDL surface with SDL's software
// renderer on it. Pictures of the game are taken here.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class SoftwareTarget {
public:
    // Nothing (and `error` set) when SDL cannot make the surface or its renderer.
    static std::unique_ptr<SoftwareTarget> create(int width, int height, std::string& error);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    // Writes what has been drawn as a PNG; false (and `error` set) when it cannot.
    bool savePng(const std::filesystem::path& file, std::string& error) const;

private:
    SoftwareTarget(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface), renderer_(renderer) {}
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

}  // namespace engine
