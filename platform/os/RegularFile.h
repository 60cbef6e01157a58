// Opening only regular files: a pipe, a socket or a device would make an
// open or a read wait for another program, or hand out endless bytes, and a
// file the kernel makes up (under /proc, /sys) has no length before it is
// read. What was opened is checked, not what the name showed before.
#pragma once

#include <string>

namespace platform::os {

// Opens path with the open(2) flags given (O_CREAT with mode 0666 creates a
// missing file) without waiting on a pipe or device, and keeps the
// descriptor only when it is of a regular file kept on a disk. Otherwise -1
// with errno set: EISDIR for a folder, ENXIO for anything else that is not a
// regular file, or the error of the open.
int OpenRegularFile(const std::string& path, int flags);

}  // namespace platform::os
