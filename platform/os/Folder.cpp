/*
 * Makes one owner-only folder with mkdir, refusing the empty path.
 */
#include "platform/os/Folder.h"

#include <sys/stat.h>

namespace platform::os {

bool CreatePrivateFolder(const std::string& path)
{
    return !path.empty() && mkdir(path.c_str(), 0700) == 0;
}

}  // namespace platform::os
