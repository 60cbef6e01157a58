// File status queries.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace platform::os {

// The mode bits of the entry at path (links followed); nothing when the
// entry cannot be queried (missing, empty or invalid name, no access).
std::optional<mode_t> GetFileMode(const std::string& path);

bool IsFolderMode(mode_t mode);
bool IsRegularFileMode(mode_t mode);

// Whether this process may write to the entry at path.
bool IsWritable(const std::string& path);

}  // namespace platform::os
