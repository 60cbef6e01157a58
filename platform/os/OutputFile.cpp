#include "platform/os/OutputFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::os {

namespace {

// False, with errno set, when the rule keeps what is at the path.
bool RemoveReplaceable(const char* path)
{
    struct stat info;
    if (::lstat(path, &info) != 0)
        return errno == ENOENT;
    if (S_ISLNK(info.st_mode))
        return ::unlink(path) == 0;
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EPERM;
        return false;
    }
    // The owner-write bit is the read-only mark; root's override of it does not count.
    if ((info.st_mode & S_IWUSR) == 0) {
        errno = EACCES;
        return false;
    }
    return ::unlink(path) == 0;
}

}  // namespace

int CreateOutputFile(const char* path)
{
    if (path == nullptr || *path == 0) {
        errno = ENOENT;
        return -1;
    }
    if (!RemoveReplaceable(path))
        return -1;
    // O_EXCL with O_NOFOLLOW: nothing planted after the removal is written through.
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

}  // namespace platform::os
