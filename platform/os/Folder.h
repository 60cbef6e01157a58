// Folder creation.
#pragma once

#include <string>

namespace platform::os {

// Creates the last level of path as a folder that only its owner may enter
// (mode 0700, further narrowed by the umask); the parent must exist.
// Gives false when the folder was not created, existing already included.
bool CreatePrivateFolder(const std::string& path);

}  // namespace platform::os
