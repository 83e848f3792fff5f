/*
 * Resolves resource names against the folders in order, reads a found file whole, and locates the
 * folder shipped with the executable. Failures come back as an empty optional.
 */
#include "engine/desktop/resource_files.h"

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool safeRelative(const fs::path& p) {
    if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
    // Any ".." part is refused, even in a path such as a/../b that would stay inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::optional<fs::path> ResourceFiles::find(std::string_view resourcePath) const {
    const fs::path relative{std::string(resourcePath)};
    if (!safeRelative(relative)) return std::nullopt;
    std::error_code ec;
    // The first match wins, so a file in an earlier folder hides its namesake in later ones.
    for (const auto& folder : folders_) {
        fs::path candidate = folder / relative;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ResourceFiles::read(std::string_view resourcePath) const {
    const auto file = find(resourcePath);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so it reads as an empty string rather
    // than nothing.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

std::optional<fs::path> shippedResourceFolder() {
    char* base = SDL_GetBasePath();  // the executable's folder; needs no SDL_Init
    if (!base) return std::nullopt;
    const fs::path bin{base};
    // SDL allocated the string; the path above holds its own copy.
    SDL_free(base);
    std::error_code ec;
    for (fs::path candidate : {bin / "assets", bin / ".." / "share" / "gravewick" / "assets"}) {
        if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec);
    }
    return std::nullopt;
}

}  // namespace engine
