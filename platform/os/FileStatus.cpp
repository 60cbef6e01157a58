/*
 * Thin wrappers over stat and access; the empty path is refused before either call.
 */
#include "platform/os/FileStatus.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform::os {

std::optional<mode_t> GetFileMode(const std::string& path)
{
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return status.st_mode;
}

bool IsFolderMode(mode_t mode)
{
    return S_ISDIR(mode);
}

bool IsRegularFileMode(mode_t mode)
{
    return S_ISREG(mode);
}

bool IsWritable(const std::string& path)
{
    // access checks the real user and group IDs, not the effective ones.
    return !path.empty() && access(path.c_str(), W_OK) == 0;
}

}  // namespace platform::os
