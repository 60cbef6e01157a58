// What makes a file the same file to its users beyond its bytes: owner,
// group, mode and extended attributes (access control lists among them),
// and getting written bytes onto the disk.
#pragma once

#include <string>

namespace platform::os {

// Gives the file open as `replacement` the owner, group, permission bits and
// extended attributes of the file open as `original` (either may be open
// read-only), and drops extended attributes that the original lacks. False
// when any of it could not be carried over; the replacement may then hold
// part of it.
bool CarryOverIdentity(int original, int replacement);

// Writes the file's data and metadata to the disk; false when that failed.
bool SyncToDisk(int fd);

// Writes a folder's entries (a rename into it) to the disk; false on failure.
bool SyncFolder(const std::string& folder);

}  // namespace platform::os
