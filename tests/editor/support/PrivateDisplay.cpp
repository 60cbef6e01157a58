/*
 * Starts Xvfb as a child process, learns its display number through a pipe, and optionally starts
 * openbox on it and polls until openbox runs. Spawn sets up the child's environment and standard
 * streams, ReadDisplayNumber reads the number before a deadline, and Stop terminates and reaps a
 * child. The destructor stops the window manager before the server. Failures leave a message in
 * m_failure instead of throwing. CaptureScreen calls ImageMagick's import on the current DISPLAY.
 */
#include "tests/editor/support/PrivateDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "tests/editor/support/ChildRun.h"

extern char** environ;

namespace editor::test {

namespace {

// Starts `argv` with its standard output on `outputFd` (-1: /dev/null), its
// standard error on /dev/null and `display` (when given) as DISPLAY.
int Spawn(std::vector<std::string> argv, int outputFd, const std::string& display)
{
    std::vector<std::string> variables;
    // When a display is given, every inherited DISPLAY entry is dropped, so the child sees only
    // the one appended below; with none given, the environment passes through unchanged.
    for (char** entry = environ; *entry; ++entry)
        if (std::string(*entry).rfind("DISPLAY=", 0) != 0 || display.empty())
            variables.emplace_back(*entry);
    if (!display.empty())
        variables.push_back("DISPLAY=" + display);
    // These pointer arrays point into argv and variables, which must outlive the posix_spawnp
    // call.
    std::vector<char*> args, envp;
    for (auto& text : argv)
        args.push_back(text.data());
    args.push_back(nullptr);
    for (auto& text : variables)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp searches PATH for args[0] and returns an error number instead of setting errno;
    // any nonzero value becomes -1.
    const int failed = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

void Stop(int& pid)
{
    // A pid of -1 or 0 means not started or already stopped, so a second Stop does nothing;
    // waitpid reaps the child so that it leaves no zombie.
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
}

// The display number Xvfb writes on `fd` once it listens, within 20 s.
std::string ReadDisplayNumber(int fd)
{
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls in 100 ms steps so the 20 s deadline is checked even while Xvfb writes nothing; a read
    // of zero means Xvfb closed its end, which ends the wait early.
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[64];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
    }
    const auto end = text.find('\n');
    return end == std::string::npos ? std::string{} : text.substr(0, end);
}

}  // namespace

PrivateDisplay::PrivateDisplay(int width, int height, bool windowManager)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        m_failure = "no pipe for Xvfb";
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // With -displayfd 1, Xvfb picks a free display number and writes it to its standard output,
    // here the pipe's write end; a width of 1280 and a height of 800 give the screen
    // "1280x800x24".
    m_serverPid = Spawn({"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"}, pipeFds[1], {});
    ::close(pipeFds[1]);
    // The parent's write end is already closed, so if Xvfb dies before writing, the read sees end
    // of file instead of waiting the full 20 s.
    const std::string number = m_serverPid > 0 ? ReadDisplayNumber(pipeFds[0]) : std::string{};
    ::close(pipeFds[0]);
    if (number.empty()) {
        m_failure = "Xvfb did not start";
        Stop(m_serverPid);
        return;
    }
    m_name = ":" + number;
    if (!windowManager)
        return;
    m_managerPid = Spawn({"openbox"}, -1, m_name);
    if (m_managerPid <= 0) {
        m_failure = "openbox could not be started";
        return;
    }
    // A window manager announces itself on the root window once it runs.
    for (int i = 0; i < 200; ++i) {
        // Tries 200 times with 50 ms pauses, at least 10 s, before giving up; the server keeps
        // running and m_name stays set even when openbox is never seen.
        if (CommandOutput("DISPLAY=" + m_name + " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null")
                .find("window id") != std::string::npos)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    m_failure = "openbox did not start on " + m_name;
}

PrivateDisplay::~PrivateDisplay()
{
    Stop(m_managerPid);
    Stop(m_serverPid);
}

bool CaptureScreen(const std::string& path)
{
    ::unlink(path.c_str());
    // The old file was unlinked just before, so access below succeeds only for a file this import
    // wrote.
    CommandOutput("import -window root 'png:" + path + "' 2>/dev/null");
    return ::access(path.c_str(), R_OK) == 0;
}

}  // namespace editor::test
