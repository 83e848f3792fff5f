/*
 * Turns environment variables, the executable's location and resource names into paths on disk.
 * DataHome::fromEnvironment takes a snapshot of the environment that documentsDirectory then works
 * from, and currentExecutable yields the path shippedResources expects. Resource lookup only
 * probes the disk, while documentsDirectory and TemporaryDirectory::create make directories.
 */
#include "engine/storage/directories.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read once at start-up
    // A variable set to the empty string counts as unset, so an empty HOME leads to the error in
    // documentsDirectory, not to a path without a home.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// Works on the text of the path alone, without touching the disk. Whole components are compared,
// so "a..b/c" passes, while "levels/../x" is refused even though it would end up inside.
bool staysInside(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

std::optional<fs::path> Directories::findResource(std::string_view name) const {
    fs::path relative(name);
    if (!staysInside(relative)) return std::nullopt;
    if (name.starts_with(temporaryFolder)) {
        std::error_code ec;
        fs::path candidate = temporary / fs::path(name.substr(temporaryFolder.size()));
        // With no temporary directory set, the candidate would be relative to the working
        // directory, hence the empty check.
        if (!temporary.empty() && fs::is_regular_file(candidate, ec)) return candidate;
        return std::nullopt;
    }
    for (const auto& root : resources) {
        std::error_code ec;
        fs::path candidate = root / relative;
        // The error_code overload makes a missing or unreadable root a plain miss, so the search
        // moves on to the next one.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

DataHome DataHome::fromEnvironment() {
    return {environmentVariable("XDG_DATA_HOME"), environmentVariable("HOME")};
}

Expected<fs::path, std::string> documentsDirectory(const std::optional<fs::path>& dataDir,
                                                   const DataHome& home) {
    fs::path dir;
    if (dataDir) {
        // Made absolute at once, so a later change of working directory cannot move the saves.
        dir = fs::absolute(*dataDir);
    } else if (home.xdgDataHome && fs::path(*home.xdgDataHome).is_absolute()) {
        // A relative $XDG_DATA_HOME is invalid and to be ignored.
        dir = fs::path(*home.xdgDataHome) / "gravewick";
    } else if (home.home) {
        dir = fs::path(*home.home) / ".local" / "share" / "gravewick";
    } else {
        return unexpected(std::string("cannot tell where to keep the saves: set HOME or pass --data-dir"));
    }
    std::error_code ec;
    // A directory that already exists is not an error here, so repeated starts pass.
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        return unexpected(fmt::format("cannot use {} for the saves: {}", dir.string(),
                                      ec ? ec.message() : "it is not a directory"));
    }
    return dir;
}

Expected<fs::path, std::string> shippedResources(const fs::path& executable) {
    fs::path dir = executable.parent_path();
    for (const fs::path& candidate : {dir / "assets", dir / ".." / "share" / "gravewick" / "assets"}) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec);
    }
    return unexpected(fmt::format("cannot find the game's resources beside {}", executable.string()));
}

fs::path currentExecutable() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An empty path means the link could not be read.
    return ec ? fs::path() : exe;
}

Expected<TemporaryDirectory, std::string> TemporaryDirectory::create(std::string_view prefix) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / fmt::format("{}-XXXXXX", prefix)).string();
    // mkdtemp overwrites the six X's in place, so afterwards pattern holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return unexpected(
            fmt::format("cannot make a temporary directory in {}: {}", base.string(), std::strerror(errno)));
    }
    return TemporaryDirectory(fs::path(pattern));
}

TemporaryDirectory::TemporaryDirectory(TemporaryDirectory&& other) noexcept : path_(std::move(other.path_)) {
    // A moved-from path has an unspecified value; clearing it keeps the other destructor from
    // deleting the directory now owned here.
    other.path_.clear();
}

TemporaryDirectory& TemporaryDirectory::operator=(TemporaryDirectory&& other) noexcept {
    if (this != &other) {
        // The directory held so far is deleted before its path is overwritten, or it would be left
        // on disk.
        remove();
        path_ = std::move(other.path_);
        other.path_.clear();
    }
    return *this;
}

TemporaryDirectory::~TemporaryDirectory() {
    remove();
}

void TemporaryDirectory::remove() {
    if (path_.empty()) return;
    std::error_code ec;
    // Runs from the destructor, so a failed removal is ignored instead of thrown.
    fs::remove_all(path_, ec);
    path_.clear();
}

}  // namespace engine
