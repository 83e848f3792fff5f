#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a temporary file beside the
// target, is synced, renamed over the target and the directory synced: after a crash or a failed
// write the target holds either its old content or the new one, never a mixture.
#include "engine/base/expected.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class FileFault {
    missing,      // nothing at that path
    unreadable,   // there, but it cannot be opened or read (a directory, no permission, an I/O error)
    undecodable,  // read, but its content is not what the reader expects
    unwritable,   // the new content could not be put in place; the old file is untouched
};

struct FileError {
    FileFault fault;
    std::filesystem::path path;
    std::string message;  // one line for the console, naming the path and the cause
};

Expected<std::string, FileError> readFile(const std::filesystem::path& path);

// Replaces `path` with `bytes` atomically, through "<name>.tmp" in the same directory.
Expected<void, FileError> writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Renames a damaged file out of the way, to "<name>.damaged-N" with the first N that is free, so
// that fresh defaults can take its place while its content is kept for the player or for us.
// Returns the new path.
Expected<std::filesystem::path, FileError> setAside(const std::filesystem::path& path);

}  // namespace engine
