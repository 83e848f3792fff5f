#include "level_run.h"

#include "app/app.h"
#include "core/constants.h"
#include "core/game.h"
#include "launcher/launcher.h"
#include "play/level.h"
#include "play/level_scene.h"
#include "probe.h"
#include "progress.h"
#include "results.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace levels {

using namespace std::chrono;

namespace {
constexpr milliseconds kStartPatience = 20s;
// How long the launcher must have been back, with nothing of the shot in play, before the turn
// counts as over: the blasts and falls that a shot's end sets off have that long to kill.
constexpr milliseconds kTurnSettles = 1500ms;
// What a player taps to close the covers at a level's start.
constexpr std::string_view kGiftButton = "OK, GREAT";
constexpr milliseconds kGiftClose = 300ms;
constexpr milliseconds kHintFadeIn = 2100ms;  // a hint takes taps once it has faded in
constexpr engine::Vec2 kHintTap{240, 300};    // on the hint's backdrop, clear of its box
constexpr std::array<std::string_view, 3> kHintPowers = {"image/power/fish.png", "image/power/big-saw.png",
                                                         "image/power/skip.png"};

using drive::hasPopup;

// The picture of the power that a power's hint offers, when one is shown.
std::optional<std::string> shownPower(const engine::Stage& stage) {
    for (const drive::Seen& seen : drive::seenOnStage(stage))
        if (std::find(kHintPowers.begin(), kHintPowers.end(), seen.name) != kHintPowers.end())
            return seen.name;
    return std::nullopt;
}

}  // namespace

engine::Expected<std::unique_ptr<LevelRun>, std::string> LevelRun::start(int level, std::uint64_t seed) {
    auto data = engine::TemporaryDirectory::create("gravewick-levels");
    if (!data) return engine::unexpected(data.error());
    drive::Options options;
    options.dataDir = data->path();
    options.seed = seed;
    options.noAds = true;
    options.offline = true;
    options.clock = *engine::parseLocalTime("2030-01-01 12:00:00");
    auto session = drive::Session::start(options);
    if (!session) return engine::unexpected(session.error());
    drive::Session& s = **session;
    gw::Game& game = s.app().game();
    const auto until = s.runtime().scheduler().now() + kStartPatience;
    while (game.app.gameLoad != gw::GameLoad::entered) {
        if (s.runtime().scheduler().now() >= until)
            return engine::unexpected(std::string("the tunnel map never opened"));
        s.tick();
    }
    drive::winLevelsBefore(game, level);
    s.tick();  // the save is written at the tick's end, as play would have left it
    if (auto failure = s.run(drive::Level{level}))
        return engine::unexpected(fmt::format("level {}: {}", level, *failure));
    return std::unique_ptr<LevelRun>(new LevelRun(level, std::move(*data), std::move(*session)));
}

drive::Failure LevelRun::play(const std::vector<drive::Line>& lines) {
    for (const drive::Line& line : lines)
        if (auto failure = session_->run(line.command))
            return fmt::format("line {}: {}: {}", line.number, line.text, *failure);
    return std::nullopt;
}

engine::Expected<std::vector<std::string>, std::string> LevelRun::closeCovers() {
    gw::Game& game = session_->app().game();
    std::vector<std::string> played;
    auto perform = [&](std::string text) -> drive::Failure {
        const auto script = drive::parseScript(text);
        if (auto failure = this->play(script.script->lines)) return failure;
        played.push_back(std::move(text));
        return std::nullopt;
    };
    for (int tries = 0; tries < 4 && !game.popups.names().empty(); ++tries) {
        const auto before = game.popups.names();
        drive::Failure failure;
        if (hasPopup(game, "extraPower")) {
            // The gift comes up a moment after the start, above everything; its button closes it a
            // moment after the tap.
            failure = perform(fmt::format("until \"{}\"", kGiftButton));
            if (!failure) failure = perform(fmt::format("tap \"{}\"", kGiftButton));
            if (!failure) failure = perform(fmt::format("wait {}", kGiftClose.count()));
        } else if (before.back() == "intructionsGroup") {
            if (const auto power = shownPower(session_->runtime().stage())) {
                // A power's hint closes only by taking the power on its button.
                failure = perform(fmt::format("tap \"{}\"", *power));
            } else {
                // Other hints take a tap anywhere once they have faded in.
                const auto shownAt = started_ + kHintFadeIn;
                const auto now = session_->runtime().scheduler().now();
                if (now < shownAt)
                    failure =
                        perform(fmt::format("wait {}", duration_cast<milliseconds>(shownAt - now).count()));
                if (!failure) failure = perform(fmt::format("tap {} {}", kHintTap.x, kHintTap.y));
            }
        } else {
            break;  // not a cover: the attempt is what it is
        }
        if (failure) return engine::unexpected(*failure);
        if (game.popups.names() == before)
            return engine::unexpected(fmt::format("the tap did not close \"{}\"", before.back()));
    }
    return played;
}

Standing LevelRun::standing() {
    const auto& hooks = session_->runtime().scriptHooks();
    if (!hooks.attempt) return {};
    const auto json = nlohmann::json::parse(hooks.attempt(), nullptr, false);
    if (!json.is_object()) return {};
    return {.score = json.value("totalZombieScore", 0),
            .enemiesLeft = json.value("remainingBalloons", 0),
            .sawsLeft = json.value("attempts", 0),
            .shots = json.value("shots", 0)};
}

bool LevelRun::awaitLauncher(milliseconds patience) {
    const auto until = session_->runtime().scheduler().now() + patience;
    while (!ready()) {
        if (decided() || session_->closed() || session_->runtime().scheduler().now() >= until) return false;
        session_->tick();
    }
    return true;
}

bool LevelRun::somethingMoves() {
    gw::Level* level = session_->app().levelPlay().level();
    return level && !level->destroyed() && level->arrow().somethingMoves();
}

bool LevelRun::holdsTapSaw() {
    gw::Level* level = session_->app().levelPlay().level();
    const gw::Launcher* launcher = level && !level->destroyed() ? level->arrow().current() : nullptr;
    return launcher && launcher->sawType() == gw::SawKind::tapDown;
}

bool LevelRun::won() const {
    const gw::Game& game = session_->app().game();
    return drive::showsWin(game);
}

bool LevelRun::decided() const {
    const gw::Game& game = session_->app().game();
    return drive::showsResult(game) || (hasPopup(game, "extraPower") && !ready());
}

Outcome LevelRun::settle(milliseconds patience, bool orLauncher) {
    const auto until = session_->runtime().scheduler().now() + patience;
    Outcome out;
    // The launcher may be back while a saw still flies or a fuse burns, or while the last kill's
    // win is counted down: the turn is over once it has been back, with nothing in play, a while.
    std::optional<engine::GameTime> quietSince;
    auto turnOver = [&] {
        if (!orLauncher || !ready() || somethingMoves() || standing().enemiesLeft == 0) {
            quietSince.reset();
            return false;
        }
        const auto now = session_->runtime().scheduler().now();
        if (!quietSince) quietSince = now;
        return now - *quietSince >= kTurnSettles;
    };
    while (!decided() && !turnOver() && session_->runtime().scheduler().now() < until && !session_->closed())
        session_->tick();
    out.standing = standing();
    out.decided = decided();
    out.won = won();
    if (auto record = session_->app().game().db.level(level_)) out.stars = record->totalStar;
    return out;
}

std::filesystem::path solutionPath(const std::filesystem::path& root, int level) {
    return root / "tests" / "solutions" / fmt::format("level-{}.txt", level);
}

}  // namespace levels
