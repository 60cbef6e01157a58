// Running an outside program with a time-out.
#pragma once

#include <string>

// Starts the program named by the first argument of commandLine (split by the
// Windows quoting rules, so a path with blanks goes in double quotes) with the
// caller's environment and current folder, standard streams to /dev/null and
// none of the caller's descriptors, and waits at most 10 seconds for it.
// True when it ended in time, whatever its exit code; false when it could not
// be started, or is still running: it is not stopped, runs on by itself and
// is reaped when it ends.
bool ExecuteAndWait(const std::string& commandLine);
