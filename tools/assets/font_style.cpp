/*
 * Reads the table of font styles from JSON and checks it, so that the drawing code gets numbers
 * within known ranges. readFontStyles parses the file and passes each entry, along with the shared
 * defaults, to readStyle, which fills one FontStyle and returns an error text, empty on success.
 * The first error ends the reading and empties the list, so a caller gets every font or none.
 */
#include "font_style.h"

#include "engine/display/bitmap_font.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

namespace assets {

Rgba parseColour(const std::string& text, bool& ok) {
    // The length is tested first, so an empty text never reaches text[0].
    ok = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
         std::all_of(text.begin() + 1, text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!ok) return {};
    auto byte = [&](std::size_t at) { return std::uint8_t(std::stoi(text.substr(at, 2), nullptr, 16)); };
    // Offsets skip the '#': "#ffcc00" gives 255, 204, 0 and, without an alpha pair, full opacity.
    return {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : std::uint8_t(0xff)};
}

namespace {

// Reads one entry of "fonts"; `shared` holds the defaults that every entry may override.
std::string readStyle(const nlohmann::json& entry, const nlohmann::json& shared, FontStyle& style) {
    // An entry's own value replaces the shared one whole; the two are not merged. Null means that
    // neither has the key.
    auto value = [&](const char* key) -> const nlohmann::json* {
        if (entry.contains(key)) return &entry[key];
        return shared.contains(key) ? &shared[key] : nullptr;
    };
    if (!entry.contains("name") || !entry["name"].is_string()) return "a font without a \"name\"";
    style.name = entry["name"];
    const auto where = "font \"" + style.name + "\": ";
    const auto* size = value("size");
    if (!size || !size->is_number_integer() || *size < 6 || *size > 256) {
        return where + "\"size\" must be a whole number of pixels from 6 to 256";
    }
    style.size = *size;
    // Stays false unless one of the two accepted forms parses, so a missing fill ends in the same
    // error as a malformed one.
    bool ok = false;
    auto* fill = value("fill");
    if (fill && fill->is_string()) {
        style.top = style.bottom = parseColour(*fill, ok);
    } else if (fill && fill->is_array() && fill->size() == 2 && (*fill)[0].is_string() &&
               (*fill)[1].is_string()) {
        // parseColour overwrites its flag, so a second one is needed to keep a bad top colour from
        // being hidden by a good bottom.
        bool bottomOk = false;
        style.top = parseColour((*fill)[0], ok);
        style.bottom = parseColour((*fill)[1], bottomOk);
        ok = ok && bottomOk;
    }
    if (!ok) return where + "\"fill\" must be a colour \"#rrggbb\" or a pair of them, top then bottom";
    // Optional, unlike the fill: without it the default in FontStyle stands.
    if (auto* outline = value("outline")) {
        if (!outline->is_string()) return where + "\"outline\" must be a colour";
        style.outline = parseColour(*outline, ok);
        if (!ok) return where + "\"outline\" must be a colour \"#rrggbb\"";
    }
    for (auto [key, target] :
         {std::pair{"outlineWidth", &style.outlineWidth}, std::pair{"shadowDrop", &style.shadowDrop}}) {
        if (auto* share = value(key)) {
            if (!share->is_number() || *share < 0 || *share > 0.5) {
                return where + "\"" + key + "\" must lie in 0..0.5";
            }
            *target = *share;
        }
    }
    // Printable ASCII always; then the characters that the shared and the font's own lists add.
    for (char32_t c = 0x20; c < 0x7f; ++c) style.characters.push_back(c);
    // Unlike the other keys, these lists add up. Repeats are dropped, so each character is drawn
    // once and each kerning pair listed once.
    for (const auto* source : {&shared, &entry}) {
        if (!source->contains("characters")) continue;
        const auto& extra = (*source)["characters"];
        if (!extra.is_string()) return where + "\"characters\" must be a string";
        // The JSON reader has checked the text is UTF-8 already.
        for (const std::uint32_t c : engine::decodeUtf8(extra.get<std::string>())) {
            if (style.characters.find(c) == std::u32string::npos) style.characters.push_back(c);
        }
    }
    return {};
}

}  // namespace

FontStyles readFontStyles(const std::filesystem::path& file) {
    FontStyles result;
    std::ifstream in(file);
    if (!in) {
        result.error = file.string() + ": cannot be read";
        return result;
    }
    // Parsing is told not to throw; a syntax error comes back as a discarded value and is reported
    // below with the wrong shapes.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("fonts") || !json["fonts"].is_array()) {
        result.error = file.string() + ": not a JSON object with a \"fonts\" list";
        return result;
    }
    const auto shared = json.value("defaults", nlohmann::json::object());
    for (const auto& entry : json["fonts"]) {
        FontStyle style;
        if (auto error = readStyle(entry, shared, style); !error.empty()) {
            result.error = file.string() + ": " + error;
            result.fonts.clear();
            return result;
        }
        result.fonts.push_back(std::move(style));
    }
    return result;
}

}  // namespace assets
