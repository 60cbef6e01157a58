#include "platform/os/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

extern char** environ;

namespace platform::os {
namespace {

// Owns the attribute and file-action records of one posix_spawn call.
class SpawnSetup {
public:
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
    }
    ~SpawnSetup()
    {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // channel: a descriptor the child gets as its descriptor 3, or -1.
    bool Prepare(int channel)
    {
        // Standard streams go nowhere; every other descriptor is closed, so the
        // child holds no file, pipe or socket of ours, whatever its CLOEXEC flag.
        // The channel is moved to 3 first (dup2 clears its CLOEXEC flag there);
        // callers never pass 0 to 3, which the following actions would replace.
        const int firstClosed = channel >= 0 ? 4 : 3;
        if ((channel >= 0 && posix_spawn_file_actions_adddup2(&actions_, channel, 3) != 0) ||
            posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0) != 0 ||
            posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0) != 0 ||
            posix_spawn_file_actions_adddup2(&actions_, 1, 2) != 0 ||
            posix_spawn_file_actions_addclosefrom_np(&actions_, firstClosed) != 0) {
            return false;
        }
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        return posix_spawnattr_setsigmask(&attributes_, &none) == 0 &&
               posix_spawnattr_setsigdefault(&attributes_, &all) == 0 &&
               posix_spawnattr_setflags(&attributes_,
                                        POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID) == 0;
    }

    const posix_spawn_file_actions_t* Actions() const { return &actions_; }
    const posix_spawnattr_t* Attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

// Blocks until the child has ended and reaps it. Gives true when it reaped it.
bool Reap(ProcessId child)
{
    int status = 0;
    for (;;) {
        if (waitpid(child, &status, 0) == child)
            return true;
        if (errno != EINTR)
            return false;  // ECHILD: someone else reaped it
    }
}

// Reaps the child when it has ended already; true when it is gone.
bool ReapIfEnded(ProcessId child)
{
    int status = 0;
    for (;;) {
        ProcessId r = waitpid(child, &status, WNOHANG);
        if (r == child)
            return true;
        if (r == 0)
            return false;
        if (errno != EINTR)
            return true;
    }
}

// Waits for the end of the child through a process descriptor: true when it
// ended, false when the limit ran out; nothing when that cannot be told this
// way (no process descriptors here, or poll failed).
std::optional<bool> WaitWithProcessDescriptor(ProcessId child, std::chrono::milliseconds limit)
{
    int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (pidfd < 0)
        return std::nullopt;
    auto deadline = std::chrono::steady_clock::now() + limit;
    std::optional<bool> ended;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{pidfd, POLLIN, 0};
        int r = poll(&p, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (r >= 0) {
            ended = r > 0;
            break;
        }
        if (errno != EINTR)
            break;
    }
    close(pidfd);
    return ended;
}

// Fallback without process descriptors: polls every few milliseconds.
bool WaitByPolling(ProcessId child, std::chrono::milliseconds limit)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (ReapIfEnded(child))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

void ReapWhenEnded(ProcessId child)
{
    try {
        std::thread([child] { Reap(child); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the child stays a zombie until we exit, when it is
        // handed to init. Nothing else can be done without waiting here.
    }
}

namespace {

std::optional<ProcessId> Start(const std::vector<std::string>& args, int channel)
{
    if (args.empty() || (channel >= 0 && channel <= 3))
        return std::nullopt;
    SpawnSetup setup;
    if (!setup.Prepare(channel))
        return std::nullopt;

    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    ProcessId child = 0;
    // glibc reports a failed exec (missing file, no permission) as the result
    // of the call, so a program that cannot run is never "started".
    if (posix_spawnp(&child, argv[0], setup.Actions(), setup.Attributes(), argv.data(), environ) != 0) {
        return std::nullopt;
    }
    return child;
}

}  // namespace

std::optional<ProcessId> StartProcess(const std::vector<std::string>& args)
{
    return Start(args, -1);
}

std::optional<ProcessId> StartProcessWithChannel(const std::vector<std::string>& args, int channel)
{
    return Start(args, channel);
}

WaitResult WaitForProcess(ProcessId child, std::chrono::milliseconds limit)
{
    std::optional<bool> ended = WaitWithProcessDescriptor(child, limit);
    if (!ended) {
        if (WaitByPolling(child, limit))
            return WaitResult::Ended;
        ReapWhenEnded(child);
        return WaitResult::TimedOut;
    }
    if (*ended) {
        Reap(child);
        return WaitResult::Ended;
    }
    ReapWhenEnded(child);
    return WaitResult::TimedOut;
}

}  // namespace platform::os
