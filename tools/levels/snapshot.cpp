/*
 * Starts a level once and plays each trial from that state in a forked child, which sends its
 * result back as JSON through a pipe. The constructor leaves behind either a failure or a running
 * level with a record of its data directory, and inCopy checks for the failure before it touches
 * the other two. play and replay only supply the body that inCopy runs in the child, so what the
 * body changes in memory reaches the parent solely through the fields toJson writes. The parent
 * reads and waits for each child before returning, so trials never overlap on the shared
 * directory.
 */
#include "snapshot.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace levels {

using namespace std::chrono;
namespace fs = std::filesystem;

namespace {
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// The keys must match those in fromJson, which quietly puts a default in place of a missing one.
// The covers are left out because the parent holds them and adds them in inCopy.
nlohmann::json toJson(const Trial& t) {
    const Outcome& o = t.outcome;
    nlohmann::json j{{"decided", o.decided},
                     {"won", o.won},
                     {"stars", o.stars},
                     {"score", o.standing.score},
                     {"left", o.standing.enemiesLeft},
                     {"saws", o.standing.sawsLeft},
                     {"shots", t.shots},
                     {"played", t.played}};
    if (t.failure) j["failure"] = *t.failure;
    return j;
}

Trial fromJson(const nlohmann::json& j) {
    Trial t;
    t.outcome = {.decided = j.value("decided", false),
                 .won = j.value("won", false),
                 .stars = j.value("stars", 0),
                 .standing = {.score = j.value("score", 0),
                              .enemiesLeft = j.value("left", 0),
                              .sawsLeft = j.value("saws", 0),
                              .shots = j.value("shots", 0)}};
    t.shots = j.value("shots", 0);
    t.played = j.value("played", std::vector<std::string>{});
    if (j.contains("failure")) t.failure = j["failure"].get<std::string>();
    return t;
}

// How the attempt stands once it is decided, or once the launcher is back with enemies left: no
// shot follows, and a level left alone decides nothing, so the trial is over.
void settleInto(LevelRun& run, Trial& trial) {
    trial.outcome = run.settle(std::chrono::seconds(30), true);
    trial.shots = trial.outcome.standing.shots;
}
// A shot whose finger the launcher let go of because the attempt was being decided under it is
// that decision; any other is a failure to play.
Trial failedShot(LevelRun& run, Trial trial, std::string failure) {
    // Settling comes first, so a trial that keeps its failure still carries its score and shot
    // count.
    settleInto(run, trial);
    if (!trial.outcome.decided) trial.failure = std::move(failure);
    return trial;
}
}  // namespace

SavedFiles::SavedFiles(fs::path dir) : dir_(std::move(dir)) {
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
        if (entry.is_regular_file()) files_[entry.path()] = readBytes(entry.path());
}

void SavedFiles::restore() const {
    // Extra files are collected before any is removed, because changing a directory under a
    // running iterator leaves unspecified what it still visits.
    std::vector<fs::path> extra;
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
        if (entry.is_regular_file() && !files_.contains(entry.path())) extra.push_back(entry.path());
    for (const auto& file : extra) fs::remove(file);
    // Written in place, so that a database the game holds open keeps its file.
    for (const auto& [file, bytes] : files_) {
        // The existence test matters for empty files: readBytes gives an empty string for a
        // missing file too, so a deleted empty file would otherwise pass as unchanged.
        if (fs::exists(file) && readBytes(file) == bytes) continue;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
}

Snapshot::Snapshot(int level, const std::optional<std::vector<drive::Line>>& covers) {
    auto started = LevelRun::start(level);
    if (!started) {
        failure_ = started.error();
        return;
    }
    run_ = std::move(*started);
    if (covers) {
        if (auto failure = run_->play(*covers)) {
            failure_ = *failure;
            return;
        }
        for (const drive::Line& line : *covers) covers_.push_back(line.text);
    } else {
        auto closed = run_->closeCovers();
        if (!closed) {
            failure_ = closed.error();
            return;
        }
        covers_ = std::move(*closed);
    }
    // Recorded only after the covers are closed, so the files match the state in memory that every
    // child inherits.
    saved_.emplace(run_->dataDir());
}

Trial Snapshot::inCopy(const std::function<Trial(LevelRun&)>& body) {
    Trial trial;
    if (failure_) {
        trial.failure = failure_;
        return trial;
    }
    saved_->restore();
    int fds[2];
    if (pipe(fds) != 0) {
        trial.failure = "no pipe for a trial";
        return trial;
    }
    // Output still buffered here would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        trial.failure = "no process for a trial";
        return trial;
    }
    if (pid == 0) {
        close(fds[0]);
        const std::string out = toJson(body(*run_)).dump();
        // A pipe may take only part of the text at once, so each write resumes at `sent`. A report
        // cut short fails to parse in the parent and becomes a failed trial.
        for (std::size_t sent = 0; sent < out.size();) {
            const ssize_t n = write(fds[1], out.data() + sent, out.size() - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        _exit(0);  // nothing of the copy is torn down or saved on the way out
    }
    // The parent must give up its own write end, or the read loop below would never see the end of
    // the data.
    close(fds[1]);
    std::string in;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) in.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waiting comes after reading to the end: a child blocked on a full pipe could not exit while
    // the parent waited for it.
    waitpid(pid, &status, 0);
    // With exceptions off, bad or empty input yields a discarded value, which is no object and so
    // falls into the failure branch.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        trial.failure = WIFSIGNALED(status) ? "the trial died of signal " + std::to_string(WTERMSIG(status))
                                            : std::string("the trial reported nothing");
        return trial;
    }
    trial = fromJson(json);
    trial.covers = covers_;
    return trial;
}

Trial Snapshot::play(const std::vector<Move>& moves) {
    return inCopy([&moves](LevelRun& r) {
        Trial trial;
        drive::Session& session = r.session();
        auto now = [&session] { return session.runtime().scheduler().now(); };
        auto lastLineEnded = now();
        for (const Move& move : moves) {
            // The shot goes when the launcher is back, unless the attempt was decided meanwhile.
            if (!r.awaitLauncher()) break;
            const bool tapSaw = r.holdsTapSaw();
            if (move.wait > 0) {
                // With the launcher back 1800 ms after the last line and a wait of 500, the line
                // recorded below is "wait 2300", if the launcher is still ready when the wait
                // ends.
                session.runFor(milliseconds(move.wait));
                // What flies on may decide the attempt meanwhile.
                if (!r.awaitLauncher()) break;
                // Written as the wait from the line before, which also covers the launcher's return.
                trial.played.push_back(lineOf(drive::Wait{
                    static_cast<int>(duration_cast<milliseconds>(now() - lastLineEnded).count())}));
            }
            const drive::Shoot shoot{move.pull.dx, move.pull.dy};
            if (auto failure = session.run(shoot)) return failedShot(r, std::move(trial), *failure);
            trial.played.push_back(lineOf(shoot));
            // A tap delay is ignored when the loaded saw does not act on taps, so a caller may set
            // one on any move.
            if (move.tap && tapSaw) {
                const drive::Wait flight{*move.tap};
                const drive::TapAt tap{kFlightTap.x, kFlightTap.y};
                session.run(flight);
                session.run(tap);
                trial.played.push_back(lineOf(flight));
                trial.played.push_back(lineOf(tap));
            }
            // Taken after the flight and tap lines, so the next recorded wait does not count them
            // twice.
            lastLineEnded = now();
        }
        settleInto(r, trial);
        return trial;
    });
}

Trial Snapshot::replay(const std::vector<Step>& steps) {
    return inCopy([&steps](LevelRun& r) {
        Trial trial;
        for (const Step& step : steps) {
            if (std::holds_alternative<drive::Shoot>(step.command)) {
                if (!r.awaitLauncher()) break;
                // The delay runs from the launcher's return, not from the previous step, and the
                // attempt may be decided during it, hence the second check.
                if (step.afterReady > 0) {
                    r.session().runFor(milliseconds(step.afterReady));
                    if (!r.awaitLauncher()) break;
                }
            }
            if (auto failure = r.session().run(step.command)) {
                if (std::holds_alternative<drive::Shoot>(step.command))
                    return failedShot(r, std::move(trial), *failure);
                // A wait or tap that fails ends the trial unsettled, with its outcome left at the
                // defaults.
                trial.failure = *failure;
                return trial;
            }
        }
        settleInto(r, trial);
        return trial;
    });
}

std::string lineOf(const drive::Command& command) {
    if (const auto* wait = std::get_if<drive::Wait>(&command)) return fmt::format("wait {}", wait->ms);
    if (const auto* tap = std::get_if<drive::TapAt>(&command))
        return fmt::format("tap {:g} {:g}", tap->x, tap->y);
    // Pulls are rounded to hundredths: -42.126 and 10 become "shoot -42.13 10.00".
    if (const auto* shoot = std::get_if<drive::Shoot>(&command))
        return fmt::format("shoot {:.2f} {:.2f}", shoot->dx, shoot->dy);
    return "# a line that this tool does not write";
}

}  // namespace levels
