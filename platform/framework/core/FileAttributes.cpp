#include "platform/framework/core/FileAttributes.h"

#include <sys/stat.h>
#include <unistd.h>

DWORD GetFileAttributesA(LPCTSTR path)
{
    struct stat status {};
    if (!path || ::stat(path, &status) != 0)
        return INVALID_FILE_ATTRIBUTES;
    DWORD attributes = S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : 0;
    // The permission bits count even for root, whom access() always lets write.
    const bool nobodyMayWrite = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (nobodyMayWrite || ::access(path, W_OK) != 0)
        attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}
