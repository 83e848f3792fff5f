// Gravewick: pull the sling, fire saw blades, clear the tunnels of zombies.
#include "app/app.h"
#include "core/constants.h"
#include "engine/base/log.h"
#include "engine/desktop/curl_http.h"
#include "engine/desktop/sdl_audio.h"
#include "engine/desktop/window_host.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/wall_clock.h"
#include "engine/storage/directories.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

namespace {

struct Options {
    std::optional<std::filesystem::path> dataDir;
    bool fullscreen = false;
    // Three states: no --editor leaves the outer optional empty, a bare --editor sets it around an
    // empty inner one, and --editor 12 holds 12.
    std::optional<std::optional<int>> editor;  // a level, or none for a new one
};

// The options, or the exit status when there is nothing to run (help, version, a bad option).
std::variant<Options, int> parseOptions(int argc, char** argv) {
    CLI::App cli{"Gravewick: a physics puzzle game of saw blades and zombies", "gravewick"};
    Options options;
    // The parser writes into these by reference, so they are declared before the options are added
    // and must stay alive through parse.
    std::string dataDir, editorLevel;
    bool version = false;
    cli.add_option("--data-dir", dataDir, "Where saves are kept (default: $XDG_DATA_HOME/gravewick)")
        ->type_name("DIR");
    cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
    auto* editor = cli.add_option("--editor", editorLevel, "Open the level editor, on LEVEL if given")
                       ->type_name("[LEVEL]")
                       ->expected(0, 1);
    cli.add_flag("--version", version, "Print the version and exit");
    try {
        // A request for help also arrives as an exception. CallForHelp is itself a kind of
        // ParseError, so its handler has to stand first, or --help would be reported as a bad
        // option with status 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "gravewick: %s (try --help)\n", e.what());
        return 2;
    }
    if (version) {
        // Printed by its length, so appVersion needs no terminating null.
        std::printf("gravewick %.*s\n", static_cast<int>(gw::appVersion.size()), gw::appVersion.data());
        return 0;
    }
    // An empty --data-dir counts as not given.
    if (!dataDir.empty()) options.dataDir = dataDir;
    // editorLevel is empty both without the option and with a bare one, so the count is what tells
    // them apart.
    if (editor->count() > 0) {
        options.editor.emplace();
        if (!editorLevel.empty()) {
            int level = 0;
            auto [end, fault] =
                std::from_chars(editorLevel.data(), editorLevel.data() + editorLevel.size(), level);
            // The whole text must be a number that fits an int: "12" passes, "12a" stops at the a,
            // and a number too large sets fault.
            if (fault != std::errc() || end != editorLevel.data() + editorLevel.size()) {
                std::fprintf(stderr, "gravewick: --editor takes a level number, not \"%s\"\n",
                             editorLevel.c_str());
                return 2;
            }
            *options.editor = level;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const Options& options = std::get<Options>(parsed);

    auto documents = engine::documentsDirectory(options.dataDir, engine::DataHome::fromEnvironment());
    if (!documents) {
        engine::log("gravewick: {}", documents.error());
        return 1;
    }
    // Declared ahead of the host, the runtime and the game, so it is destroyed after them; its
    // path goes into the directories they work with.
    auto temporary = engine::TemporaryDirectory::create();
    if (!temporary) {
        engine::log("gravewick: {}", temporary.error());
        return 1;
    }
    engine::Directories directories{*documents, temporary->path(), {}};
    // Without its pictures, sounds and levels there is no game to show.
    auto shipped = engine::shippedResources(engine::currentExecutable());
    if (!shipped) {
        engine::log("gravewick: {}", shipped.error());
        return 1;
    }
    directories.resources.push_back(*shipped);

    engine::WindowOptions window;
    window.fullscreen = options.fullscreen;
    // The host comes before the platform, which takes its resources and device info.
    auto host = engine::WindowHost::open(window, directories);
    if (!host) {
        engine::log("gravewick: {}", host.error());
        return 1;
    }
    engine::SystemClock clock;
    engine::Platform platform{clock, (*host)->resources(), directories, std::random_device{}()};
    platform.openAudio = engine::openAudioDevice;
    platform.http = std::make_unique<engine::CurlHttp>();
    platform.reachability = std::make_unique<engine::SystemReachability>();
    platform.pictureDownload = std::make_unique<engine::CurlPictureDownload>(directories.temporary);
    platform.openLink = engine::openWithDesktop;
    platform.ads.font = std::string(gw::fontName);
    platform.device = (*host)->deviceInfo();
    // The platform is moved from here, so its fields have to be filled above and not used
    // afterwards. Locals are destroyed in reverse order, which ends game before the runtime it was
    // built on.
    engine::Runtime runtime(std::move(platform));
    gw::App game(runtime);
    if (options.editor) {
        // Opened before the runtime starts, so a failure ends the program with status 1 without
        // entering the host's loop.
        if (auto opened = game.openEditor(*options.editor); !opened) {
            engine::log("gravewick: {}", opened.error());
            return 1;
        }
    }
    runtime.start();
    (*host)->run(runtime);
    return 0;
}
