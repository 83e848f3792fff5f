/*
 * Keeps fuzz inputs on disk: scratch makes one temporary folder on its first call, writeInput
 * replaces a file in it, and contentOf reads one back, both in binary mode so that no byte is
 * translated.
 */
#include "support/input_file.h"

#include "support/headless.h"

#include <fstream>
#include <iterator>

namespace fuzz {

const engine::TemporaryDirectory& scratch() {
    static const engine::TemporaryDirectory folder = [] {
        auto made = engine::TemporaryDirectory::create("gravewick-fuzz");
        if (!made) fail(made.error());
        return std::move(*made);
    }();
    return folder;
}

void writeInput(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out an error still held in the buffer, which the destructor would
    // swallow; a failed open is caught too.
    if (!out.flush()) fail("cannot write " + path.string());
}

void writeInput(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    writeInput(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fuzz
