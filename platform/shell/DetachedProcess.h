// Starting a helper program that outlives nobody's interest: no shell, the
// arguments go through as given, and the child is reaped in the background.
#pragma once

#include <string>
#include <vector>

namespace platform::shell {

// Started as platform::os::StartProcess does (no shell, argv[0] looked up on
// PATH, standard streams on /dev/null, no other descriptor of ours, a session
// of its own). True when it started.
bool SpawnDetached(const std::vector<std::string>& argv);

// True when a program of that name is found on PATH (or the path is executable).
bool IsOnPath(const std::string& program);

}  // namespace platform::shell
