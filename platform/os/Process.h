// Starting a program as a detached, windowless child and waiting for it a
// bounded time.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform::os {

using ProcessId = pid_t;

// Starts args[0] with the arguments args (args[0] included), without a shell.
// A program name without a slash is looked up in PATH, never in the current
// folder. The child inherits the environment and the current folder; its
// standard streams are /dev/null, it inherits no other descriptor, it runs in
// a session of its own (no controlling terminal, so no terminal signals) with
// an empty signal mask and default signal dispositions.
// Gives nothing when the program cannot be started (missing, not executable,
// no args); the cause is not reported.
std::optional<ProcessId> StartProcess(const std::vector<std::string>& args);

// The same, handing the child one descriptor of ours as its descriptor 3 (a
// socket or pipe to talk over); every other descriptor is closed as above.
std::optional<ProcessId> StartProcessWithChannel(const std::vector<std::string>& args, int channel);

enum class WaitResult {
    Ended,     // the child ended (or was no longer ours to wait for)
    TimedOut,  // still running when the limit ran out
};

// Waits at most `limit` for a child made by StartProcess to end. The child is
// never signalled. When it ends in time it is reaped before the call returns.
// When it does not, a detached thread takes over and reaps it whenever it
// ends, so no zombie is left and the caller holds nothing to release.
WaitResult WaitForProcess(ProcessId child, std::chrono::milliseconds limit);

// For a child made by StartProcess that nobody waits for: a detached thread
// reaps it whenever it ends, so no zombie is left.
void ReapWhenEnded(ProcessId child);

}  // namespace platform::os
