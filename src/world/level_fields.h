/*
 * Lets one description both load and save a record, because Reader and Writer offer the same
 * method names with matching arguments. A Reader fills the fields it is given and throws a Refusal
 * at the first fault; a Writer takes the fields as values and builds a JSON object. Nested objects
 * and lists make an inner Reader or Writer, run the record's description on it and then call its
 * finish with the record's `extra`. The outermost finish is left to the caller, who must make it
 * the last call.
 */
#pragma once
// How level-file records meet JSON. Each record type is described once, by a function template
// that a Reader (checks, defaults, unknown keys set aside) and a Writer run alike. Included only
// by the level file's own sources.
#include "world/level_records.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace gw::level_fields {

// An absent optional key leaves the field at the value it had, so the record's initial values are
// the defaults. A key that is present with null counts as present and is refused as the wrong
// kind.
enum class Need { optional, required };

// The first fault of a file: the key's full path ("zombie[2].x") and what is wrong there.
struct Refusal {
    std::string key;
    std::string message;
};

// A view of a table held elsewhere. The choice methods take it as a non-deduced parameter, so E
// comes from the field alone and an std::array of pairs converts to the span.
template <class E>
using Names = std::span<const std::pair<std::string_view, E>>;

// Works on one JSON object, which must outlive it because only a reference is kept. The object
// must really be one: object() and list() check this before they make an inner Reader.
class Reader {
public:
    // Descriptions test this with if constexpr, so calls that only a Reader has, such as refuse(),
    // are not compiled for a Writer.
    static constexpr bool reading = true;
    Reader(const nlohmann::json& object, std::string path) : object_(object), path_(std::move(path)) {}

    void number(std::string_view key, float& out, Need need = Need::optional);
    void numberOrText(std::string_view key, float& out, Need need);  // "250" reads as 250
    // The bounds are inclusive and default to the whole int range. A number with a fraction is
    // refused, not rounded.
    void whole(std::string_view key, int& out, Need need = Need::optional, int least = INT_MIN,
               int most = INT_MAX);
    void point(std::string_view xKey, std::string_view yKey, engine::Vec2& out, Need need = Need::optional);
    // Two required lists of numbers of one length, at least `least`, read as points.
    void points(std::string_view xKey, std::string_view yKey, std::vector<engine::Vec2>& out,
                std::size_t least);
    void wholes(std::string_view key, std::vector<int>& out);  // a required list
    void text(std::string_view key, std::string& out, Need need);

    // A text naming one of `names`; with `others`, any other text reads as that value.
    template <class E>
    void choice(std::string_view key, E& out, std::type_identity_t<Names<E>> names,
                Need need = Need::optional, std::optional<std::type_identity_t<E>> others = std::nullopt) {
        const nlohmann::json* value = find(key, need);
        if (!value) return;
        if (value->is_string()) {
            for (auto [name, e] : names) {
                if (value->get_ref<const std::string&>() == name) return void(out = e);
            }
            // The fallback covers unknown texts alone. A number or null still reaches the refusal
            // below, even when `others` is given.
            if (others) return void(out = *others);
        }
        refuse(key, "expected " + quotedList<E>(names));
    }

    // R needs an `extra` member, which receives the inner object's unknown keys. They stay with
    // the record they came from, not with the outer one.
    template <class R, class Describe>
    void object(std::string_view key, R& out, Need need, Describe&& describe) {
        const nlohmann::json* value = find(key, need);
        if (!value) return;
        if (!value->is_object()) refuse(key, "expected an object");
        // The inner Reader carries the extended path, so a fault deep inside is reported from the
        // top, such as "door.direction".
        Reader inner(*value, pathOf(key));
        describe(inner, out);
        inner.finish(out.extra);
    }

    // An absent optional list is empty.
    template <class R, class Describe>
    void list(std::string_view key, std::vector<R>& out, Need need, Describe&& describe) {
        out.clear();
        const nlohmann::json* value = find(key, need);
        if (!value) return;
        if (!value->is_array()) refuse(key, "expected a list");
        for (std::size_t i = 0; i < value->size(); ++i) {
            std::string path = pathOf(key) + "[" + std::to_string(i) + "]";
            // Thrown directly because `path` is already complete; refuse() would put this Reader's
            // own path in front a second time.
            if (!(*value)[i].is_object()) throw Refusal{path, "expected an object"};
            Reader inner((*value)[i], path);
            // A fresh record for each element keeps a key that is missing in one from taking the
            // value of the element before it.
            R record{};
            describe(inner, record);
            inner.finish(record.extra);
            out.push_back(std::move(record));
        }
    }

    // Call it after all keys have been asked for: a key not yet asked for would be set aside as
    // unknown.
    void finish(ExtraKeys& extra) const;
    [[noreturn]] void refuse(std::string_view key, std::string message) const;

private:
    const nlohmann::json* find(std::string_view key, Need need);
    std::string pathOf(std::string_view key) const;
    // Builds the list for a message: two names give "right" or "left"; four give "normal", "fire",
    // "hammer" or "tapDown", with " or " before the last.
    template <class E>
    static std::string quotedList(std::type_identity_t<Names<E>> names) {
        std::string text;
        std::size_t i = 0;
        for (auto [name, e] : names) {
            text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ");
            text += "\"" + std::string(name) + "\"";
            ++i;
        }
        return text;
    }

    const nlohmann::json& object_;
    std::string path_;
    // Keys asked for so far, present or not. These are views, so the callers' key texts must live
    // as long as the Reader.
    std::vector<std::string_view> read_;
};

// Fills a JSON object owned by the caller. Need, bounds and least lengths are accepted so that the
// calls match a Reader's, but they have no effect here.
class Writer {
public:
    static constexpr bool reading = false;
    explicit Writer(nlohmann::json& object) : object_(object) {}

    void number(std::string_view key, float value, Need = Need::optional);
    void numberOrText(std::string_view key, float value, Need) { number(key, value); }
    void whole(std::string_view key, int value, Need = Need::optional, int = 0, int = 0);
    void point(std::string_view xKey, std::string_view yKey, engine::Vec2 value, Need = Need::optional);
    void points(std::string_view xKey, std::string_view yKey, const std::vector<engine::Vec2>& value,
                std::size_t);
    void wholes(std::string_view key, const std::vector<int>& value);
    void text(std::string_view key, const std::string& value, Need);

    template <class E>
    void choice(std::string_view key, E value, std::type_identity_t<Names<E>> names, Need = Need::optional,
                std::optional<std::type_identity_t<E>> = std::nullopt) {
        // A value that has no name in the table writes no key at all.
        for (auto [name, e] : names) {
            if (e == value) object_[std::string(key)] = std::string(name);
        }
    }

    template <class R, class Describe>
    void object(std::string_view key, const R& value, Need, Describe&& describe) {
        nlohmann::json inner = nlohmann::json::object();
        Writer writer(inner);
        describe(writer, value);
        writer.finish(value.extra);
        // The inner object is moved in after its finish, so its extra keys are already in place.
        object_[std::string(key)] = std::move(inner);
    }

    template <class R, class Describe>
    void list(std::string_view key, const std::vector<R>& value, Need, Describe&& describe) {
        nlohmann::json items = nlohmann::json::array();
        for (const R& record : value) {
            nlohmann::json inner = nlohmann::json::object();
            Writer writer(inner);
            describe(writer, record);
            writer.finish(record.extra);
            items.push_back(std::move(inner));
        }
        // An empty list is written as an empty array, so an optional key that was absent when read
        // appears after saving.
        object_[std::string(key)] = std::move(items);
    }

    void finish(const ExtraKeys& extra);

private:
    nlohmann::json& object_;
};

}  // namespace gw::level_fields
