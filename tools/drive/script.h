#pragma once
// The drive script: one command a line, `#` to the end of the line is a comment, names in double
// quotes. The whole script is read before anything runs, so that a bad line costs nothing.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace drive {

struct Wait {
    int ms;
};
struct Until {
    std::string name;
    int ms = 20000;
};
struct TapAt {
    float x, y;
};
struct TapNamed {
    std::string name;
};
enum class TouchKind { Down, Move, Up };
struct Touch {
    TouchKind kind;
    float x, y;
};
struct Shoot {
    float dx, dy;
};
struct Back {};
struct Suspend {
    double seconds;
};
struct Level {
    int number;
};
struct Open {
    std::string name;
    std::optional<int> level;
};
struct Monkey {
    int ms;
};
struct Picture {
    std::string file;
};
struct State {};

using Command = std::variant<Wait, Until, TapAt, TapNamed, Touch, Shoot, Back, Suspend, Level, Open, Monkey,
                             Picture, State>;

struct Line {
    int number;        // from 1
    std::string text;  // as written, without its comment
    Command command;
};

struct Script {
    std::vector<Line> lines;
};

// The script, or one message naming the first bad line ("line 3: ...").
struct ParseResult {
    std::optional<Script> script;
    std::string error;
};
ParseResult parseScript(std::string_view text);

}  // namespace drive
