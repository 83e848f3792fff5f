/*
 * Loads the save files into typed values and writes changed ones back at the end of a tick. A data
 * type lists its keys in fields(), and Reader, Writer and Creator are visitors passed through it,
 * so reading and writing share one list. Keys the game doesn't know stay behind in a per-file JSON
 * remainder, and write() lays the known ones over a copy of it, so they survive a save. The list
 * of tunnels has no fields() and goes through readLevels() and writeLevels() instead.
 */
#include "core/saves.h"

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/json_file.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <tuple>
#include <type_traits>

namespace gw {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A whole number that fits T, also when the file writes it as 5.0.
template <class T>
std::optional<T> wholeNumber(const json& value) {
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        // Checked before the cast, which would otherwise wrap: 3000000000 is refused for an int.
        if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(n);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // 5.0 survives the round trip through an integer and goes back through the range check
        // above; 5.5 comes back as 5 and is refused.
        if (d != static_cast<double>(static_cast<std::int64_t>(d))) return std::nullopt;
        return wholeNumber<T>(json(static_cast<std::int64_t>(d)));
    }
    return std::nullopt;
}

// Reads one value; false when the file holds something of another type.
template <class T>
bool decode(const json& value, T& out) {
    if constexpr (IsOptional<T>::value) {
        if (value.is_null()) return out.reset(), true;
        // Decoded into a temporary, so a value of the wrong type leaves `out` as it was.
        typename T::value_type inner{};
        if (!decode(value, inner)) return false;
        out = std::move(inner);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return false;
        out = value.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        auto n = wholeNumber<int>(value);
        // The limit itself is a valid value; anything outside 0 to the limit would be an
        // enumerator that doesn't exist.
        if (!n || *n < 0 || *n > enumLimit(T{})) return false;
        out = static_cast<T>(*n);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        auto n = wholeNumber<T>(value);
        if (!n) return false;
        out = *n;
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) return false;
        out = value.get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::chrono::seconds>) {
        auto n = wholeNumber<std::int64_t>(value);
        if (!n) return false;
        out = std::chrono::seconds(*n);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
        return true;
    } else {
        static_assert(std::is_same_v<T, std::vector<std::string>>);
        if (!value.is_array()) return false;
        // Collected apart, so that a wrong item halfway through doesn't leave `out` half filled.
        T list;
        for (const json& item : value) {
            if (!item.is_string()) return false;
            list.push_back(item.get<std::string>());
        }
        out = std::move(list);
        return true;
    }
}

// A 0-or-1 flag: any whole number (not 0 is set) or a truth value.
bool decodeFlag(const json& value, bool& out) {
    if (value.is_boolean()) return out = value.get<bool>(), true;
    auto n = wholeNumber<std::int64_t>(value);
    if (!n) return false;
    out = *n != 0;
    return true;
}
bool decodeFlag(const json& value, std::optional<bool>& out) {
    // Null means unset, which is different from a flag of 0.
    if (value.is_null()) return out.reset(), true;
    bool flag = false;
    if (!decodeFlag(value, flag)) return false;
    out = flag;
    return true;
}

// The reverse of decode() for enums and seconds; optionals are unwrapped by Writer before they get
// here.
template <class T>
json encode(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, std::chrono::seconds>) {
        return value.count();
    } else {
        return value;
    }
}

// Takes the keys it knows out of the object, which is left holding the ones it does not.
class Reader {
public:
    Reader(json& object, std::string_view file) : object_(object), file_(file) {}

    template <class T>
    void operator()(const char* key, T& member) {
        take(key, member, [](const json& v, T& m) { return decode(v, m); });
    }
    template <class T>
    void flag(const char* key, T& member) {
        take(key, member, [](const json& v, T& m) { return decodeFlag(v, m); });
    }
    // Keys meant for new files are not read, so they stay in the object and are written back with
    // the unknown ones.
    template <class T>
    void created(const char*, const T&) {}
    int problems() const { return problems_; }

private:
    template <class T, class Decode>
    void take(const char* key, T& member, Decode decodeValue) {
        auto it = object_.find(key);
        // A missing key is no problem: the default stands, and the file isn't rewritten for it.
        if (it == object_.end()) return;
        // A failed decode leaves the member as it was: at its default.
        if (!decodeValue(*it, member)) {
            ++problems_;
            engine::log("{}: \"{}\" holds a value of the wrong type; it reads as its default", file_, key);
        }
        // Erased after a failed decode too. Otherwise the bad value would stay among the unknown
        // keys and, for an optional left empty, be written out again.
        object_.erase(it);
    }
    json& object_;
    std::string_view file_;
    int problems_ = 0;
};

// Writes into a copy of the remainder. An empty optional writes nothing, and since Reader took its
// key out, the key disappears from the file.
class Writer {
public:
    explicit Writer(json& object) : object_(object) {}

    template <class T>
    void operator()(const char* key, const T& member) {
        if constexpr (IsOptional<T>::value) {
            if (member) object_[key] = encode(*member);
        } else {
            object_[key] = encode(member);
        }
    }
    template <class T>
    void flag(const char* key, const T& member) {
        if constexpr (IsOptional<T>::value) {
            // Flags go out as numbers, so a file's true or 7 becomes 1 at the next write.
            if (member) object_[key] = *member ? 1 : 0;
        } else {
            object_[key] = member ? 1 : 0;
        }
    }
    template <class T>
    void created(const char*, const T&) {}

private:
    json& object_;
};

// The keys that only a new file gets.
class Creator {
public:
    explicit Creator(json& object) : object_(object) {}
    template <class T>
    void operator()(const char*, const T&) {}
    template <class T>
    void flag(const char*, const T&) {}
    // emplace leaves a key that is already there alone. The value lands in the remainder, not in a
    // member, and is saved from there.
    void created(const char* key, int value) { object_.emplace(key, value); }
    void created(const char* key, EmptyList) { object_.emplace(key, json::array()); }

private:
    json& object_;
};

// The list of tunnels has no fields(): four objects, each with one key of ours.
int readLevels(json& list, LevelData& data, std::string_view file) {
    int problems = 0;
    for (std::size_t i = 0; i < data.level.size() && i < list.size(); ++i) {
        json& tunnel = list[i];
        // end() stands for "no level here" and also covers an entry that isn't an object, on which
        // a key lookup makes no sense.
        auto it = tunnel.is_object() ? tunnel.find("level") : tunnel.end();
        if (!tunnel.is_object() || it == tunnel.end() || !decode(*it, data.level[i])) {
            ++problems;
            engine::log("{}: tunnel {} holds no whole \"level\"; it reads as {}", file, i + 1, data.level[i]);
        }
        if (it != tunnel.end()) tunnel.erase(it);
        // writeLevels() indexes each entry by key, which throws on a string or an array, so such
        // an entry becomes an empty object.
        if (!tunnel.is_object()) tunnel = json::object();
    }
    // A short list counts as one problem, which marks the file for rewriting at full length.
    if (list.size() < data.level.size()) ++problems;
    return problems;
}

void writeLevels(json& list, const LevelData& data) {
    while (list.size() < data.level.size()) list.push_back(json::object());
    // Entries beyond the known tunnels, and other keys within one, stay as they were read.
    for (std::size_t i = 0; i < data.level.size(); ++i) list[i]["level"] = data.level[i];
}

template <class T>
constexpr bool isList = std::is_same_v<T, LevelData>;

}  // namespace

struct Saves::Extras {
    // The six slots have the same type, so they can be told apart by index alone; extrasOf() fixes
    // which file owns which.
    std::tuple<json, json, json, json, json, json> byFile;
};

template <class T>
json& Saves::extrasOf() {
    auto& files = extras_->byFile;
    if constexpr (std::is_same_v<T, KpData>) return std::get<0>(files);
    if constexpr (std::is_same_v<T, GameData>) return std::get<1>(files);
    if constexpr (std::is_same_v<T, LevelData>) return std::get<2>(files);
    if constexpr (std::is_same_v<T, GoalData>) return std::get<3>(files);
    if constexpr (std::is_same_v<T, InAppData>) return std::get<4>(files);
    if constexpr (std::is_same_v<T, AnalyticsData>) return std::get<5>(files);
}

Saves::Saves(engine::Runtime& runtime, fs::path documents)
    : documents_(std::move(documents)), extras_(std::make_unique<Extras>()) {
    // Writing once at the end of a tick gathers all changes made during it into one write per
    // file.
    runtime.atTickEnd([this] { flush(); }, lifetime_);
}

// Defined here because destroying the unique_ptr needs the complete Extras, which this file
// defines.
Saves::~Saves() = default;

template <class T>
LoadResult Saves::load(Stored<T>& file) {
    const std::string name(T::fileName);
    const fs::path path = documents_ / name;
    json& extras = extrasOf<T>();
    file.value_ = T{};
    file.loaded_ = true;
    file.heldBack_ = false;
    file.dirty_ = true;  // written as read, unless it was read exactly as it stands

    // Used for a missing and for an unusable file. `dirty_` is still set then, so the defaults
    // reach the disk at the next flush.
    auto fresh = [&] {
        extras = isList<T> ? json::array() : json::object();
        if constexpr (!isList<T>) {
            Creator creator(extras);
            file.value_.fields(creator);
        }
    };

    auto content = engine::readJsonFile(path);
    if (!content && content.error().fault == engine::FileFault::missing) {
        fresh();
        return LoadResult::missing;
    }
    const bool shaped = content && (isList<T> ? content->is_array() : content->is_object());
    if (!shaped) {
        std::string why = content ? "does not hold what it should" : content.error().message;
        fresh();
        // The unusable file has to be moved before the next flush writes to the same path, or its
        // content would be lost.
        auto moved = engine::setAside(path);
        if (!moved) {
            engine::log(
                "{}: {}, and it cannot be moved aside ({}); it is left as it is and not saved this run", name,
                why, moved.error().message);
            // write() skips a file held back, so the one on disk stays untouched while the game
            // runs on defaults.
            file.heldBack_ = true;
            file.dirty_ = false;
            return LoadResult::heldBack;
        }
        engine::log("{}: {}; kept as {} and started afresh", name, why, moved->filename().string());
        return LoadResult::replaced;
    }

    // The whole document goes into the remainder first; reading then takes the known keys out of
    // it.
    extras = std::move(*content);
    int problems = 0;
    if constexpr (isList<T>) {
        problems = readLevels(extras, file.value_, name);
    } else {
        Reader reader(extras, name);
        file.value_.fields(reader);
        problems = reader.problems();
    }
    file.dirty_ = problems > 0;
    return LoadResult::read;
}

template <class T>
void Saves::write(Stored<T>& file) {
    // The loaded_ check keeps defaults from being written over a file that hasn't been read yet.
    if (!file.dirty_ || !file.loaded_ || file.heldBack_) return;
    // Cleared before the attempt, so a disk that refuses writes isn't tried again on every tick.
    file.dirty_ = false;  // a failed write waits for the next change
    json out = extrasOf<T>();
    if constexpr (isList<T>) {
        writeLevels(out, file.value_);
    } else {
        Writer writer(out);
        file.value_.fields(writer);
    }
    const fs::path path = documents_ / std::string(T::fileName);
    if (auto written = engine::writeJsonFile(path, out); !written) {
        engine::log("{}; the old file stays, and saving is tried again with the next change",
                    written.error().message);
    }
}

void Saves::flush() {
    write(kpData);
    write(gameData);
    write(levelData);
    write(goalData);
    write(inAppData);
    write(analyticsData);
}

// load() is defined in this file, so other files can link only to the types instantiated here. A
// new save type also needs a slot in Extras, a branch in extrasOf() and a line in flush().
template LoadResult Saves::load(Stored<KpData>&);
template LoadResult Saves::load(Stored<GameData>&);
template LoadResult Saves::load(Stored<LevelData>&);
template LoadResult Saves::load(Stored<GoalData>&);
template LoadResult Saves::load(Stored<InAppData>&);
template LoadResult Saves::load(Stored<AnalyticsData>&);

}  // namespace gw
