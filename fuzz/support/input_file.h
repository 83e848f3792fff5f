#pragma once
// A fuzz input put where a reader takes a path: a file in a folder of its own that lasts the run.
#include "engine/storage/directories.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

// A scratch folder for the whole run; its files are rewritten for every input.
const engine::TemporaryDirectory& scratch();

// Writes the bytes to `path` whole, making its folder; aborts if it cannot.
void writeInput(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void writeInput(const std::filesystem::path& path, std::string_view bytes);

// The file's bytes; empty when it cannot be read.
std::string contentOf(const std::filesystem::path& path);

}  // namespace fuzz
