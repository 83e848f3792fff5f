/*
 * Notes one picture's size in a JSON file, and gathers many such files into a single object keyed
 * by picture path. Both go through writeJson, which replaces its target by a rename. An empty
 * result means success.
 */
#include "picture_index.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace assets {
namespace {

std::string writeJson(const nlohmann::json& json, const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside and renamed, so an interrupted build never leaves half an index.
    const auto partial = std::filesystem::path(file.string() + ".partial");
    {
        // The enclosing block closes the stream before the file is renamed.
        std::ofstream out(partial, std::ios::trunc);
        out << json.dump(1) << '\n';
        if (!out) return "cannot write " + partial.string();
    }
    std::filesystem::rename(partial, file, ec);
    return ec ? "cannot write " + file.string() + ": " + ec.message() : std::string{};
}

}  // namespace

std::string writeSizeFile(const PictureSize& size, const std::filesystem::path& file) {
    return writeJson({{"path", size.path}, {"size", {size.width, size.height}}}, file);
}

std::string writeIndex(const std::filesystem::path& list, const std::filesystem::path& index) {
    std::ifstream names(list);
    if (!names) return "cannot read " + list.string();
    // Starts as an object so that an empty list gives {} and not null.
    nlohmann::json sizes = nlohmann::json::object();
    for (std::string line; std::getline(names, line);) {
        if (line.empty()) continue;
        std::ifstream in(line);
        // With exceptions off, bad JSON comes back as a discarded value, and so does a file that
        // cannot be opened.
        const auto entry = nlohmann::json::parse(in, nullptr, false);
        if (entry.is_discarded() || !entry.contains("path") || !entry.contains("size")) {
            return line + ": not a picture size file";
        }
        // A path listed twice keeps the later size.
        sizes[entry["path"].get<std::string>()] = entry["size"];
    }
    return writeJson(sizes, index);
}

}  // namespace assets
