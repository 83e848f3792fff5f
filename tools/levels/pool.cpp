#include "pool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <thread>

namespace levels {

namespace {
struct Child {
    std::size_t index;
    int pipe;
    std::string output;
};

void drain(Child& child) {
    char buffer[4096];
    ssize_t n;
    while ((n = read(child.pipe, buffer, sizeof buffer)) > 0)
        child.output.append(buffer, static_cast<std::size_t>(n));
}
}  // namespace

std::vector<std::string> forEachLevel(const std::vector<int>& levels,
                                      const std::function<std::string(int)>& job, PoolOptions options) {
    const int jobs =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::string> results(levels.size());
    std::map<pid_t, Child> running;
    std::size_t next = 0;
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
                while (written < out.size()) {
                    const ssize_t n = write(fds[1], out.data() + written, out.size() - written);
                    if (n <= 0) break;
                    written += static_cast<std::size_t>(n);
                }
                _exit(0);
            }
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                results[next] = "{\"error\": \"no process\"}";
            } else {
                running.emplace(pid, Child{next, fds[0], {}});
            }
            ++next;
        }
        // A job prints a few lines, which the pipe holds until its process ends.
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        if (done < 0) break;
        auto it = running.find(done);
        if (it == running.end()) continue;
        drain(it->second);
        close(it->second.pipe);
        results[it->second.index] = std::move(it->second.output);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            results[it->second.index] += "\n{\"error\": \"the game stopped abnormally\"}";
        running.erase(it);
    }
    return results;
}

}  // namespace levels
