// Whether a folder or a regular file exists at a path.
#pragma once

#include <string>

// Trailing separators of the path are ignored; an entry that cannot be
// queried (missing, empty path) gives false.
bool FolderExists(const std::string& path);
bool FileExists(const std::string& path);
