// Scratch files beside a file that is being rewritten, named after it
// (".<name>.save-XXXXXX") and locked by their writer for as long as it
// writes: a scratch file nobody holds locked was left by a writer that is
// gone (killed, or its machine stopped), and is removed by the next one.
#pragma once

#include <string>

namespace platform::os {

// Creates a new scratch file in `folder` for the file named `name` there,
// open for reading and writing and locked (the lock goes with the last
// descriptor of it). Gives the descriptor and fills `path`, or -1 with
// errno set when the folder takes no new file.
int CreateScratchFile(const std::string& folder, const std::string& name, std::string& path);

// Removes the scratch files for `name` in `folder` whose writers are gone;
// those still locked stay. Errors are ignored: a leftover is only clutter.
void RemoveAbandonedScratchFiles(const std::string& folder, const std::string& name);

}  // namespace platform::os
