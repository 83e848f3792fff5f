// Gravewick: pull the sling, fire saw blades, clear the tunnels of zombies.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    CLI::App cli{"Gravewick: a physics puzzle game of saw blades and zombies", "gravewick"};
    std::string dataDir;
    bool fullscreen = false;
    bool version = false;
    cli.add_option("--data-dir", dataDir, "Where saves are kept (default: $XDG_DATA_HOME/gravewick)");
    cli.add_flag("--fullscreen", fullscreen, "Start in full screen");
    cli.add_flag("--version", version, "Print the version and exit");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "gravewick: %s (try --help)\n", e.what());
        return 2;
    }
    if (version) {
        std::puts("gravewick 0.1.0");
        return 0;
    }
    std::fputs("gravewick: the game is not playable yet\n", stderr);
    return 1;
}
