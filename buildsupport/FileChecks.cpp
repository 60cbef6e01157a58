/*
 * Both checks read the mode of the path stripped of its trailing separators and test its kind; a
 * failed lookup gives false.
 */
#include "buildsupport/FileChecks.h"

#include "buildsupport/PathHelpers.h"
#include "platform/os/FileStatus.h"

bool FolderExists(const std::string& path)
{
    auto mode = platform::os::GetFileMode(TrimTrailingSeparators(path));
    return mode && platform::os::IsFolderMode(*mode);
}

bool FileExists(const std::string& path)
{
    auto mode = platform::os::GetFileMode(TrimTrailingSeparators(path));
    return mode && platform::os::IsRegularFileMode(*mode);
}
