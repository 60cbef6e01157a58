// Starts a program and times, from just before exec, when its first top-level
// window is mapped and when the program first answers a window-manager ping
// on that window (its event loop is running). Prints both in milliseconds,
// then ends the program and everything it started. What the program writes
// goes to standard error.
// With --memory it then waits until the program and its child processes have
// used no processor time for half a second (at most 20 s) and prints, third,
// the sum of their proportional set sizes (PSS, /proc/PID/smaps_rollup) in
// MB and, fourth, how many processes that sum covers.
//   bench_first_window [--timeout SECONDS] [--memory] PROGRAM [ARGUMENTS...]
// Works on any X display; there need not be a window manager.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace editor::bench {

namespace {

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The process that owns a window by its own word (_NET_WM_PID), or 0.
pid_t WindowPid(Display* display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// Waits for the next X event until the deadline; false on time-out or when
// the program has ended.
bool NextEvent(Display* display, XEvent& event, double deadline, pid_t child)
{
    while (!XPending(display)) {
        const double left = deadline - Now();
        if (left <= 0 || waitpid(child, nullptr, WNOHANG) == child)
            return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, left < 50 ? static_cast<int>(left) + 1 : 50);
    }
    XNextEvent(display, &event);
    return true;
}

// SIGTERM to the program's process group, SIGKILL when it lingers; returns
// when no process of the group is left.
void EndGroup(pid_t group)
{
    kill(-group, SIGTERM);
    const double deadline = Now() + 3000;
    bool killed = false;
    for (;;) {
        while (waitpid(group, nullptr, WNOHANG) > 0) {}
        if (kill(-group, 0) != 0 && errno == ESRCH)
            return;
        if (!killed && Now() > deadline) {
            kill(-group, SIGKILL);
            killed = true;
        }
        usleep(10000);
    }
}

struct ProcessStat {
    pid_t parent = 0;
    pid_t group = 0;
    unsigned long long cpuTicks = 0;
};

std::map<pid_t, ProcessStat> ReadProcesses()
{
    std::map<pid_t, ProcessStat> all;
    DIR* proc = opendir("/proc");
    if (!proc)
        return all;
    while (dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0)
            continue;
        std::ifstream in("/proc/" + std::string(entry->d_name) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto close = text.rfind(')');
        if (close == std::string::npos)
            continue;
        // After the name: state ppid pgrp session tty tpgid flags minflt
        // cminflt majflt cmajflt utime stime.
        std::istringstream fields(text.substr(close + 1));
        std::string state, skip;
        ProcessStat stat;
        unsigned long long user = 0, system = 0;
        fields >> state >> stat.parent >> stat.group;
        for (int i = 0; i < 8; ++i)
            fields >> skip;
        fields >> user >> system;
        stat.cpuTicks = user + system;
        all[pid] = stat;
    }
    closedir(proc);
    return all;
}

// The program and every process it started: its descendants, and whatever
// stayed in its process group after its parent went (daemons it spawned).
std::vector<pid_t> ProcessTree(const std::map<pid_t, ProcessStat>& all, pid_t root)
{
    std::vector<pid_t> tree;
    for (const auto& [pid, stat] : all) {
        bool inside = stat.group == root;
        for (pid_t up = pid; !inside && up > 1;) {
            if (up == root)
                inside = true;
            const auto found = all.find(up);
            up = found == all.end() ? 0 : found->second.parent;
        }
        if (inside)
            tree.push_back(pid);
    }
    return tree;
}

long PssKilobytes(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("Pss:", 0) == 0)
            return std::atol(line.c_str() + 4);
    return 0;
}

// Waits until the tree has been quiet for 500 ms, then sums its PSS.
void MeasureAtRest(pid_t root, double& megabytes, int& processes)
{
    const double deadline = Now() + 20000;
    unsigned long long last = ~0ull;
    int quiet = 0;
    while (Now() < deadline && quiet < 5) {
        const auto all = ReadProcesses();
        unsigned long long ticks = 0;
        for (const pid_t pid : ProcessTree(all, root))
            ticks += all.at(pid).cpuTicks;
        quiet = ticks == last ? quiet + 1 : 0;
        last = ticks;
        usleep(100000);
    }
    long total = 0;
    const auto tree = ProcessTree(ReadProcesses(), root);
    for (const pid_t pid : tree)
        total += PssKilobytes(pid);
    megabytes = static_cast<double>(total) / 1024.0;
    processes = static_cast<int>(tree.size());
}

}  // namespace

int Main(int argc, char** argv)
{
    int first = 1;
    double timeoutMs = 60000;
    bool memory = false;
    for (;;) {
        if (first + 1 < argc && std::strcmp(argv[first], "--timeout") == 0) {
            timeoutMs = std::atof(argv[first + 1]) * 1000.0;
            first += 2;
        } else if (first < argc && std::strcmp(argv[first], "--memory") == 0) {
            memory = true;
            ++first;
        } else {
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--timeout SECONDS] [--memory] PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_first_window: cannot open the X display\n");
        return 2;
    }
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    const Window root = DefaultRootWindow(display);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // Maps of top-level windows, and the ping answers the program sends to
    // the root window, both arrive through the root's substructure.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = Now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        setpgid(0, 0);
        dup2(STDERR_FILENO, STDOUT_FILENO);  // our standard output is the result
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "bench_first_window: cannot start %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }
    setpgid(child, child);
    const double deadline = start + timeoutMs;

    Window window = None;
    double mapped = 0;
    double answered = 0;
    XEvent event;
    while (!answered && NextEvent(display, event, deadline, child)) {
        if (event.type == MapNotify && window == None) {
            if (event.xmap.override_redirect)
                continue;  // menus, tooltips, drag icons
            const pid_t owner = WindowPid(display, event.xmap.window, pidAtom);
            if (owner != 0 && owner != child)
                continue;
            window = event.xmap.window;
            mapped = Now();
            XEvent request{};
            request.xclient.type = ClientMessage;
            request.xclient.window = window;
            request.xclient.message_type = protocols;
            request.xclient.format = 32;
            request.xclient.data.l[0] = static_cast<long>(ping);
            request.xclient.data.l[1] = CurrentTime;
            request.xclient.data.l[2] = static_cast<long>(window);
            XSendEvent(display, window, False, NoEventMask, &request);
            XFlush(display);
        } else if (event.type == ClientMessage && window != None && event.xclient.message_type == protocols &&
                   static_cast<Atom>(event.xclient.data.l[0]) == ping &&
                   static_cast<Window>(event.xclient.data.l[2]) == window) {
            answered = Now();
        }
    }
    double megabytes = 0;
    int processes = 0;
    if (answered && memory)
        MeasureAtRest(child, megabytes, processes);
    EndGroup(child);
    XCloseDisplay(display);
    if (!answered) {
        std::fprintf(stderr, "bench_first_window: %s: %s\n", argv[first],
                     window == None ? "no window was mapped in time" : "the window did not answer in time");
        return 1;
    }
    if (memory)
        std::printf("%.1f %.1f %.1f %d\n", mapped - start, answered - start, megabytes, processes);
    else
        std::printf("%.1f %.1f\n", mapped - start, answered - start);
    return 0;
}

}  // namespace editor::bench

int main(int argc, char** argv)
{
    return editor::bench::Main(argc, argv);
}
