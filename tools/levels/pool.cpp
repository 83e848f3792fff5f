/*
 * Runs the jobs in forked children and collects their answers through pipes. One loop does all the
 * work: it tops the children up to the job limit, sleeps in poll until a pipe has something, then
 * drains the pipes. End of file on a pipe marks the job's end, whereupon the child is reaped and
 * its text filed.
 */
#include "pool.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <thread>

namespace levels {

namespace {
struct Child {
    // Position in the levels list, not a level number: children finish in any order, and this puts
    // each answer back in its place.
    std::size_t index;
    int pipe;
    std::string output;
};

}  // namespace

std::vector<std::string> forEachLevel(const std::vector<int>& levels,
                                      const std::function<std::string(int)>& job, PoolOptions options) {
    const int jobs =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::string> results(levels.size());
    std::map<pid_t, Child> running;
    std::size_t next = 0;
    // Pending stdio text would be copied into every child and could be printed again from there.
    std::fflush(nullptr);
    while (next < levels.size() || !running.empty()) {
        while (next < levels.size() && static_cast<int>(running.size()) < jobs) {
            int fds[2];
            if (pipe(fds) != 0) {
                results[next] = "{\"error\": \"no pipe\"}";
                ++next;
                continue;
            }
            const pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                if (options.quiet) {
                    const int null = open("/dev/null", O_WRONLY);
                    if (null >= 0) dup2(null, STDERR_FILENO);
                }
                const std::string out = job(levels[next]);
                std::size_t written = 0;
                // A pipe may take only part of a long answer at once, so writing resumes where it
                // stopped.
                while (written < out.size()) {
                    const ssize_t n = write(fds[1], out.data() + written, out.size() - written);
                    if (n <= 0) break;
                    written += static_cast<std::size_t>(n);
                }
                // Leaves without running the exit handlers and static destructors inherited from
                // the parent.
                _exit(0);
            }
            // While the parent held this end open, read would never report end of file. Closing it
            // before the next fork also keeps later children from inheriting it.
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                results[next] = "{\"error\": \"no process\"}";
            } else {
                running.emplace(pid, Child{next, fds[0], {}});
            }
            ++next;
        }
        // Read every pipe while its job runs, so that a long answer never fills it and stalls the
        // job; a job is done when its pipe closes.
        std::vector<pollfd> watched;
        for (const auto& [pid, child] : running) watched.push_back({child.pipe, POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (const pollfd& w : watched) {
            if (w.revents == 0) continue;
            auto it = std::find_if(running.begin(), running.end(),
                                   [&](const auto& entry) { return entry.second.pipe == w.fd; });
            char buffer[4096];
            const ssize_t n = read(w.fd, buffer, sizeof buffer);
            if (n > 0) {
                it->second.output.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            close(it->second.pipe);
            int status = 0;
            waitpid(it->first, &status, 0);
            results[it->second.index] = std::move(it->second.output);
            // The error goes on a line of its own after whatever arrived. A complete JSON answer
            // followed by it no longer parses as one value, so drawSheet counts that level as a
            // fault.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                results[it->second.index] += "\n{\"error\": \"the game stopped abnormally\"}";
            running.erase(it);
        }
    }
    return results;
}

}  // namespace levels
