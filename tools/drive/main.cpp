// gravewick-drive: the real game, headless, on a virtual clock, driven by a script.
#include "engine/base/log.h"
#include "session.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

// Fixed, so that runs without --clock start at the same time whatever the day.
constexpr const char* kDefaultClock = "2030-01-01 12:00:00";

struct Arguments {
    drive::Options options;
    bool list = false;
    std::string script;  // a file, or standard input when empty
};

// Gives either the arguments or the status to exit with at once: CLI11's own after printing help,
// 2 for a bad command line.
std::variant<Arguments, int> parseArguments(int argc, char** argv) {
    CLI::App cli{
        "Runs Gravewick headless from start-up, driven by a script (standard input when none is named)",
        "gravewick-drive"};
    Arguments a;
    std::string dataDir, assets, clock = kDefaultClock;
    cli.add_option("--data-dir", dataDir, "The documents directory (default: a fresh temporary one)")
        ->type_name("DIR");
    cli.add_option("--assets", assets, "Searched before the shipped resources")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    // Unsigned parsing alone would wrap "-1" round to the largest seed.
    const CLI::Validator notNegative(
        [](const std::string& s) { return s.starts_with('-') ? "a seed is a whole number from 0" : ""; }, "");
    cli.add_option("--seed", a.options.seed, "The run's seed (default 1)")
        ->type_name("N")
        ->check(notNegative);
    cli.add_option("--clock", clock, "The device's time at start-up")->type_name("\"YYYY-MM-DD HH:MM:SS\"");
    cli.add_flag("--offline", a.options.offline, "No network connection");
    cli.add_flag("--no-ads", a.options.noAds, "No ad ever loads");
    cli.add_flag("--list", a.list, "Print every name that open takes, one a line");
    cli.add_flag("--lenient", a.options.lenient, "A missing resource is not a failure");
    // The range limits pictures to between 960 by 640 and 3840 by 2560 pixels.
    cli.add_option("--picture-scale", a.options.pictureScale,
                   "Pictures are 960 by 640 pixels times N (default 1; 2 gives 1920 by 1280)")
        ->type_name("N")
        ->check(CLI::Range(1, 4));
    cli.add_flag("--touches", a.options.printTouches,
                 "Print each touch made, {\"touch\": \"down\", \"at\": [X, Y], \"ms\": N}, one a line");
    cli.add_option("script", a.script, "The script file")->type_name("SCRIPT");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "gravewick-drive: %s (try --help)\n", e.what());
        return 2;
    }
    // The default passes through the same parser as a time given by the user.
    const auto start = engine::parseLocalTime(clock);
    if (!start) {
        std::fprintf(stderr, "gravewick-drive: --clock wants \"YYYY-MM-DD HH:MM:SS\", not \"%s\"\n",
                     clock.c_str());
        return 2;
    }
    a.options.clock = *start;
    // Set only when given, so that otherwise the options keep the value they were built with.
    if (!dataDir.empty()) a.options.dataDir = dataDir;
    if (!assets.empty()) a.options.assets = assets;
    return a;
}

// Reads the whole script before any of it runs. Nothing is returned only when a named file cannot
// be opened; an empty file gives an empty string, and "-" means standard input just as no name
// does.
std::optional<std::string> readScript(const std::string& file) {
    std::ostringstream text;
    if (file.empty() || file == "-") {
        text << std::cin.rdbuf();
        // Calling str() on an rvalue lets the buffer be moved out instead of copied.
        return std::move(text).str();
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    text << in.rdbuf();
    return std::move(text).str();
}

}  // namespace

// Exits with 2 when the arguments or the script are bad, 1 when the session cannot start or a
// command fails, and 0 otherwise. The script is read and parsed before the session starts, so a
// mistake in its syntax is reported without starting the game.
int main(int argc, char** argv) {
    auto parsed = parseArguments(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    // Refers into parsed, which therefore has to live as long as args is used.
    const Arguments& args = std::get<Arguments>(parsed);

    drive::Script script;
    // Listing needs no script, and skipping this keeps --list from waiting on standard input.
    if (!args.list) {
        const auto text = readScript(args.script);
        if (!text) {
            engine::log("gravewick-drive: the script {} cannot be read", args.script);
            return 2;
        }
        auto result = drive::parseScript(*text);
        if (!result.script) {
            engine::log("gravewick-drive: {}", result.error);
            return 2;
        }
        script = std::move(*result.script);
    }

    auto session = drive::Session::start(args.options);
    if (!session) {
        engine::log("gravewick-drive: {}", session.error());
        return 1;
    }
    if (args.list) {
        for (const auto& name : (*session)->openNames()) std::printf("%s\n", name.c_str());
        return 0;
    }
    for (const auto& line : script.lines) {
        // A command that succeeds returns an empty optional; the first failure ends the run with
        // its line number and text.
        if (auto failure = (*session)->run(line.command)) {
            engine::log("gravewick-drive: line {}: {}: {}", line.number, line.text, *failure);
            return 1;
        }
        // Checked after each line, because nothing further can be run once the game has closed.
        // The remaining lines are skipped and the exit status is still 0.
        if ((*session)->closed()) {
            engine::log("gravewick-drive: the game closed at line {}", line.number);
            break;
        }
    }
    return 0;
}
