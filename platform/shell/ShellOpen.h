// The shell's "open" verb: hands a file or a web address to the desktop's
// opener (xdg-open), which starts the program associated with it.
#pragma once

#include <string>

namespace platform::shell {

// Starts the opener detached and returns without waiting for it. The target
// is one argument, never seen by a shell. False when the opener could not be
// started (not installed, empty target); whether the desktop then finds a
// program for the target is not known here.
bool ShellOpen(const std::string& target);

// The argument handed to the opener: a relative path that begins with '-'
// gets "./" in front so that it cannot pass for an option.
std::string OpenerArgument(const std::string& target);

}  // namespace platform::shell
