#pragma once
// The index of pictures' natural sizes (images.json): asset path -> [width, height] in points.
// Each rendered picture notes its size in a small file of its own, so rendering stays one
// process a picture; gathering them is one cheap step at the end.

#include <filesystem>
#include <string>

namespace assets {

struct PictureSize {
    std::string path;  // as the game asks for it, e.g. "sprites/Zombie Faces/freeze6.png"
    double width = 0, height = 0;
};

std::string writeSizeFile(const PictureSize& size, const std::filesystem::path& file);

// Reads every size file that `list` names (one path a line) and writes the index, sorted by path.
std::string writeIndex(const std::filesystem::path& list, const std::filesystem::path& index);

}  // namespace assets
