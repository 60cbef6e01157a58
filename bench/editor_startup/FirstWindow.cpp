// Starts a program and times, from just before exec, when its first top-level
// window is mapped and when the program first answers a window-manager ping
// on that window (its event loop is running). Prints both in milliseconds,
// then ends the program and everything it started. What the program writes
// goes to standard error.
//   bench_first_window [--timeout SECONDS] PROGRAM [ARGUMENTS...]
// Works on any X display; there need not be a window manager.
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
#include <string>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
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
        while (waitpid(group, nullptr, WNOHANG) > 0) {
        }
        if (kill(-group, 0) != 0 && errno == ESRCH)
            return;
        if (!killed && Now() > deadline) {
            kill(-group, SIGKILL);
            killed = true;
        }
        usleep(10000);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    int first = 1;
    double timeoutMs = 60000;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
        timeoutMs = std::atof(argv[2]) * 1000.0;
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--timeout SECONDS] PROGRAM [ARGUMENTS...]\n", argv[0]);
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
    EndGroup(child);
    XCloseDisplay(display);
    if (!answered) {
        std::fprintf(stderr, "bench_first_window: %s: %s\n", argv[first],
                     window == None ? "no window was mapped in time" : "the window did not answer in time");
        return 1;
    }
    std::printf("%.1f %.1f\n", mapped - start, answered - start);
    return 0;
}
