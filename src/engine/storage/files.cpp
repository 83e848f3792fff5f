#include "engine/storage/files.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace fs = std::filesystem;

namespace {

FileError failure(FileFault fault, const fs::path& path, std::string_view what, int error) {
    return {fault, path, fmt::format("{} {}: {}", what, path.string(), std::strerror(error))};
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now and reports whether the last buffered write made it.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The rename is only durable once the directory entry itself is on disk.
bool syncDirectory(const fs::path& dir) {
    Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd && ::fsync(fd.get()) == 0;
}

fs::path directoryOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Never replaces an existing name, so two damaged copies never overwrite each other. Filesystems
// without the no-replace flag get a check first, which is enough for one game on one thread.
bool moveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::access(to.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

Expected<std::string, FileError> readFile(const fs::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) {
        FileFault fault = errno == ENOENT || errno == ENOTDIR ? FileFault::missing : FileFault::unreadable;
        return unexpected(failure(fault, path, "cannot open", errno));
    }
    std::string content;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return unexpected(failure(FileFault::unreadable, path, "cannot read", errno));
        if (n == 0) break;
        content.append(buffer, static_cast<size_t>(n));
    }
    return content;
}

Expected<void, FileError> writeFileAtomically(const fs::path& path, std::string_view bytes) {
    fs::path temporary = path;
    temporary += ".tmp";
    auto fail = [&](std::string_view what) {
        int error = errno;
        ::unlink(temporary.c_str());  // fails harmlessly when what stands there is not our file
        return unexpected(failure(FileFault::unwritable, path, what, error));
    };

    // O_NOFOLLOW: a link planted in the temporary file's place must not redirect the write.
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (!fd) {
        int error = errno;
        return unexpected(failure(FileFault::unwritable, path, "cannot create a temporary file for", error));
    }
    if (!writeAll(fd.get(), bytes)) return fail("cannot write");
    if (::fsync(fd.get()) != 0) return fail("cannot sync");
    if (!fd.close()) return fail("cannot close");
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot replace");
    if (!syncDirectory(directoryOf(path))) {
        // The new content is in place; only its durability across a power cut is in doubt.
        return unexpected(failure(FileFault::unwritable, path, "cannot sync the directory of", errno));
    }
    return {};
}

Expected<fs::path, FileError> setAside(const fs::path& path) {
    for (int n = 1; n < 10000; ++n) {
        fs::path target = path;
        target += fmt::format(".damaged-{}", n);
        if (moveWithoutReplacing(path, target)) {
            syncDirectory(directoryOf(path));
            return target;
        }
        if (errno == EEXIST) continue;
        FileFault fault = errno == ENOENT ? FileFault::missing : FileFault::unwritable;
        return unexpected(failure(fault, path, "cannot move aside", errno));
    }
    return unexpected(
        FileError{FileFault::unwritable, path, fmt::format("no free name to move {} aside", path.string())});
}

}  // namespace engine
