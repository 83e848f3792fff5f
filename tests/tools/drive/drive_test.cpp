// gravewick-drive as scripts use it: the real game, headless, from start-up.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The exit code stands in status, or -1 when the run did not exit by itself; out and err hold all
// that it printed.
struct Outcome {
    int status;
    std::string out, err;
};

// Matches a whole text, not a part of one. It is a template because the tests pass both json and
// ordered_json.
template <class Json>
bool shows(const Json& state, const std::string& text) {
    for (const auto& t : state["texts"])
        if (t == text) return true;
    return false;
}

class Drive : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the path, so each must remove it before the next one starts.
    fs::path dir = fs::temp_directory_path() / ("gravewick-drive-test-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // A file that cannot be opened gives an empty string, not an error.
    static std::string slurp(const fs::path& file) {
        std::ifstream in(file);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Blocks until the program has ended. Each call overwrites the same three files, so the
    // outcome carries their contents rather than their paths. The options go into a shell command,
    // where spaces split them: one string can hold a flag and its value.
    Outcome drive(const std::string& script, const std::string& options = "") {
        // The unnamed stream closes at the end of this statement, which puts the script on disk
        // before the command reads it.
        std::ofstream(dir / "script.txt") << script;
        const std::string command = std::string(GRAVEWICK_DRIVE) + " " + options + " " +
                                    (dir / "script.txt").string() + " >" + (dir / "out.txt").string() +
                                    " 2>" + (dir / "err.txt").string();
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not an exit code: an exit with 2 must be unpacked
        // before it compares equal to 2. No test expects -1, so a run ended by a signal cannot
        // pass a status check.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out.txt"), slurp(dir / "err.txt")};
    }
};

// Runs one script twice with one seed and compares the whole output, then reads the first run's
// states to see that each command had its effect. Without those checks, two runs that both did
// nothing would also be equal.
TEST_F(Drive, TheSameSeedAndScriptGiveTheSameStates) {
    const std::string script =
        "# a tap, a drag, a suspend and the monkey, with a state after each\n"
        "wait 800\nstate\nwait 1700\ntap \"images/GDPRPopup/green_bt.png\"\nwait 400\nstate\n"
        "down 100 100\nmove 150 120\nup 200 140   # a drag is no tap\nstate\n"
        "suspend 3600\nwait 100\nstate\nmonkey 4000\nstate\n";
    const Outcome first = drive(script, "--seed 5");
    const Outcome second = drive(script, "--seed 5");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);

    std::istringstream lines(first.out);
    // Ordered, because the check on the keys below includes their order; plain json would sort
    // them by name.
    std::vector<nlohmann::ordered_json> states;
    for (std::string line; std::getline(lines, line);) states.push_back(nlohmann::ordered_json::parse(line));
    // The script holds five state commands, and each prints one line. The checks below index up to
    // 4, so a shorter list has to end the test here.
    ASSERT_EQ(states.size(), 5u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : states[0].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ms", "scene", "overlay", "popups", "texts", "sounds",
                                              "attempt", "launcher"}));
    EXPECT_TRUE(states[0]["launcher"].is_null());
    // Only "wait 800" comes before this state, so game time starts at 0 and no start-up time is
    // counted in it.
    EXPECT_EQ(states[0]["ms"], 800);
    EXPECT_EQ(states[0]["scene"], "loadingMenu");
    EXPECT_TRUE(shows(states[1], "NO THANKS")) << "the privacy intro's button led on: " << states[1];
    // The finger went down at 100, 100 and up at 200, 140, and the texts on the stage stayed as
    // they were.
    EXPECT_EQ(states[2]["texts"], states[1]["texts"]) << "the drag tapped nothing";
    EXPECT_EQ(states[3]["ms"].get<int>() - states[2]["ms"].get<int>(), 100)
        << "no game time passes while suspended";
    // The monkey's 4000 is game time too, and it uses up exactly that much.
    EXPECT_EQ(states[4]["ms"].get<int>() - states[3]["ms"].get<int>(), 4000);

    // Shows that the seed reaches the game: if it were ignored, the equality above would hold for
    // no good reason.
    const Outcome otherSeed = drive(script, "--seed 6");
    EXPECT_NE(otherSeed.out, first.out) << "the monkey follows the seed";
}

// The whole script is checked before its first line runs. The case "state, tap 10" shows it: its
// first line is good and would print a state, yet the output has to stay empty.
TEST_F(Drive, ABadLineOrOptionStopsBeforeAnythingRunsWithStatusTwo) {
    struct Case {
        std::string script, options, expected;
    };
    for (const Case& c :
         {Case{"wait 100\nfrobnicate 3\n", "", "line 2: unknown command frobnicate"},
          Case{"state\ntap 10\n", "", "line 2:"},
          Case{"until loadingMenu\n", "", "line 1: a name goes in double quotes"},
          Case{"wait -5\n", "", "line 1: MS must not be negative"}, Case{"tap \"unclosed\n", "", "line 1:"},
          Case{"picture shot.jpg\n", "", "line 1:"}, Case{"state\n", "--seed many", "--seed"},
          Case{"state\n", "--clock 2030-01-01", "--clock"}, Case{"state\n", "--seed -1", "--seed"},
          Case{"state\n", "--assets /nonexistent", "--assets"},
          Case{"state\n", "--frobnicate", "--frobnicate"}}) {
        const Outcome r = drive(c.script, c.options);
        EXPECT_EQ(r.status, 2) << c.script << c.options;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << "nothing ran: " << c.script;
    }
}

// These scripts are well formed, so they start and fail on the way: status 1, where a script that
// cannot be read gives 2. The message repeats the command after its line number, which counts from
// 1.
TEST_F(Drive, ACommandThatFailsExitsOneNamingItsLine) {
    struct Case {
        std::string script, expected;
    };
    for (const Case& c :
         {Case{"wait 10\ntap \"Nothing Like It\"\nstate\n", "line 2: tap \"Nothing Like It\""},
          Case{"until \"menu\" 300\n", "line 1: until \"menu\" 300: \"menu\" did not appear within 300 ms"},
          Case{"state\nshoot -60 20\n", "line 2: shoot -60 20: the launcher took no touch within 20 s"},
          Case{"level 3\n", "line 1: level 3: the tunnel map has not been entered yet"}}) {
        const Outcome r = drive(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    }
}

// `shoot` returns as the finger lets go, so that a wait and a tap after it land while the saw
// flies: a saw that drops on a tap falls on the zombie below its flight, which it passes otherwise.
TEST_F(Drive, ATapAfterAShotLandsWhileTheSawFlies) {
    // This directory holds nothing but a level 1 of the test's own, so the places of the zombies
    // do not depend on the game's level.
    const fs::path assets = dir / "assets";
    fs::create_directories(assets / "levels");
    std::ofstream(assets / "levels/level-1.txt")
        << R"({"arrow": {"x": -374, "y": -55, "rotation": 0}, "totalSaw": 2, "sawOrder": [4, 4],
        "minimumSaw": 1, "zombie": [{"type": "normal", "x": 70, "y": 150}, {"type": "normal", "x": 460, "y": -290}]})";
    // Plays the same shot each time and lets only the commands during the flight differ. Returns
    // the enemies left, or -1 when the output is not one JSON object.
    auto zombiesLeft = [&](const std::string& inFlight) {
        const Outcome r = drive("until \"menu\"\nlevel 1\nwait 2100\ntap 240 300\nshoot -93 66\nwait 750\n" +
                                    inFlight + "wait 3000\nstate\n",
                                "--assets " + assets.string());
        EXPECT_EQ(r.status, 0) << r.err;
        // With exceptions turned off, bad JSON gives a discarded value. That is no object, so it
        // ends as -1 below and the comparison fails with a number instead of a throw.
        const auto state = nlohmann::json::parse(r.out, nullptr, false);
        return state.is_object() ? state["attempt"]["remainingBalloons"].get<int>() : -1;
    };
    // The run without a tap is the control: the shot alone hits neither zombie, so the one missing
    // from the second run was killed through the tap.
    EXPECT_EQ(zombiesLeft(""), 2);
    EXPECT_EQ(zombiesLeft("tap 240 90\n"), 1);
}

TEST_F(Drive, TheStateTellsWhereAFingerTakesTheLauncher) {
    // Each call of drive starts the game anew, so the second run has to repeat these lines to
    // reach the launcher state that the first one reported.
    const char* prefix = "until \"menu\"\nlevel 1\nwait 2100\ntap 240 300\nwait 500\nstate\n";
    const Outcome before = drive(prefix);
    ASSERT_EQ(before.status, 0) << before.err;
    const auto launcher = nlohmann::json::parse(before.out)["launcher"];
    // The launcher is null while there is none to pull, as on the loading screen, and the reads
    // below need an object.
    ASSERT_TRUE(launcher.is_object()) << before.out;
    const float x = launcher["holder"][0], y = launcher["holder"][1],
                zoom = launcher["stagePointsPerWorldPoint"];
    EXPECT_FLOAT_EQ(zoom, 0.55f);
    // Plain touches from that point, the pull scaled by the zoom, fire the saw.
    std::ostringstream pull;
    // At a zoom of 0.55 the pull of 95 by 48 world points becomes 52.25 by 26.4 stage points, left
    // of the holder and added to its y. The move and the release go to the same point, so the
    // finger lets go at full pull.
    pull << "down " << x << ' ' << y << "\nwait 1000\n";
    for (const char* phase : {"move", "up"})
        pull << phase << ' ' << x - 95 * zoom << ' ' << y + 48 * zoom << '\n';
    pull << "wait 200\nstate\n";
    const Outcome after = drive(std::string(prefix) + pull.str());
    ASSERT_EQ(after.status, 0) << after.err;
    std::istringstream lines(after.out);
    std::string line;
    // The first line is the state the prefix prints; the second overwrites it and is the one after
    // the shot.
    std::getline(lines, line);
    std::getline(lines, line);
    EXPECT_EQ(nlohmann::json::parse(line)["attempt"]["shots"], 1) << line;
}

// Two pulls on either side of the limit: at the zoom of 0.55 read above, 140 world points are 77
// stage points to the left and 95 are 52.25. Only the first takes the finger past the edge.
TEST_F(Drive, APullThatWouldTakeTheFingerOffTheScreenFails) {
    const Outcome offScreen = drive("until \"menu\"\nlevel 1\nwait 2100\ntap 240 300\nshoot -140 0\n");
    EXPECT_EQ(offScreen.status, 1);
    EXPECT_NE(offScreen.err.find("line 5: shoot -140 0: the pull would take the finger off the screen"),
              std::string::npos)
        << offScreen.err;
    const Outcome onScreen = drive("until \"menu\"\nlevel 1\nwait 2100\ntap 240 300\nshoot -95 48\n");
    EXPECT_EQ(onScreen.status, 0) << onScreen.err;
}

TEST_F(Drive, TapsLandWhereTheButtonIsDrawn) {
    // The privacy intro's button, in one flat colour that nothing else on the screen has.
    const fs::path assets = dir / "assets";
    // The image must have the same relative path as the game's own, since the path is how the game
    // asks for it.
    fs::create_directories(assets / "images/GDPRPopup");
    SDL_Surface* flat = SDL_CreateRGBSurfaceWithFormat(0, 60, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(flat, nullptr, SDL_MapRGBA(flat->format, 0x12, 0x9a, 0x34, 0xff));
    ASSERT_EQ(IMG_SavePNG(flat, (assets / "images/GDPRPopup/green_bt.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(flat);
    const std::string options = "--assets " + assets.string();

    const fs::path png = dir / "stage.png";
    // The wait is the same 2500 ms as in the run with the taps below, so the button stands where
    // this picture shows it.
    const Outcome shot = drive("wait 2500\npicture " + png.string() + "\n", options);
    ASSERT_EQ(shot.status, 0) << shot.err;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on every platform, which the
    // comparison of p[0] to p[2] relies on.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(picture->w, 960);
    EXPECT_EQ(picture->h, 640);

    // Starts as an empty box: if no pixel matches, right stays -1 and left stays 960, and the
    // assertion after the loop stops the test.
    int left = picture->w, right = -1, top = picture->h, bottom = -1;
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            // Rows are pitch bytes apart, which may be more than 4 times the width.
            const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
            if (p[0] == 0x12 && p[1] == 0x9a && p[2] == 0x34)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
        }
    }
    SDL_FreeSurface(picture);
    ASSERT_GT(right, left) << "no button in the picture";

    // Just outside its left edge, then just inside it, in stage points (half the picture's pixels).
    const float midY = (top + bottom) / 4.f;
    // Eight pixels are four stage points: with left at 400 the taps go to 204 and 196. The height
    // above is divided by 4, once by 2 for the middle and once by 2 for the scale.
    const float inside = (left + 8) / 2.f, outside = (left - 8) / 2.f;
    // The tap outside goes first, while the popup is still there. A tap that hits moves the intro
    // on, and a later miss would then prove nothing.
    const Outcome taps = drive("wait 2500\ntap " + std::to_string(outside) + " " + std::to_string(midY) +
                                   "\nwait 400\nstate\ntap " + std::to_string(inside) + " " +
                                   std::to_string(midY) + "\nwait 400\nstate\n",
                               options);
    ASSERT_EQ(taps.status, 0) << taps.err;
    std::istringstream lines(taps.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_FALSE(shows(nlohmann::json::parse(first), "NO THANKS")) << first;
    EXPECT_TRUE(shows(nlohmann::json::parse(second), "NO THANKS")) << second;
}

}  // namespace
