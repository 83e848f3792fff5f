/* Preloaded into the game by `gravewick-endure diskfull`: counts the file operations that change
 * anything under GRAVEWICK_FAIL_DIR (opens for writing, writes, syncs, truncations, renames and
 * removals) and, from the GRAVEWICK_FAIL_AT'th on, fails each one with ENOSPC, as a disk that has
 * filled up would. At exit it writes how many it counted to GRAVEWICK_FAIL_REPORT. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

enum { kMostDescriptors = 65536 };

/* Null until setUp runs, or when the variable is unset; isWatched then matches nothing and nothing
   is counted. */
static const char* watched;  /* the directory, without a trailing slash */
static size_t watchedLength;
static long failFrom;        /* 0: nothing fails */
static long counted;
/* One mark per descriptor number, set when the path it was opened from is watched. Numbers from
   kMostDescriptors up are never marked, so operations on them pass through uncounted. */
static unsigned char tracked[kMostDescriptors];

__attribute__((constructor)) static void setUp(void) {
    watched = getenv("GRAVEWICK_FAIL_DIR");
    if (watched) watchedLength = strlen(watched);
    const char* at = getenv("GRAVEWICK_FAIL_AT");
    failFrom = at ? atol(at) : 0;
}

/* Runs at a normal exit only: a process ended by a signal or by _exit leaves no report. */
__attribute__((destructor)) static void report(void) {
    const char* file = getenv("GRAVEWICK_FAIL_REPORT");
    if (!file) return;
    FILE* out = fopen(file, "w");
    if (!out) return;
    fprintf(out, "%ld\n", counted);
    fclose(out);
}

/* The character after the prefix must end the path or be a slash. With "/tmp/data-1" watched,
   "/tmp/data-1/save" matches but "/tmp/data-12/save" does not. */
static int isWatched(const char* path) {
    if (!watched || !path || strncmp(path, watched, watchedLength) != 0) return 0;
    return path[watchedLength] == '\0' || path[watchedLength] == '/';
}

/* Counts one operation; whether it is to fail. */
static int fails(void) {
    /* With failFrom 3, operations 1 and 2 go through and the third and all later ones fail. Since
       a call here always counts, callers test it last, after the path or descriptor has matched. */
    ++counted;
    if (failFrom > 0 && counted >= failFrom) {
        errno = ENOSPC;
        return 1;
    }
    return 0;
}

static int isTracked(int fd) {
    return fd >= 0 && fd < kMostDescriptors && tracked[fd];
}

/* The next definition of `name` after this library, normally the one in libc. Calling the plain
   name inside its own wrapper would recurse. */
#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static int openedWatched(int fd, const char* path) {
    /* Written for unwatched paths as well, so a reused descriptor number cannot keep an old mark.
       Read-only opens are marked too, so an fsync on a directory opened for reading is counted. */
    if (fd >= 0 && fd < kMostDescriptors) tracked[fd] = (unsigned char)isWatched(path);
    return fd;
}

/* O_RDONLY is zero, so a plain read-only open gives 0 here and is neither counted nor failed. */
static int changes(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;
    va_end(args);
    if (isWatched(path) && changes(flags) && fails()) return -1;
    return openedWatched(REAL(open)(path, flags, mode), path);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;
    va_end(args);
    if (isWatched(path) && changes(flags) && fails()) return -1;
    return openedWatched(REAL(open64)(path, flags, mode), path);
}

/* glibc's fortified headers can turn a two-argument open into this call; forwarding it to the
   wrapper counts it once. */
int __open_2(const char* path, int flags) {
    return open(path, flags);
}

int __open64_2(const char* path, int flags) {
    return open64(path, flags);
}

int close(int fd) {
    /* Cleared before the real close: once the number is free, another thread may open a watched
       file on it, and a later clear would wipe that mark. */
    if (fd >= 0 && fd < kMostDescriptors) tracked[fd] = 0;
    return REAL(close)(fd);
}

ssize_t write(int fd, const void* bytes, size_t size) {
    /* A failing write stores no bytes at all, so the file keeps what earlier operations put there. */
    if (isTracked(fd) && fails()) return -1;
    return REAL(write)(fd, bytes, size);
}

ssize_t pwrite(int fd, const void* bytes, size_t size, off_t at) {
    if (isTracked(fd) && fails()) return -1;
    return REAL(pwrite)(fd, bytes, size, at);
}

ssize_t pwrite64(int fd, const void* bytes, size_t size, off64_t at) {
    if (isTracked(fd) && fails()) return -1;
    return REAL(pwrite64)(fd, bytes, size, at);
}

int fsync(int fd) {
    if (isTracked(fd) && fails()) return -1;
    return REAL(fsync)(fd);
}

int fdatasync(int fd) {
    if (isTracked(fd) && fails()) return -1;
    return REAL(fdatasync)(fd);
}

int ftruncate(int fd, off_t length) {
    if (isTracked(fd) && fails()) return -1;
    return REAL(ftruncate)(fd, length);
}

int ftruncate64(int fd, off64_t length) {
    if (isTracked(fd) && fails()) return -1;
    return REAL(ftruncate64)(fd, length);
}

int rename(const char* from, const char* to) {
    /* One rename is one operation, even when both paths are watched. */
    if ((isWatched(from) || isWatched(to)) && fails()) return -1;
    return REAL(rename)(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    if ((isWatched(from) || isWatched(to)) && fails()) return -1;
    return REAL(renameat2)(fromDir, from, toDir, to, flags);
}

int unlink(const char* path) {
    if (isWatched(path) && fails()) return -1;
    return REAL(unlink)(path);
}
