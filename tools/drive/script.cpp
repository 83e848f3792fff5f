/*
 * Turns the text of a script into typed commands, or into one message about its first bad line.
 * parseScript cuts the text into lines, tokenize splits a line into words and quoted names, and
 * command picks the type by the first word and checks the arguments with the small helpers above
 * it. These report a fault by throwing BadLine, which parseScript catches and joins with the line
 * number, so a partly read script is never returned.
 */
#include "script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace drive {

namespace {

// The quotes are not kept in `text`, so `quoted` is what tells "5" from 5: number refuses the
// first, and name refuses the second.
struct Token {
    std::string text;
    bool quoted = false;
};

class BadLine : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits a line into words and quoted names, dropping a comment that starts outside quotes.
std::vector<Token> tokenize(std::string_view line, std::string& withoutComment) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t;
            t.quoted = true;
            ++i;
            while (i < line.size() && line[i] != '"') {
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                t.text += line[i++];
            }
            // The loop ran off the line without meeting the closing quote.
            if (i >= line.size()) throw BadLine("a name is not closed with \"");
            ++i;
            tokens.push_back(std::move(t));
        } else {
            Token t;
            // A word ends at a blank or at #, so back#now is the word back and a comment. A quote
            // inside a word is an ordinary character.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                t.text += line[i++];
            tokens.push_back(std::move(t));
        }
    }
    // `i` stands at the # or at the end of the line. A # inside quotes was passed over above and
    // stays.
    withoutComment = std::string(line.substr(0, i));
    while (!withoutComment.empty() &&
           (withoutComment.back() == ' ' || withoutComment.back() == '\t' || withoutComment.back() == '\r'))
        withoutComment.pop_back();
    return tokens;
}

// The whole word must be used up: from_chars reads 12 from 12px and stops, so `ptr` is not at the
// end and the word is refused. It takes no leading plus, and a value too large for T comes back as
// an error.
template <class T>
T number(const Token& t, std::string_view what) {
    T value{};
    const char* end = t.text.data() + t.text.size();
    const auto [ptr, error] = std::from_chars(t.text.data(), end, value);
    if (t.quoted || error != std::errc{} || ptr != end)
        throw BadLine(fmt::format("{} must be a number, not {}", what, t.text));
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts inf and nan for floating-point types.
        if (!std::isfinite(value)) throw BadLine(fmt::format("{} must be a number, not {}", what, t.text));
    }
    return value;
}

int nonNegative(const Token& t, std::string_view what) {
    const int v = number<int>(t, what);
    if (v < 0) throw BadLine(fmt::format("{} must not be negative", what));
    return v;
}

std::string name(const Token& t) {
    if (!t.quoted) throw BadLine(fmt::format("a name goes in double quotes: \"{}\"", t.text));
    return t.text;
}

// The first token is the command itself, so the limits count arguments only. Call this before
// reading t[1] or t[2], which may not exist.
void arity(const std::vector<Token>& t, std::size_t least, std::size_t most, std::string_view usage) {
    if (t.size() - 1 < least || t.size() - 1 > most) throw BadLine(fmt::format("usage: {}", usage));
}

Command command(const std::vector<Token>& t) {
    const std::string& verb = t[0].text;
    if (t[0].quoted) throw BadLine("a line starts with a command, not a name");
    // The comma makes arity run first, so a line without arguments throws before t[1] is read.
    if (verb == "wait") return arity(t, 1, 1, "wait MS"), Wait{nonNegative(t[1], "MS")};
    if (verb == "until") {
        arity(t, 1, 2, "until \"NAME\" [MS]");
        Until u{name(t[1])};
        if (t.size() == 3) u.ms = nonNegative(t[2], "MS");
        return u;
    }
    if (verb == "tap") {
        // One argument must be a quoted name, two are coordinates; any other count fails in arity
        // with the usage text.
        if (t.size() == 2) return TapNamed{name(t[1])};
        arity(t, 2, 2, "tap X Y  or  tap \"NAME\"");
        return TapAt{number<float>(t[1], "X"), number<float>(t[2], "Y")};
    }
    for (auto [word, kind] :
         {std::pair{"down", TouchKind::Down}, {"move", TouchKind::Move}, {"up", TouchKind::Up}}) {
        if (verb == word) {
            arity(t, 2, 2, fmt::format("{} X Y", word));
            return Touch{kind, number<float>(t[1], "X"), number<float>(t[2], "Y")};
        }
    }
    if (verb == "shoot")
        return arity(t, 2, 2, "shoot DX DY"), Shoot{number<float>(t[1], "DX"), number<float>(t[2], "DY")};
    if (verb == "back") return arity(t, 0, 0, "back"), Back{};
    if (verb == "suspend") {
        arity(t, 1, 1, "suspend SECONDS");
        const double s = number<double>(t[1], "SECONDS");
        if (s < 0) throw BadLine("SECONDS must not be negative");
        return Suspend{s};
    }
    if (verb == "level") {
        arity(t, 1, 1, "level N");
        const int n = number<int>(t[1], "N");
        if (n < 1) throw BadLine("levels are numbered from 1");
        return Level{n};
    }
    if (verb == "open") {
        arity(t, 1, 2, "open \"NAME\" [LEVEL]");
        Open o{name(t[1]), std::nullopt};
        if (t.size() == 3) o.level = number<int>(t[2], "LEVEL");
        return o;
    }
    if (verb == "monkey") return arity(t, 1, 1, "monkey MS"), Monkey{nonNegative(t[1], "MS")};
    if (verb == "picture") {
        arity(t, 1, 1, "picture FILE.png");
        // At least five characters, so that .png alone is refused.
        if (t[1].text.size() < 5 || t[1].text.substr(t[1].text.size() - 4) != ".png")
            throw BadLine("a picture is written as a .png file");
        return Picture{t[1].text};
    }
    if (verb == "state") return arity(t, 0, 0, "state"), State{};
    throw BadLine(fmt::format("unknown command {}", verb));
}

}  // namespace

ParseResult parseScript(std::string_view text) {
    Script script;
    int number = 0;
    std::size_t start = 0;
    // With <=, an empty text still counts as one empty line. The last line needs no newline: find
    // then gives npos, which min turns into the text's size.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view raw = text.substr(start, end - start);
        ++number;
        try {
            std::string clean;
            const auto tokens = tokenize(raw, clean);
            // Blank lines and comments are counted but not stored, so a command after two comment
            // lines has number 3.
            if (!tokens.empty()) script.lines.push_back({number, clean, command(tokens)});
        } catch (const BadLine& e) {
            return {std::nullopt, fmt::format("line {}: {}: {}", number, e.what(), std::string(raw))};
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return {std::move(script), {}};
}

}  // namespace drive
