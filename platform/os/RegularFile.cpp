#include "platform/os/RegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform::os {

namespace {

// File systems whose files the kernel makes up as they are read: their
// reported length (0, or 4096) is not that of what a read gives.
bool IsMadeUpByTheKernel(int fd)
{
    struct statfs system {};
    if (::fstatfs(fd, &system) != 0)
        return false;
    switch (static_cast<unsigned long>(system.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case EFIVARFS_MAGIC:
        return true;
    default:
        return false;
    }
}

int Refuse(int fd, int error)
{
    ::close(fd);
    errno = error;
    return -1;
}

}  // namespace

int OpenRegularFile(const std::string& path, int flags)
{
    if (path.empty()) {
        errno = ENOENT;
        return -1;
    }
    // What the name shows now is not opened at all (opening a device may
    // act on it); what was opened is checked again below.
    struct stat named {};
    if (::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
        errno = S_ISDIR(named.st_mode) ? EISDIR : ENXIO;
        return -1;
    }
    // Should the name change meanwhile, a pipe opens at once instead of
    // waiting for its other end (one without a reader refuses a writer).
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return Refuse(fd, errno);
    if (S_ISDIR(status.st_mode))
        return Refuse(fd, EISDIR);
    if (!S_ISREG(status.st_mode) || IsMadeUpByTheKernel(fd))
        return Refuse(fd, ENXIO);
    const int modes = ::fcntl(fd, F_GETFL);
    if (modes >= 0)
        ::fcntl(fd, F_SETFL, modes & ~O_NONBLOCK);
    return fd;
}

}  // namespace platform::os
