#include "solver.h"

#include <fmt/format.h>

#include <algorithm>

namespace levels {

using namespace std::chrono;

namespace {
// Pulls that aim inside the firing window of every launcher tilt.
constexpr float kMinDx = -100, kMaxDx = -15, kMinDy = -25, kMaxDy = 100;
constexpr float kPullSlack = 1.5f;
constexpr int kWaitSlack = 50;

// How promising a trial is: a win with more stars first, then fewer enemies left, then score.
long long merit(const Trial& t) {
    const Outcome& o = t.outcome;
    if (o.won) return 1'000'000'000LL * (1 + o.stars) - t.shots;
    return -1'000'000LL * o.standing.enemiesLeft + o.standing.score;
}

bool threeStars(const Trial& t) {
    return !t.failure && t.outcome.won && t.outcome.stars == 3;
}

double toleranceOf(Snapshot& level, const std::vector<Shot>& shots, engine::Random& random, int replays) {
    int wins = 0;
    for (int i = 0; i < replays; ++i) {
        std::vector<Shot> off;
        std::vector<int> waits;
        for (const Shot& s : shots) {
            off.push_back({s.dx + random.uniform(-kPullSlack, kPullSlack),
                           s.dy + random.uniform(-kPullSlack, kPullSlack)});
            waits.push_back(random.uniformInt(0, kWaitSlack));
        }
        if (threeStars(level.play(off, waits))) ++wins;
    }
    return replays > 0 ? static_cast<double>(wins) / replays : 0;
}

// Moves each pull in turn while that makes the win more forgiving: a solution a player can repeat
// lies in the middle of its winning region, not on its edge.
Solution mostForgiving(Snapshot& level, std::vector<Shot> shots, engine::Random& random) {
    constexpr int kReplays = 12, kRounds = 3;
    double best = toleranceOf(level, shots, random, kReplays);
    for (int round = 0; round < kRounds && best < 1; ++round) {
        bool moved = false;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            for (const Shot step : {Shot{1.5f, 0}, Shot{-1.5f, 0}, Shot{0, 1.5f}, Shot{0, -1.5f}}) {
                std::vector<Shot> trial = shots;
                trial[i] = {std::clamp(trial[i].dx + step.dx, kMinDx, kMaxDx),
                            std::clamp(trial[i].dy + step.dy, kMinDy, kMaxDy)};
                if (!threeStars(level.play(trial))) continue;
                const double t = toleranceOf(level, trial, random, kReplays);
                if (t > best) {
                    best = t;
                    shots = std::move(trial);
                    moved = true;
                }
            }
        }
        if (!moved) break;
    }
    return {.covers = {}, .shots = std::move(shots), .tolerance = best};
}

}  // namespace

Trial playShots(int level, const std::vector<Shot>& shots, const std::vector<int>& waits) {
    return Snapshot(level).play(shots, waits);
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
    trial.shots = static_cast<int>(shotsOf(lines).size());
    trial.outcome = r.settle();
    return trial;
}

Shot randomShot(engine::Random& random) {
    return {random.uniform(kMinDx, kMaxDx), random.uniform(kMinDy, kMaxDy)};
}

std::optional<Solution> solve(int level, int maxShots, engine::Random& random) {
    // A beam over shot sequences: each round extends the most promising prefixes by random pulls
    // and by ever smaller moves around the best ones found, and keeps the most promising.
    constexpr std::size_t kBeam = 5;
    constexpr int kSamples = 120, kAround = 3, kRefinements = 16;
    struct Candidate {
        std::vector<Shot> shots;
        Trial trial;
    };
    auto better = [](const Candidate& a, const Candidate& b) { return merit(a.trial) > merit(b.trial); };
    Snapshot start(level);
    std::vector<Candidate> beam{{{}, {}}};
    for (int depth = 1; depth <= maxShots; ++depth) {
        std::vector<Candidate> next;
        for (const Candidate& prefix : beam) {
            if (prefix.trial.outcome.decided && !prefix.shots.empty()) continue;
            std::vector<Candidate> tried;
            auto tryShot = [&](Shot shot) {
                Candidate c{prefix.shots, {}};
                c.shots.push_back(shot);
                c.trial = start.play(c.shots);
                if (!c.trial.failure) tried.push_back(std::move(c));
            };
            for (int i = 0; i < kSamples; ++i) tryShot(randomShot(random));
            for (const float radius : {5.f, 2.f}) {
                std::sort(tried.begin(), tried.end(), better);
                std::vector<Shot> centres;
                for (std::size_t i = 0; i < tried.size() && i < kAround; ++i)
                    centres.push_back(tried[i].shots.back());
                for (const Shot& around : centres)
                    for (int i = 0; i < kRefinements; ++i)
                        tryShot({std::clamp(around.dx + random.uniform(-radius, radius), kMinDx, kMaxDx),
                                 std::clamp(around.dy + random.uniform(-radius, radius), kMinDy, kMaxDy)});
            }
            std::move(tried.begin(), tried.end(), std::back_inserter(next));
        }
        std::sort(next.begin(), next.end(), better);
        std::optional<Solution> best;
        int polished = 0;
        for (const Candidate& c : next) {
            if (!threeStars(c.trial) || polished++ == 3) continue;
            Solution s = mostForgiving(start, c.shots, random);
            s.covers = c.trial.covers;
            if (!best || s.tolerance > best->tolerance) best = std::move(s);
        }
        if (best) return best;
        if (next.size() > kBeam) next.resize(kBeam);
        beam = std::move(next);
    }
    return std::nullopt;
}

double tolerance(int level, const std::vector<Shot>& shots, engine::Random& random, int replays) {
    Snapshot start(level);
    return toleranceOf(start, shots, random, replays);
}

double blindWins(int level, engine::Random& random, int attempts) {
    constexpr int kMostShots = 12;
    Snapshot start(level);
    int wins = 0;
    for (int i = 0; i < attempts; ++i) {
        std::vector<Shot> shots;
        for (int k = 0; k < kMostShots; ++k) shots.push_back(randomShot(random));
        const Trial t = start.play(shots);
        if (!t.failure && t.outcome.won) ++wins;
    }
    return attempts > 0 ? static_cast<double>(wins) / attempts : 0;
}

std::string solutionText(int level, const Solution& solution) {
    std::string text = fmt::format("# Level {}: a three-star win, played after `level {}`.\n", level, level);
    for (const std::string& line : solution.covers) text += line + "\n";
    for (const Shot& s : solution.shots) text += fmt::format("shoot {:.2f} {:.2f}\n", s.dx, s.dy);
    return text;
}

std::vector<Shot> shotsOf(const std::vector<drive::Line>& lines) {
    std::vector<Shot> shots;
    for (const drive::Line& line : lines)
        if (const auto* s = std::get_if<drive::Shoot>(&line.command)) shots.push_back({s->dx, s->dy});
    return shots;
}

}  // namespace levels
