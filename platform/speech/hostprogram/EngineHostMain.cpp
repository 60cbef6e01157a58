// parlo-engine-host: the engine host of the speech layer (host/EngineHost.h).
//
// It runs as a fork server. Descriptor 3 is its control channel to the caller;
// each control message names the engine (and voice) of one request, carries
// the request's time limit and brings a socket of the caller's for the request
// itself. The host loads that engine once, then forks a worker that serves the
// one request on that socket and ends, and answers with the worker's process
// id (0 when it could not fork). Every worker therefore starts from the same
// state, the engine freshly loaded and nothing spoken yet, and what an engine
// does to a worker (a crash, an overrun, a hang: the worker's own alarm ends
// it) never reaches the host or the caller. The host ends when the caller
// closes the control channel, and so when the caller ends. The exit status of
// a worker says nothing the caller reads: only a Done frame tells it that the
// request was carried out.
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/speech/host/HostMessage.h"
#include "platform/speech/hostprogram/EngineHostServer.h"

namespace {

constexpr int kControl = 3;

bool ReadAll(int in, std::string& into)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        into.append(buffer, static_cast<std::size_t>(n));
    }
}

// One control message and the socket that came with it; false at the end of
// the channel or on a malformed message.
bool NextControl(std::string& message, int& requestSocket)
{
    char bytes[4096];
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
    iovec part{bytes, sizeof bytes};
    msghdr header{};
    header.msg_iov = &part;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    ssize_t n;
    do
        n = recvmsg(kControl, &header, MSG_CMSG_CLOEXEC);
    while (n < 0 && errno == EINTR);
    if (n <= 0)
        return false;
    requestSocket = -1;
    for (cmsghdr* c = CMSG_FIRSTHDR(&header); c != nullptr; c = CMSG_NXTHDR(&header, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS)
            std::memcpy(&requestSocket, CMSG_DATA(c), sizeof requestSocket);
    message.assign(bytes, static_cast<std::size_t>(n));
    return requestSocket >= 0;
}

[[noreturn]] void Work(int requestSocket, std::uint32_t limitMs)
{
    close(kControl);
    signal(SIGCHLD, SIG_DFL);
    // A worker that overruns its time ends by its own alarm, even when nobody
    // reads its answer any more.
    alarm(limitMs / 1000 + 2);
    std::string request;
    const bool served = ReadAll(requestSocket, request) && platform::speech::ServeEngineRequest(request, requestSocket);
    // The caller reads the end of the answer when the socket closes: close it at
    // once and skip the engines' own clean-up at exit.
    close(requestSocket);
    _exit(served ? 0 : 1);
}

}  // namespace

int main()
{
    // An engine that crashes here leaves no core file behind in the caller's folder.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // Workers are reaped by the system: none is left a zombie.
    signal(SIGCHLD, SIG_IGN);
    std::string message;
    int requestSocket = -1;
    while (NextControl(message, requestSocket)) {
        platform::speech::MessageReader in(message);
        std::string engine, voice;
        std::uint32_t limitMs = 0;
        std::int32_t worker = 0;
        if (in.Text(engine) && in.Text(voice) && in.Number(limitMs) && platform::speech::PreloadEngine(engine, voice)) {
            worker = fork();
            if (worker == 0)
                Work(requestSocket, limitMs);
            if (worker < 0)
                worker = 0;
        }
        close(requestSocket);  // a worker that did not start shows as an answer without Done
        if (send(kControl, &worker, sizeof worker, MSG_NOSIGNAL) != sizeof worker)
            break;
    }
    return 0;
}
