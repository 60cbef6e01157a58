// The one rule every writer of an output file follows for what already lies at
// the path: nothing there or a writable file is fine; a symbolic link is removed
// and a new file made in its place (never written through); a file marked
// read-only (no owner write permission, whoever the caller is), a folder, a
// device, a pipe or a socket is refused and left as it is.
#pragma once

namespace platform::os {

// Opens a new, empty file at path for writing (close-on-exec), replacing what
// the rule allows; -1 (with errno) when it refuses or the file cannot be made.
int CreateOutputFile(const char* path);

}  // namespace platform::os
