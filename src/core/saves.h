#pragma once
// The stored files, each loaded once (at the seeding) into the one copy that the whole game reads
// and edits: there are no working copies to write back over newer values. What a tick changed is
// written at that tick's end, once per file, atomically (temporary file, sync, rename).
//
// Reading never fails the game: a missing file reads as its defaults, and one that cannot be read
// or decoded is set aside under another name first, so that nothing is lost. A value of the wrong
// type reads as its default. Keys this version does not know are kept and written back. A failed
// write is logged, leaves the old file, and is tried again with the next change.
#include "core/stored_files.h"
#include "engine/base/lifetime.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>

namespace engine {
class Runtime;
}

namespace gw {

// How a file was found.
enum class LoadResult {
    read,      // it was there and decoded (values of the wrong type read as their defaults)
    missing,   // it was not there: defaults
    replaced,  // it could not be read or decoded: set aside, defaults in its place
    heldBack,  // damaged and it could not be set aside: defaults, and the file is left alone
};

template <class T>
class Stored {
public:
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }
    // The one copy, to change: the file is written at the end of this tick.
    T& edit() {
        dirty_ = true;
        return value_;
    }
    bool loaded() const { return loaded_; }

private:
    friend class Saves;
    T value_{};
    bool dirty_ = false;
    bool loaded_ = false;
    bool heldBack_ = false;  // a damaged file that is still in place: never written over
};

class Saves {
public:
    Saves(engine::Runtime& runtime, std::filesystem::path documents);
    ~Saves();
    Saves(const Saves&) = delete;
    Saves& operator=(const Saves&) = delete;

    Stored<KpData> kpData;
    Stored<GameData> gameData;
    Stored<LevelData> levelData;
    Stored<GoalData> goalData;
    Stored<InAppData> inAppData;
    Stored<AnalyticsData> analyticsData;

    // Reads one file into its copy and says on the console what was wrong with it, if anything.
    // A file that was not read as it stands is written at the end of the tick.
    template <class T>
    LoadResult load(Stored<T>& file);

    // Writes every file changed since the last flush. The runtime calls it at the end of each tick.
    void flush();

    const std::filesystem::path& documents() const { return documents_; }

private:
    struct Extras;
    template <class T>
    void write(Stored<T>& file);
    template <class T>
    nlohmann::json& extrasOf();

    std::filesystem::path documents_;
    std::unique_ptr<Extras> extras_;  // per file, the keys this version does not know
    engine::Lifetime lifetime_;
};

}  // namespace gw
