#include "platform/os/FileIdentity.h"

#include <cerrno>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform::os {
namespace {

// The names of a file's extended attributes; nothing when it has none or
// its file system keeps none. False when they could not be read.
bool AttributeNames(int fd, std::set<std::string>& names)
{
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        std::vector<char> list(static_cast<std::size_t>(size) + 1);
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got < 0 && errno == ERANGE)
            continue;  // grew meanwhile
        if (got < 0)
            return false;
        for (ssize_t at = 0; at < got;) {
            const std::string name(list.data() + at);
            names.insert(name);
            at += static_cast<ssize_t>(name.size()) + 1;
        }
        return true;
    }
}

bool AttributeValue(int fd, const std::string& name, std::vector<char>& value)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0)
            return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return false;
        value.resize(static_cast<std::size_t>(got));
        return true;
    }
}

bool CarryOverAttributes(int original, int replacement)
{
    std::set<std::string> wanted;
    std::set<std::string> present;
    if (!AttributeNames(original, wanted) || !AttributeNames(replacement, present))
        return false;
    for (const std::string& name : present)
        if (!wanted.count(name) && ::fremovexattr(replacement, name.c_str()) != 0)
            return false;
    std::vector<char> value;
    for (const std::string& name : wanted) {
        if (!AttributeValue(original, name, value) ||
            ::fsetxattr(replacement, name.c_str(), value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}

}  // namespace

bool CarryOverIdentity(int original, int replacement)
{
    struct stat from {};
    struct stat to {};
    if (::fstat(original, &from) != 0 || ::fstat(replacement, &to) != 0)
        return false;
    if ((from.st_uid != to.st_uid || from.st_gid != to.st_gid) && ::fchown(replacement, from.st_uid, from.st_gid) != 0)
        return false;
    // After the owner: changing it may clear the set-id bits. The access
    // list, an attribute, comes last, as setting the mode rewrites its mask.
    if (::fchmod(replacement, from.st_mode & 07777) != 0)
        return false;
    return CarryOverAttributes(original, replacement);
}

bool SyncToDisk(int fd)
{
    return ::fsync(fd) == 0;
}

bool SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot
    ::close(fd);
    return synced;
}

}  // namespace platform::os
