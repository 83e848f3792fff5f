/*
 * Reads the text form of a bitmap font into glyphs, kernings and page files, and looks them up by
 * code point. parse() goes line by line: tokenize() splits a line into a tag and values, and
 * number() reads the whole numbers among them. Trouble in any of them is thrown as a ParseError,
 * which parse() catches and turns into its error text. Checks that need the whole file wait until
 * the last line is read. Beside the parser stand the choice of font file for a content size and
 * the decoding of UTF-8 into the code points that glyph() takes.
 */
#include "engine/display/bitmap_font.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

namespace engine {

namespace {

// Carries only what is wrong; parse() adds the file name and line. It does not leave parse().
struct ParseError {
    std::string message;
};

// One line of the file: a tag and its key=value pairs, quotes removed.
struct Record {
    std::string tag;
    std::map<std::string, std::string, std::less<>> values;
};

// The line page id=0 file="a b.png" gives the tag page with id as 0 and file as a b.png. Quotes
// let a value hold spaces; there are no escapes, so the next quote ends it. A blank line gives an
// empty tag, and of a repeated key the last value stays.
Record tokenize(std::string_view line) {
    Record r;
    std::size_t i = 0;
    // The carriage return counts as space, so files with Windows line ends read the same.
    auto skipSpace = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpace();
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') r.tag += line[i++];
    while (true) {
        skipSpace();
        if (i >= line.size()) break;
        const std::size_t eq = line.find('=', i);
        const std::size_t space = line.find_first_of(" \t\r", i);
        // A space before the next '=' means that sign belongs to a later key: in "bold size=3" the
        // word bold has no value. If no space follows, the count given to substr is huge and is
        // cut to the end of the line.
        if (eq == std::string_view::npos || (space != std::string_view::npos && space < eq))
            throw ParseError{fmt::format("'{}' has no value", line.substr(i, space - i))};
        std::string key(line.substr(i, eq - i));
        i = eq + 1;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos)
                throw ParseError{fmt::format("the value of '{}' has no closing quote", key)};
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                value += line[i++];
        }
        r.values[std::move(key)] = std::move(value);
    }
    return r;
}

// A fallback makes the key optional, but a value that is present and malformed is still an error.
int number(const Record& r, std::string_view key, std::optional<int> fallback = {}) {
    auto it = r.values.find(key);
    if (it == r.values.end()) {
        if (fallback) return *fallback;
        throw ParseError{fmt::format("'{}' has no {}", r.tag, key)};
    }
    int v = 0;
    const std::string& s = it->second;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so the end is checked too: "12px" is
    // refused rather than read as 12. Empty and overflowing values are refused through ec.
    if (ec != std::errc() || end != s.data() + s.size())
        throw ParseError{fmt::format("{} of '{}' is not a whole number: \"{}\"", key, r.tag, s)};
    return v;
}

// Keeps the slash so that a file name can simply be appended: "fonts/a.fnt" gives "fonts/", and a
// bare name gives nothing.
std::string folderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

// Packs an ordered pair into one key, the first in the upper 32 bits, so (65, 86) and (86, 65)
// stay apart.
std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(a) << 32u) | b;
}

}  // namespace

// Returns a font only if the whole text passes; the first problem ends the reading and nothing
// half-read gets out.
std::optional<BitmapFont> BitmapFont::parse(std::string_view text, std::string_view fileName,
                                            std::string& error) {
    BitmapFont font;
    int lineNo = 0;
    bool sawCommon = false;
    // -1 means that no count has been read, and the comparison with it is then skipped.
    int declaredPages = -1, declaredChars = -1;
    std::map<int, std::string> pageFiles;
    try {
        if (text.find('\0') != std::string_view::npos)
            throw ParseError{"holds binary data, not the text format"};
        std::size_t start = 0;
        // The test is <= so that a last line without a newline, or an empty text, still gets its
        // turn; start then goes to one past the size and ends the loop.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view line = text.substr(start, end - start);
            start = end + 1;
            ++lineNo;
            const Record r = tokenize(line);
            if (r.tag.empty()) continue;
            if (r.tag == "info") {
                auto face = r.values.find("face");
                if (face != r.values.end()) font.face_ = face->second;
            } else if (r.tag == "common") {
                sawCommon = true;
                font.lineHeight_ = static_cast<float>(number(r, "lineHeight"));
                font.base_ = static_cast<float>(number(r, "base", 0));
                font.pageSize_ = {static_cast<float>(number(r, "scaleW")),
                                  static_cast<float>(number(r, "scaleH"))};
                declaredPages = number(r, "pages", 1);
                if (font.lineHeight_ <= 0 || font.pageSize_.x <= 0 || font.pageSize_.y <= 0)
                    throw ParseError{"'common' needs a positive lineHeight, scaleW and scaleH"};
            } else if (r.tag == "page") {
                const int id = number(r, "id");
                auto file = r.values.find("file");
                if (file == r.values.end() || file->second.empty()) throw ParseError{"'page' has no file"};
                // Page names are appended to the font's own folder. Two dots are refused wherever
                // they stand, even in a name like a..b.png.
                if (file->second.find("..") != std::string::npos || file->second.front() == '/')
                    throw ParseError{
                        fmt::format("page file \"{}\" lies outside the font's folder", file->second)};
                // emplace does not overwrite, so its false result reveals a repeated id.
                if (!pageFiles.emplace(id, folderOf(fileName) + file->second).second)
                    throw ParseError{fmt::format("page {} is listed twice", id)};
            } else if (r.tag == "chars") {
                declaredChars = number(r, "count");
            } else if (r.tag == "char") {
                const int id = number(r, "id");
                Glyph g;
                g.source = {static_cast<float>(number(r, "x")), static_cast<float>(number(r, "y")),
                            static_cast<float>(number(r, "width")), static_cast<float>(number(r, "height"))};
                g.offset = {static_cast<float>(number(r, "xoffset", 0)),
                            static_cast<float>(number(r, "yoffset", 0))};
                g.advance = static_cast<float>(number(r, "xadvance"));
                g.page = number(r, "page", 0);
                if (id < 0 || g.source.width < 0 || g.source.height < 0 || g.source.x < 0 || g.source.y < 0)
                    throw ParseError{fmt::format("char {} has a negative id, position or size", id)};
                font.glyphs_[static_cast<std::uint32_t>(id)] = g;
            } else if (r.tag == "kerning") {
                font.kernings_[pairKey(static_cast<std::uint32_t>(number(r, "first")),
                                       static_cast<std::uint32_t>(number(r, "second")))] =
                    static_cast<float>(number(r, "amount"));
            } else if (r.tag != "kernings") {
                // The 'kernings' count line is accepted without being read; any other tag not
                // handled above is an error.
                throw ParseError{fmt::format("unknown line '{}'", r.tag)};
            }
        }
        lineNo = 0;  // what follows is about the whole file
        if (!sawCommon) throw ParseError{"has no 'common' line"};
        if (font.glyphs_.empty()) throw ParseError{"has no characters"};
        // Glyphs are kept by id, so a character listed twice counts once and no longer matches the
        // declared count.
        if (declaredChars >= 0 && static_cast<std::size_t>(declaredChars) != font.glyphs_.size())
            throw ParseError{fmt::format("declares {} characters but holds {} (cut short?)", declaredChars,
                                         font.glyphs_.size())};
        // Ids must run from 0 without gaps, because a glyph's page is used as an index into
        // pages_. With pages 0 and 2 there are two entries, and the search for 1 fails.
        for (int id = 0; id < static_cast<int>(pageFiles.size()); ++id) {
            auto it = pageFiles.find(id);
            if (it == pageFiles.end()) throw ParseError{fmt::format("page {} is missing", id)};
            font.pages_.push_back(it->second);
        }
        if (declaredPages >= 0 && static_cast<std::size_t>(declaredPages) != font.pages_.size())
            throw ParseError{
                fmt::format("declares {} pages but lists {}", declaredPages, font.pages_.size())};
        // Done last because a char line may come before the page or common line it depends on. A
        // glyph may end exactly at the page's edge.
        for (const auto& [id, g] : font.glyphs_) {
            if (g.page < 0 || static_cast<std::size_t>(g.page) >= font.pages_.size())
                throw ParseError{fmt::format("char {} is on page {}, which is not listed", id, g.page)};
            if (g.source.right() > font.pageSize_.x || g.source.bottom() > font.pageSize_.y)
                throw ParseError{fmt::format("char {} lies outside its page", id)};
        }
    } catch (const ParseError& e) {
        error = lineNo > 0 ? fmt::format("bitmap font {}:{}: {}", fileName, lineNo, e.message)
                           : fmt::format("bitmap font {}: {}", fileName, e.message);
        return std::nullopt;
    }
    // Clears any message left in the caller's string by an earlier failure.
    error.clear();
    return font;
}

// The pointer leads into the font itself, so it must not outlive it; null when the font lacks the
// character.
const Glyph* BitmapFont::glyph(std::uint32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// Order matters, and a pair that is not listed gives 0.
float BitmapFont::kerning(std::uint32_t first, std::uint32_t second) const {
    if (kernings_.empty()) return 0;
    auto it = kernings_.find(pairKey(first, second));
    return it == kernings_.end() ? 0 : it->second;
}

// A height of 640 at scale 1 is above 320 and takes the -hd file with 0.5; at scale 2 it comes to
// exactly 320 and takes the plain file with 1. A scale of zero or less also takes the plain file,
// without dividing.
BitmapFontFile bitmapFontFile(std::string_view name, float contentHeight, float contentScale) {
    if (contentScale > 0 && contentHeight / contentScale > 320) return {fmt::format("{}-hd.fnt", name), 0.5f};
    return {fmt::format("{}.fnt", name), 1.f};
}

// Malformed input does not fail: the offending byte becomes U+FFFD and decoding resumes at the
// very next byte, so one broken sequence may give several of them.
std::vector<std::uint32_t> decodeUtf8(std::string_view text) {
    std::vector<std::uint32_t> out;
    // Each code point uses at least one byte, so the output cannot outgrow this.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte tell how many bytes follow; a continuation byte standing
        // alone matches none and gives -1.
        const int extra = b < 0x80           ? 0
                          : (b >> 5) == 0x6  ? 1
                          : (b >> 4) == 0xE  ? 2
                          : (b >> 3) == 0x1E ? 3
                                             : -1;
        // The second test catches a sequence cut off by the end of the text, before its bytes are
        // read. The added 1 keeps it from ever refusing a single-byte character.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits. For E2 82 AC, extra is 2 and 0x0F leaves 2; the next
        // bytes bring it to 0x82 and then 0x20AC.
        std::uint32_t cp = extra == 0 ? b : b & (0x3Fu >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = ok && (c & 0xC0) == 0x80;
            cp = (cp << 6u) | (c & 0x3Fu);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace engine
