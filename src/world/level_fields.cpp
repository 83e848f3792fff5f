/*
 * Turns JSON values into checked record fields and back. On the way in, Reader::find looks a key
 * up and notes it as known, a converter such as asNumber or asWhole gives an empty optional for a
 * value of the wrong kind, and refuse throws the Refusal that ends the read. Reader::finish then
 * uses the noted keys to set the others aside as text. On the way out the Writer checks no ranges:
 * it stores values by key, with floats passed through tidy, and puts the set-aside keys back at
 * the end.
 */
#include "world/level_fields.h"
#include "world/level_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace gw::level_fields {
namespace {

using nlohmann::json;

// What a number out of a level's range is told; see kLargestLevelNumber.
std::string outOfRange() {
    // The limit goes through int because std::to_string of a float would add six decimals to the
    // message.
    const auto largest = std::to_string(static_cast<int>(kLargestLevelNumber));
    return "expected a number from -" + largest + " to " + largest;
}

bool inRange(float number) {
    return std::fabs(number) <= kLargestLevelNumber;  // false for NaN and the infinities too
}

// A JSON number as a float; inRange() says whether a level may hold it.
std::optional<float> asNumber(const json& value) {
    if (!value.is_number()) return std::nullopt;
    return static_cast<float>(value.get<double>());
}

// The whole text must be a number: "250" gives 250, while "250px" leaves characters over and gives
// nullopt. from_chars also takes "inf" and "nan", so callers still need inRange() on the result.
std::optional<float> parseNumberText(const std::string& text) {
    double parsed = 0;
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (fault != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return static_cast<float>(parsed);
}

// Accepts a number by its value, not by how it is written: 3 and 3.0 both give 3, while 3.5 or
// anything outside int gives nullopt.
std::optional<int> asWhole(const json& value) {
    if (!value.is_number()) return std::nullopt;
    double number = value.get<double>();
    // This test must come before is_number_integer, which is true for unsigned values too. Read as
    // int64, a huge unsigned value would wrap and could pass the range check.
    if (value.is_number_unsigned()) {
        auto whole = value.get<std::uint64_t>();
        if (whole > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
        return static_cast<int>(whole);
    }
    if (value.is_number_integer()) {
        auto whole = value.get<std::int64_t>();
        if (whole < INT_MIN || whole > INT_MAX) return std::nullopt;
        return static_cast<int>(whole);
    }
    if (number != std::floor(number) || number < INT_MIN || number > INT_MAX) return std::nullopt;
    return static_cast<int>(number);
}

// Words the message to fit the bounds: 1 and 4 give "from 1 to 4", 0 and INT_MAX give "of 0 or
// more", and the full int range names no bound.
std::string wholeExpectation(int least, int most) {
    if (least == INT_MIN && most == INT_MAX) return "expected a whole number";
    if (most == INT_MAX) return "expected a whole number of " + std::to_string(least) + " or more";
    return "expected a whole number from " + std::to_string(least) + " to " + std::to_string(most);
}

// The shortest text that reads back as the same float, so 0.3 is written as 0.3 and 100 as 100.
json tidy(float value) {
    // The 1e15 limit keeps the cast well inside int64; larger whole values take the text route
    // below.
    if (value == std::floor(value) && std::fabs(value) < 1e15f) return static_cast<std::int64_t>(value);
    char text[32];
    // Widening the float 0.3 straight to double would be dumped as 0.30000001192092896. Going
    // through the float's own shortest text yields the double 0.3 instead.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0;
    std::from_chars(text, end, shortest);
    return shortest;
}

}  // namespace

const json* Reader::find(std::string_view key, Need need) {
    // The key is noted before the lookup, so asking for it is enough to make it known to finish().
    // The view is stored without a copy, so the key's text must outlive the Reader; the text of a
    // temporary string would dangle.
    read_.push_back(key);
    auto found = object_.find(key);
    if (found == object_.end()) {
        if (need == Need::required) refuse(key, "missing");
        return nullptr;
    }
    return &*found;
}

std::string Reader::pathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void Reader::refuse(std::string_view key, std::string message) const {
    // Throwing here is what lets callers use a required pointer or a tested optional on the next
    // line without another check.
    throw Refusal{pathOf(key), std::move(message)};
}

void Reader::number(std::string_view key, float& out, Need need) {
    const json* value = find(key, need);
    if (!value) return;
    auto number = asNumber(*value);
    if (!number) refuse(key, "expected a number");
    if (!inRange(*number)) refuse(key, outOfRange());
    out = *number;
}

// Both spellings end as the same float, so a text such as "250" is written back as the number 250.
void Reader::numberOrText(std::string_view key, float& out, Need need) {
    const json* value = find(key, need);
    if (!value) return;
    auto number = value->is_string() ? parseNumberText(value->get<std::string>()) : asNumber(*value);
    if (!number) refuse(key, "expected a number, or a text that holds one");
    if (!inRange(*number)) refuse(key, outOfRange());
    out = *number;
}

// Both bounds are inclusive, and a wrong kind and a wrong range share one message. `out` changes
// only once the value has passed.
void Reader::whole(std::string_view key, int& out, Need need, int least, int most) {
    const json* value = find(key, need);
    if (!value) return;
    auto whole = asWhole(*value);
    if (!whole || *whole < least || *whole > most) refuse(key, wholeExpectation(least, most));
    out = *whole;
}

void Reader::point(std::string_view xKey, std::string_view yKey, engine::Vec2& out, Need need) {
    number(xKey, out.x, need);
    number(yKey, out.y, need);
}

void Reader::points(std::string_view xKey, std::string_view yKey, std::vector<engine::Vec2>& out,
                    std::size_t least) {
    // Reads one of the two lists completely. A fault in an element is reported with its index,
    // such as xPos[3], counted from 0.
    auto numbers = [&](std::string_view key) {
        const json* value = find(key, Need::required);
        std::string expectation = "expected a list of at least " + std::to_string(least) + " numbers";
        if (!value->is_array() || value->size() < least) refuse(key, expectation);
        std::vector<float> list;
        for (std::size_t i = 0; i < value->size(); ++i) {
            auto number = asNumber((*value)[i]);
            std::string at = std::string(key) + "[" + std::to_string(i) + "]";
            if (!number) refuse(at, "expected a number");
            if (!inRange(*number)) refuse(at, outOfRange());
            list.push_back(*number);
        }
        return list;
    };
    // The x list is read first, so when both lists are faulty the x fault is the one reported.
    std::vector<float> xs = numbers(xKey), ys = numbers(yKey);
    // Without equal lengths the pairing loop below could read past the end of ys. The y key takes
    // the blame, with the x count as the expected one.
    if (ys.size() != xs.size()) {
        refuse(yKey,
               "expected as many numbers as " + std::string(xKey) + " (" + std::to_string(xs.size()) + ")");
    }
    out.clear();
    for (std::size_t i = 0; i < xs.size(); ++i) out.push_back({xs[i], ys[i]});
}

void Reader::wholes(std::string_view key, std::vector<int>& out) {
    const json* value = find(key, Need::required);
    if (!value->is_array()) refuse(key, "expected a list of whole numbers");
    out.clear();
    for (std::size_t i = 0; i < value->size(); ++i) {
        auto whole = asWhole((*value)[i]);
        if (!whole) refuse(std::string(key) + "[" + std::to_string(i) + "]", "expected a whole number");
        out.push_back(*whole);
    }
}

void Reader::text(std::string_view key, std::string& out, Need need) {
    const json* value = find(key, need);
    if (!value) return;
    if (!value->is_string()) refuse(key, "expected a text");
    out = value->get<std::string>();
}

void Reader::finish(ExtraKeys& extra) const {
    // Entries left from an earlier read are dropped, so `extra` describes this object alone.
    extra.entries.clear();
    for (const auto& [key, value] : object_.items()) {
        if (std::find(read_.begin(), read_.end(), key) == read_.end())
            extra.entries.emplace_back(key, value.dump());
    }
}

// The unnamed Need is ignored: an optional value is written even when it equals its default.
void Writer::number(std::string_view key, float value, Need) {
    object_[std::string(key)] = tidy(value);
}

void Writer::whole(std::string_view key, int value, Need, int, int) {
    object_[std::string(key)] = value;
}

void Writer::point(std::string_view xKey, std::string_view yKey, engine::Vec2 value, Need) {
    number(xKey, value.x);
    number(yKey, value.y);
}

void Writer::points(std::string_view xKey, std::string_view yKey, const std::vector<engine::Vec2>& value,
                    std::size_t) {
    // Points are split into two parallel arrays, the shape Reader::points expects. An empty vector
    // still writes two empty arrays, so both required keys are present on the next read.
    json xs = json::array(), ys = json::array();
    for (engine::Vec2 p : value) {
        xs.push_back(tidy(p.x));
        ys.push_back(tidy(p.y));
    }
    object_[std::string(xKey)] = std::move(xs);
    object_[std::string(yKey)] = std::move(ys);
}

void Writer::wholes(std::string_view key, const std::vector<int>& value) {
    object_[std::string(key)] = value;
}

void Writer::text(std::string_view key, const std::string& value, Need) {
    object_[std::string(key)] = value;
}

void Writer::finish(const ExtraKeys& extra) {
    // This assigns by key, so it would replace a described key of the same name. Reader::finish
    // avoids that by leaving out the keys that were asked for.
    for (const auto& [key, text] : extra.entries) object_[key] = json::parse(text);
}

}  // namespace gw::level_fields

namespace gw {

// Gives other code the same spelling that a level file would hold: 0.3 gives "0.3" and 100 gives
// "100".
std::string numberText(float value) {
    return level_fields::tidy(value).dump();
}

}  // namespace gw
