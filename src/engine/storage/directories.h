#pragma once
// Where the game's files live: the player's documents, the shipped resources (found from the
// executable, never from the working directory) and a temporary directory for this run.
#include "engine/base/expected.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Directories {
    std::filesystem::path documents;
    std::filesystem::path temporary;
    // Searched first to last; the shipped resources come last, so a designer's folder overrides them.
    std::vector<std::filesystem::path> resources;

    // The first root that holds `name` (a relative path such as "levels/level-1.txt"). Names that
    // are absolute or climb with ".." find nothing. A name under temporaryFolder is looked up in
    // the temporary directory alone: the pictures the game has downloaded.
    std::optional<std::filesystem::path> findResource(std::string_view name) const;
};

inline constexpr std::string_view temporaryFolder = "temporary/";

// What the documents directory depends on, read from the process environment by default.
struct DataHome {
    std::optional<std::string> xdgDataHome;  // $XDG_DATA_HOME
    std::optional<std::string> home;         // $HOME
    static DataHome fromEnvironment();
};

// `dataDir` when given, else $XDG_DATA_HOME/gravewick, else ~/.local/share/gravewick; created when
// missing. The error is one line for the player.
Expected<std::filesystem::path, std::string> documentsDirectory(
    const std::optional<std::filesystem::path>& dataDir, const DataHome& home);

// The shipped resources of an executable: "assets" beside it (a build tree), else
// "../share/gravewick/assets" (an installed game).
Expected<std::filesystem::path, std::string> shippedResources(const std::filesystem::path& executable);
std::filesystem::path currentExecutable();

// A fresh private directory under the system's temporary directory, removed with its contents
// when this object goes.
class TemporaryDirectory {
public:
    static Expected<TemporaryDirectory, std::string> create(std::string_view prefix = "gravewick");
    TemporaryDirectory(TemporaryDirectory&& other) noexcept;
    TemporaryDirectory& operator=(TemporaryDirectory&& other) noexcept;
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return path_; }

private:
    explicit TemporaryDirectory(std::filesystem::path path) : path_(std::move(path)) {}
    void remove();
    std::filesystem::path path_;
};

}  // namespace engine
