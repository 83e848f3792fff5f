// svg2png: renders one picture of art/ for the game, or gathers the pictures' sizes into one index.
//
//   svg2png --art DIR --png OUT.png --size OUT.json PICTURE.svg
//   svg2png --index images.json --sizes LIST     (LIST names one size file a line)
//
// Errors are one line naming the file, and a non-zero exit, so a broken picture stops the build.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "picture_index.h"
#include "svg.h"

namespace {

int render(const std::filesystem::path& art, const std::filesystem::path& svg,
           const std::filesystem::path& png, const std::filesystem::path& sizeFile,
           const std::string& assetPath) {
    const auto rendered = assets::renderSvg(art / svg, art);
    if (!rendered.error.empty()) {
        std::cerr << "svg2png: " << rendered.error << '\n';
        return 1;
    }
    if (auto error = assets::writePng(rendered.picture.pixels, png); !error.empty()) {
        std::cerr << "svg2png: " << error << '\n';
        return 1;
    }
    const assets::PictureSize size{assetPath, rendered.picture.width, rendered.picture.height};
    if (auto error = assets::writeSizeFile(size, sizeFile); !error.empty()) {
        std::cerr << "svg2png: " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders art/ pictures into the game's assets"};
    std::filesystem::path art, png, sizeFile, index, sizes;
    std::string svg;
    app.add_option("--art", art, "the art root, against which every href resolves");
    app.add_option("--png", png, "the PNG to write");
    app.add_option("--size", sizeFile, "where to note the picture's natural size");
    app.add_option("--index", index, "write the index of natural sizes here");
    app.add_option("--sizes", sizes, "a file naming the size files to gather, one a line");
    app.add_option("picture", svg, "the SVG, relative to the art root");
    CLI11_PARSE(app, argc, argv);

    if (!index.empty()) {
        if (auto error = assets::writeIndex(sizes, index); !error.empty()) {
            std::cerr << "svg2png: " << error << '\n';
            return 1;
        }
        return 0;
    }
    if (art.empty() || png.empty() || sizeFile.empty() || svg.empty()) {
        std::cerr << "svg2png: --art, --png, --size and a picture are needed (or --index with --sizes)\n";
        return 2;
    }
    // The game asks for the picture by the path it has under art/, ending in .png.
    const std::string assetPath = std::filesystem::path(svg).replace_extension(".png").generic_string();
    return render(art, svg, png, sizeFile, assetPath);
}
