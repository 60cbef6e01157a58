#include "platform/os/ScratchFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::os {

namespace {

constexpr char kUniqueEnd[] = "XXXXXX";
constexpr std::size_t kUniqueLength = sizeof kUniqueEnd - 1;

// ".<name>.save-", shortened so that a whole scratch name fits the longest
// name a folder takes; two names alike that far share their leftovers.
std::string ScratchPrefix(const std::string& name)
{
    const std::string end = ".save-";
    const std::size_t room = NAME_MAX - kUniqueLength - end.size() - 1;
    return "." + name.substr(0, room) + end;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `path` still names the file open as fd.
bool StillNamed(int fd, const std::string& path)
{
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named);
}

}  // namespace

int CreateScratchFile(const std::string& folder, const std::string& name, std::string& path)
{
    // Between its creation and its lock a new file looks abandoned to
    // another writer, which may remove it: then a new one is made.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string pattern = folder + "/" + ScratchPrefix(name) + kUniqueEnd;
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, pattern)) {
            path = pattern;
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

void RemoveAbandonedScratchFiles(const std::string& folder, const std::string& name)
{
    const std::string prefix = ScratchPrefix(name);
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string found = entry->d_name;
        if (found.size() != prefix.size() + kUniqueLength || found.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string path = folder + "/" + found;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        // Its lock taken, the writer is gone; the name is checked again, since
        // a writer that finished may have renamed the file meanwhile.
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            StillNamed(fd, path))
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(entries);
}

}  // namespace platform::os
