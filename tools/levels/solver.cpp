#include "solver.h"

#include "world/zombie_kinds.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace levels {

using namespace std::chrono;

namespace {
// Pulls that aim inside the firing window of every launcher tilt.
constexpr float kMinDx = -100, kMaxDx = -15, kMinDy = -25, kMaxDy = 100;
constexpr float kPullSlack = 1.5f;
constexpr int kWaitSlack = 50;
// The waits the search tries before a shot, once the launcher is back, and the delays after the
// release at which it taps a saw that acts on a tap.
constexpr std::array kWaits{0, 500, 1000, 1500, 2000, 3000};
constexpr std::array kTapDelays{250, 500, 750, 1000, 1250, 1500, 2000};
constexpr int kMinTapDelay = 100;
// However many saws a level's fortunes add, no search goes deeper than this.
constexpr int kDeepest = 24;
// A blind player fires whenever it likes, up to this long after the launcher is back, and taps a
// saw that acts on a tap at some moment of its flight, or never.
constexpr int kBlindLongestWait = 3000;
constexpr int kBlindEarliestTap = 200, kBlindLatestTap = 2000;

// How promising a trial is: a win with more stars first, then fewer enemies left, then score.
long long merit(const Trial& t) {
    const Outcome& o = t.outcome;
    if (o.won) return 1'000'000'000LL * (1 + o.stars) - t.shots;
    return -1'000'000LL * o.standing.enemiesLeft + o.standing.score;
}

bool threeStars(const Trial& t) {
    return !t.failure && t.outcome.won && t.outcome.stars == 3;
}

std::vector<drive::Command> commandsOf(const std::vector<drive::Line>& lines) {
    std::vector<drive::Command> commands;
    for (const drive::Line& line : lines) commands.push_back(line.command);
    return commands;
}

std::vector<drive::Command> commandsOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    const auto script = drive::parseScript(text);
    return script.script ? commandsOf(script.script->lines) : std::vector<drive::Command>{};
}

// A replay as a player repeats the play: each pull a little off, each wait a little longer or
// shorter, and a shot that no wait times a moment after the launcher is back.
std::vector<Step> offBySlack(const std::vector<drive::Command>& play, engine::Random& random) {
    std::vector<Step> steps;
    bool timed = false;
    for (const drive::Command& command : play) {
        Step step{command};
        if (auto* wait = std::get_if<drive::Wait>(&step.command)) {
            wait->ms = std::max(0, wait->ms + random.uniformInt(-kWaitSlack, kWaitSlack));
        } else if (auto* shoot = std::get_if<drive::Shoot>(&step.command)) {
            shoot->dx += random.uniform(-kPullSlack, kPullSlack);
            shoot->dy += random.uniform(-kPullSlack, kPullSlack);
            if (!timed) step.afterReady = random.uniformInt(0, kWaitSlack);
        }
        timed = std::holds_alternative<drive::Wait>(command);
        steps.push_back(std::move(step));
    }
    return steps;
}

// The share of `replays` replays that win; it stops early, with what it has, once the share can no
// longer come above `toBeat`.
double toleranceOf(Snapshot& level, const std::vector<drive::Command>& play, engine::Random& random,
                   int replays, double toBeat = -1) {
    int wins = 0;
    for (int i = 0; i < replays; ++i) {
        if (threeStars(level.replay(offBySlack(play, random)))) ++wins;
        if (wins + (replays - i - 1) <= toBeat * replays) break;
    }
    return replays > 0 ? static_cast<double>(wins) / replays : 0;
}

Shot clampedPull(Shot s) {
    return {std::clamp(s.dx, kMinDx, kMaxDx), std::clamp(s.dy, kMinDy, kMaxDy)};
}

// The moves one small step away from `moves`: each pull by a point and a half along each axis,
// each wait by a quarter second, each tap by a tenth.
std::vector<std::vector<Move>> neighbours(const std::vector<Move>& moves) {
    std::vector<std::vector<Move>> out;
    auto with = [&](std::size_t i, auto change) {
        std::vector<Move> next = moves;
        change(next[i]);
        out.push_back(std::move(next));
    };
    for (std::size_t i = 0; i < moves.size(); ++i) {
        for (const Shot step : {Shot{1.5f, 0}, Shot{-1.5f, 0}, Shot{0, 1.5f}, Shot{0, -1.5f}})
            with(i, [step](Move& m) { m.pull = clampedPull({m.pull.dx + step.dx, m.pull.dy + step.dy}); });
        if (moves[i].wait > 0)
            for (const int step : {250, -250})
                with(i, [step](Move& m) { m.wait = std::max(0, m.wait + step); });
        if (moves[i].tap)
            for (const int step : {100, -100})
                with(i, [step](Move& m) { m.tap = std::max(kMinTapDelay, *m.tap + step); });
    }
    return out;
}

// Moves each pull, wait and tap in turn while that makes the win more forgiving: a solution a
// player can repeat lies in the middle of its winning region, not on its edge.
Solution mostForgiving(Snapshot& level, std::vector<Move> moves, Trial won, engine::Random& random) {
    constexpr int kReplays = 12, kRounds = 3;
    double best = toleranceOf(level, commandsOf(won.played), random, kReplays);
    for (int round = 0; round < kRounds && best < 1; ++round) {
        bool moved = false;
        for (std::vector<Move>& trial : neighbours(moves)) {
            Trial t = level.play(trial);
            if (!threeStars(t)) continue;
            const double forgiving = toleranceOf(level, commandsOf(t.played), random, kReplays, best);
            if (forgiving > best) {
                best = forgiving;
                moves = std::move(trial);
                won = std::move(t);
                moved = true;
            }
        }
        if (!moved) break;
    }
    return {.covers = won.covers, .played = won.played, .shots = won.shots, .tolerance = best};
}

Move randomMove(engine::Random& random, bool taps) {
    Move move{.pull = randomShot(random), .wait = 0, .tap = std::nullopt};
    // Half the shots go as soon as the launcher is back; timed levels need the others.
    if (random.chance(0.5f))
        move.wait =
            kWaits[static_cast<std::size_t>(random.uniformInt(1, static_cast<int>(kWaits.size()) - 1))];
    if (taps)
        move.tap = kTapDelays[static_cast<std::size_t>(
            random.uniformInt(0, static_cast<int>(kTapDelays.size()) - 1))];
    return move;
}

// A move near `centre`: the pull within `radius` points, now and then the next wait up or down,
// the tap within as many twentieths of a second.
Move moveAround(const Move& centre, float radius, engine::Random& random) {
    Move move = centre;
    move.pull = clampedPull(
        {centre.pull.dx + random.uniform(-radius, radius), centre.pull.dy + random.uniform(-radius, radius)});
    if (random.chance(0.25f)) {
        const auto at = std::find(kWaits.begin(), kWaits.end(), centre.wait);
        if (at != kWaits.end()) {
            const auto index = static_cast<int>(at - kWaits.begin()) + (random.chance(0.5f) ? 1 : -1);
            move.wait =
                kWaits[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(kWaits.size()) - 1))];
        }
    }
    if (centre.tap) {
        const int spread = static_cast<int>(radius * 50);
        move.tap = std::max(kMinTapDelay, *centre.tap + random.uniformInt(-spread, spread));
    }
    return move;
}

}  // namespace

SolutionParts splitSolution(const std::vector<drive::Line>& lines) {
    const auto firstShot = std::find_if(lines.begin(), lines.end(), [](const drive::Line& line) {
        return std::holds_alternative<drive::Shoot>(line.command);
    });
    auto playFrom = firstShot;
    while (playFrom != lines.begin() && std::holds_alternative<drive::Wait>(std::prev(playFrom)->command))
        --playFrom;
    return {{lines.begin(), playFrom}, {playFrom, lines.end()}};
}

Trial playScript(int level, const std::vector<drive::Line>& lines) {
    Trial trial;
    auto started = LevelRun::start(level);
    if (!started) {
        trial.failure = started.error();
        return trial;
    }
    LevelRun& r = **started;
    if (auto failure = r.play(lines)) {
        trial.failure = *failure;
        return trial;
    }
    trial.outcome = r.settle();
    trial.shots = trial.outcome.standing.shots;
    return trial;
}

Shot randomShot(engine::Random& random) {
    return {random.uniform(kMinDx, kMaxDx), random.uniform(kMinDy, kMaxDy)};
}

std::optional<Solution> solve(int level, const SearchLimits& limits, engine::Random& random) {
    // A beam over move sequences: each round extends the most promising prefixes by random moves
    // and by ever smaller moves around the best ones found, and keeps the most promising.
    constexpr std::size_t kBeam = 5;
    constexpr int kSamples = 120, kAround = 3, kRefinements = 16;
    struct Candidate {
        std::vector<Move> moves;
        Trial trial;
    };
    // Among equal trials, the one that waits least: a wait that a win does not need is none.
    auto waited = [](const Candidate& c) {
        int ms = 0;
        for (const Move& m : c.moves) ms += m.wait;
        return ms;
    };
    auto better = [&waited](const Candidate& a, const Candidate& b) {
        const long long ma = merit(a.trial), mb = merit(b.trial);
        return ma != mb ? ma > mb : waited(a) < waited(b);
    };
    Snapshot start(level);
    std::vector<Candidate> beam{{{}, {}}};
    const int deepest = std::min(limits.maxShots.value_or(kDeepest), kDeepest);
    for (int depth = 1; depth <= deepest && !beam.empty(); ++depth) {
        std::vector<Candidate> next;
        for (const Candidate& prefix : beam) {
            // A prefix goes on only while its attempt is open and the tray holds a saw.
            const Outcome& so = prefix.trial.outcome;
            if (!prefix.moves.empty() && (so.decided || so.standing.sawsLeft <= 0)) continue;
            std::vector<Candidate> tried;
            auto tryMove = [&](Move move) {
                Candidate c{prefix.moves, {}};
                c.moves.push_back(move);
                c.trial = start.play(c.moves);
                // A pull that the game dropped fired nothing: it has no place in a solution.
                if (!c.trial.failure && c.trial.shots == static_cast<int>(c.moves.size()))
                    tried.push_back(std::move(c));
            };
            for (int i = 0; i < kSamples; ++i) tryMove(randomMove(random, limits.taps));
            for (const float radius : {5.f, 2.f}) {
                std::sort(tried.begin(), tried.end(), better);
                std::vector<Move> centres;
                for (std::size_t i = 0; i < tried.size() && i < kAround; ++i)
                    centres.push_back(tried[i].moves.back());
                for (const Move& around : centres)
                    for (int i = 0; i < kRefinements; ++i) tryMove(moveAround(around, radius, random));
            }
            std::move(tried.begin(), tried.end(), std::back_inserter(next));
        }
        std::sort(next.begin(), next.end(), better);
        std::optional<Solution> best;
        int polished = 0;
        for (const Candidate& c : next) {
            if (!threeStars(c.trial) || polished++ == 3) continue;
            Solution s = mostForgiving(start, c.moves, c.trial, random);
            if (!best || s.tolerance > best->tolerance) best = std::move(s);
            if (best->tolerance >= 1) break;  // none can do better
        }
        if (best) return best;
        if (next.size() > kBeam) next.resize(kBeam);
        beam = std::move(next);
    }
    return std::nullopt;
}

double tolerance(int level, const std::vector<drive::Line>& lines, engine::Random& random, int replays) {
    const SolutionParts parts = splitSolution(lines);
    Snapshot start(level, parts.covers);
    return toleranceOf(start, commandsOf(parts.play), random, replays);
}

double blindWins(int level, bool taps, engine::Random& random, int attempts) {
    constexpr int kMostShots = 12;
    Snapshot start(level);
    int wins = 0;
    for (int i = 0; i < attempts; ++i) {
        std::vector<Move> moves;
        for (int k = 0; k < kMostShots; ++k) {
            Move move{.pull = randomShot(random), .wait = random.uniformInt(0, kBlindLongestWait), .tap = {}};
            if (taps && random.chance(0.5f)) move.tap = random.uniformInt(kBlindEarliestTap, kBlindLatestTap);
            moves.push_back(move);
        }
        const Trial t = start.play(moves);
        if (!t.failure && t.outcome.won) ++wins;
    }
    return attempts > 0 ? static_cast<double>(wins) / attempts : 0;
}

bool firesTapSaws(const gw::LevelFile& file) {
    const auto tray = file.tray();
    if (std::find(tray.begin(), tray.end(), gw::SawKind::tapDown) != tray.end()) return true;
    return std::any_of(file.zombie.begin(), file.zombie.end(), [](const gw::ZombieRecord& z) {
        return z.kind == gw::ZombieKind::fortune && z.bonusType == gw::SawKind::tapDown;
    });
}

std::string solutionText(int level, const Solution& solution) {
    std::string text = fmt::format("# Level {}: a three-star win, played after `level {}`.\n", level, level);
    for (const std::string& line : solution.covers) text += line + "\n";
    for (const std::string& line : solution.played) text += line + "\n";
    return text;
}

}  // namespace levels
