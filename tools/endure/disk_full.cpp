/*
 * Runs one scripted game in the driver again and again, each time with the disk filling one file
 * operation later, and collects what goes wrong. diskFullRounds first plays the scenario with the
 * preloaded library only counting, which gives the number of rounds. Each round then runs in a
 * forked process with its own data directory: drive plays until the script ends, checkSaves
 * inspects what was left, and a second start without the library is checked too. Faults come back
 * to the parent through text files, since forked processes share no memory.
 */
#include "disk_full.h"

#include "engine/storage/directories.h"
#include "save_check.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <sstream>

// POSIX leaves this declaration to the program. drive passes it to execve, so variables added by
// setenv in the child reach the driver.
extern char** environ;

namespace endure {

namespace fs = std::filesystem;

namespace {

constexpr int kRandomPlayMs = 12000;  // game time of random play after the levels
constexpr int kRelaunchMs = 3000;     // game time the next start runs before it is looked at

// The levels won by their solutions, one after another, then random play: every kind of save.
std::string scenario(const DiskFullOptions& options) {
    // Each level's block ends back at "selectLevel", where the next `level` command can begin.
    // Levels 1, 2 and 3 give three blocks followed by one line of random play.
    std::string script = "until \"menu\"\n";
    for (int level : options.levels) {
        const auto solution = readText(options.solutions / fmt::format("level-{}.txt", level));
        // A level without a solution file adds nothing to the script and is not reported.
        if (!solution) continue;
        script += fmt::format(
            "level {}\n{}\nuntil \"levelCompScreen\" 30000\nwait 2500\nback\nuntil \"selectLevel\"\n", level,
            *solution);
    }
    script += fmt::format("monkey {}\n", kRandomPlayMs);
    return script;
}

// One launch of the driver. With `preload` on and `failFrom` empty the library counts but fails
// nothing; with `preload` off it is not loaded at all.
struct Run {
    fs::path data;
    fs::path script;
    std::optional<long> failFrom;  // none: the disk never fills
    bool preload = true;
};

// Runs the driver on `run`; its exit status, or -1 when it did not exit by itself.
int drive(const DiskFullOptions& options, const Run& run, const fs::path& report, const fs::path& console) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        // O_CLOEXEC closes this descriptor at execve, while the dup2 copies on stdout and stderr
        // stay open for the driver.
        const int out = ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out >= 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
        }
        // Set after the fork, so the variables never enter the parent's environment and cannot
        // reach a later run that has `preload` off.
        if (run.preload) {
            ::setenv("LD_PRELOAD", options.failIo.c_str(), 1);
            ::setenv("GRAVEWICK_FAIL_DIR", run.data.c_str(), 1);
            ::setenv("GRAVEWICK_FAIL_REPORT", report.c_str(), 1);
            if (run.failFrom) ::setenv("GRAVEWICK_FAIL_AT", std::to_string(*run.failFrom).c_str(), 1);
        }
        // argv holds bare pointers into these strings, so they must live until execve.
        const std::string dataDir = run.data.string();
        const std::string script = run.script.string();
        const std::string drive = options.drive.string();
        const char* argv[] = {drive.c_str(),   "--no-ads",     "--offline", "--data-dir",
                              dataDir.c_str(), script.c_str(), nullptr};
        ::execve(drive.c_str(), const_cast<char* const*>(argv), environ);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A driver killed by a signal gives -1 and a failed execve gives 127, so a caller only has to
    // compare with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The last 400 bytes at most: a console of 1000 bytes is cut from byte 600, a shorter one is
// returned whole, and a missing one gives an empty string.
std::string lastLines(const fs::path& console) {
    const std::string text = readText(console).value_or("");
    const auto from = text.size() > 400 ? text.size() - 400 : 0;
    return text.substr(from);
}

// One round: the disk fills at operation `failFrom`; the faults it shows.
std::vector<std::string> round(const DiskFullOptions& options, const fs::path& work, const fs::path& script,
                               long failFrom) {
    std::vector<std::string> faults;
    // Names carry the operation number, so rounds running at the same time share no directory,
    // console or count file.
    const fs::path data = work / fmt::format("data-{}", failFrom);
    fs::create_directories(data);
    const fs::path console = work / fmt::format("console-{}.txt", failFrom);
    const int status =
        drive(options, {data, script, failFrom}, work / fmt::format("count-{}", failFrom), console);
    if (status != 0) {
        faults.push_back(fmt::format("full at operation {}: the game stopped ({}): {}", failFrom, status,
                                     lastLines(console)));
        return faults;
    }
    // No won levels are passed: a win may have met the full disk before it was saved, so only the
    // soundness of the files is checked.
    for (const std::string& fault : checkSaves(data, {}))
        faults.push_back(fmt::format("full at operation {}: {}", failFrom, fault));
    // The disk has room again: the next start must find everything as it was left.
    const fs::path relaunch = work / fmt::format("relaunch-{}.txt", failFrom);
    // The temporary stream is destroyed at the end of this statement, which flushes the script
    // before the driver reads it.
    std::ofstream(relaunch) << fmt::format("wait {}\n", kRelaunchMs);
    if (drive(options, {data, relaunch, std::nullopt, false}, {}, console) != 0)
        faults.push_back(
            fmt::format("full at operation {}: the next start failed: {}", failFrom, lastLines(console)));
    // The second check also catches a file that the relaunch found damaged and set aside.
    for (const std::string& fault : checkSaves(data, {}))
        faults.push_back(fmt::format("full at operation {}, after the next start: {}", failFrom, fault));
    if (faults.empty()) fs::remove_all(data);
    return faults;
}

}  // namespace

DiskFullReport diskFullRounds(const DiskFullOptions& options) {
    DiskFullReport report;
    auto work = engine::TemporaryDirectory::create("gravewick-diskfull");
    if (!work) {
        report.faults.push_back(work.error());
        return report;
    }
    const fs::path script = work->path() / "scenario.txt";
    std::ofstream(script) << scenario(options);
    // A run on a disk that never fills says how many operations there are to fail.
    const fs::path clean = work->path() / "clean";
    fs::create_directories(clean);
    const fs::path count = work->path() / "count";
    if (const int status = drive(options, {clean, script, std::nullopt}, count, work->path() / "console.txt");
        status != 0) {
        report.faults.push_back(fmt::format("the scenario fails on a sound disk ({}): {}", status,
                                            lastLines(work->path() / "console.txt")));
        return report;
    }
    // A missing count file reads as "0", which the next test reports as a library that was not
    // loaded.
    report.operations = std::stol(readText(count).value_or("0"));
    if (report.operations == 0) {
        report.faults.push_back("no file operation was seen: the preloaded library did not take");
        return report;
    }
    // Rounds run in batches of `jobs` processes.
    for (long first = 1; first <= report.operations; first += options.jobs) {
        std::vector<pid_t> children;
        std::vector<fs::path> outputs;
        for (long n = first; n < first + options.jobs && n <= report.operations; ++n) {
            const fs::path out = work->path() / fmt::format("faults-{}.txt", n);
            const pid_t child = ::fork();
            if (child == 0) {
                std::ofstream file(out);
                for (const std::string& fault : round(options, work->path(), script, n))
                    file << fault << '\n';
                // ::_exit runs no destructors, so the stream must be closed here or its buffered
                // faults would be lost.
                file.close();
                ::_exit(0);
            }
            children.push_back(child);
            outputs.push_back(out);
        }
        // The whole batch must end before its files are read, and before the next batch starts.
        for (pid_t child : children) ::waitpid(child, nullptr, 0);
        for (const fs::path& out : outputs) {
            ++report.rounds;
            std::istringstream lines(readText(out).value_or(""));
            for (std::string line; std::getline(lines, line);)
                if (!line.empty()) report.faults.push_back(line);
        }
    }
    return report;
}

}  // namespace endure
