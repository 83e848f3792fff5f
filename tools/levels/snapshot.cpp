#include "snapshot.h"

#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace levels {

using namespace std::chrono;
namespace fs = std::filesystem;

namespace {
constexpr milliseconds kShotPatience = 20s;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

nlohmann::json toJson(const Trial& t) {
    const Outcome& o = t.outcome;
    nlohmann::json j{{"decided", o.decided},
                     {"won", o.won},
                     {"stars", o.stars},
                     {"score", o.standing.score},
                     {"left", o.standing.enemiesLeft},
                     {"saws", o.standing.sawsLeft},
                     {"shots", t.shots}};
    if (t.failure) j["failure"] = *t.failure;
    return j;
}

Trial fromJson(const nlohmann::json& j) {
    Trial t;
    t.outcome = {
        .decided = j.value("decided", false),
        .won = j.value("won", false),
        .stars = j.value("stars", 0),
        .standing = {
            .score = j.value("score", 0), .enemiesLeft = j.value("left", 0), .sawsLeft = j.value("saws", 0)}};
    t.shots = j.value("shots", 0);
    if (j.contains("failure")) t.failure = j["failure"].get<std::string>();
    return t;
}
}  // namespace

SavedFiles::SavedFiles(fs::path dir) : dir_(std::move(dir)) {
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
        if (entry.is_regular_file()) files_[entry.path()] = readBytes(entry.path());
}

void SavedFiles::restore() const {
    std::vector<fs::path> extra;
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
        if (entry.is_regular_file() && !files_.contains(entry.path())) extra.push_back(entry.path());
    for (const auto& file : extra) fs::remove(file);
    // Written in place, so that a database the game holds open keeps its file.
    for (const auto& [file, bytes] : files_) {
        if (fs::exists(file) && readBytes(file) == bytes) continue;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
}

Snapshot::Snapshot(int level) {
    auto started = LevelRun::start(level);
    if (!started) {
        failure_ = started.error();
        return;
    }
    run_ = std::move(*started);
    auto covers = run_->closeCovers();
    if (!covers) {
        failure_ = covers.error();
        return;
    }
    covers_ = std::move(*covers);
    saved_.emplace(run_->dataDir());
}

Trial Snapshot::play(const std::vector<Shot>& shots, const std::vector<int>& waits) {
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
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        trial.failure = "no process for a trial";
        return trial;
    }
    if (pid == 0) {
        close(fds[0]);
        const std::string out = toJson(playHere(shots, waits)).dump();
        for (std::size_t sent = 0; sent < out.size();) {
            const ssize_t n = write(fds[1], out.data() + sent, out.size() - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        _exit(0);  // nothing of the copy is torn down or saved on the way out
    }
    close(fds[1]);
    std::string in;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) in.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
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

Trial Snapshot::playHere(const std::vector<Shot>& shots, const std::vector<int>& waits) {
    Trial trial;
    LevelRun& r = *run_;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // The shot goes when the launcher is back, unless the attempt was decided meanwhile.
        const auto until = r.session().runtime().scheduler().now() + kShotPatience;
        while (!r.ready()) {
            const Outcome now = r.settle(1ms);
            if (now.decided || r.session().runtime().scheduler().now() >= until) {
                trial.outcome = r.settle(0ms);
                return trial;
            }
        }
        if (i < waits.size() && waits[i] > 0) r.session().runFor(milliseconds(waits[i]));
        if (auto failure = r.session().run(drive::Shoot{shots[i].dx, shots[i].dy})) {
            trial.failure = *failure;
            return trial;
        }
        ++trial.shots;
    }
    trial.outcome = r.settle();
    return trial;
}

}  // namespace levels
