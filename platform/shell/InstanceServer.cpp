/*
 * Runs a per-user Unix socket server on its own thread, and provides the client side that later
 * starts use. Start binds and listens, replacing a stale socket file, and then Serve polls the
 * listening socket together with a wake pipe. Stop writes to the pipe, joins the thread and
 * removes the file. Connections are served one after another: ServeOne checks the peer's user,
 * reads until the client shuts down writing, decodes the request, answers one 'K' byte and calls
 * the handler.
 */
#include "platform/shell/InstanceServer.h"

#include "platform/shell/InstanceSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::shell {
namespace {

// Each wait for readiness gives up after this long, so a silent peer cannot hold a connection
// without end.
constexpr int kIoTimeoutMs = 3000;
// The single byte that tells the sender its request was decoded.
constexpr char kAccepted = 'K';

bool MakeAddress(const std::string& path, sockaddr_un* address)
{
    // The comparison uses >= so that sun_path keeps a terminating NUL, which the memset below
    // supplies.
    if (path.empty() || path.size() >= sizeof(address->sun_path))
        return false;
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, path.c_str(), path.size());
    return true;
}

int ConnectTo(const std::string& path)
{
    sockaddr_un address{};
    if (!MakeAddress(path, &address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool WaitFor(int fd, short events)
{
    pollfd p{fd, events, 0};
    int rc;
    // The poll is retried only when interrupted; a time-out gives rc == 0 and therefore false.
    while ((rc = ::poll(&p, 1, kIoTimeoutMs)) < 0 && errno == EINTR) {}
    return rc > 0;
}

bool SendAll(int fd, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        if (!WaitFor(fd, POLLOUT))
            return false;
        // With MSG_NOSIGNAL, a peer that has gone away produces an error instead of SIGPIPE.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Reads until the peer shuts down its side; false on time-out or oversize.
bool ReceiveAll(int fd, std::string* data)
{
    char buffer[4096];
    for (;;) {
        if (!WaitFor(fd, POLLIN))
            return false;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        // The size is checked before appending, so the buffer never grows past kMaxRequestBytes.
        if (data->size() + static_cast<size_t>(n) > kMaxRequestBytes)
            return false;
        data->append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace

CInstanceServer::~CInstanceServer()
{
    Stop();
}

bool CInstanceServer::Start(const std::string& socketPath, FilesHandler handler)
{
    if (IsRunning())
        return false;
    sockaddr_un address{};
    if (!MakeAddress(socketPath, &address))
        return false;

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The mask 077 makes the bound socket file reachable by the owner only; the old mask is
    // restored once binding is done.
    const mode_t oldMask = ::umask(077);
    int rc = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // When the probe connects, rc stays nonzero and Start fails, which leaves the live instance's
    // socket untouched.
    if (rc != 0 && errno == EADDRINUSE) {
        // A live instance answers; a file left behind by a crash does not.
        if (const int probe = ConnectTo(socketPath); probe >= 0) {
            ::close(probe);
        } else {
            struct stat st {};
            // The file is removed only if it is a socket owned by this user; lstat does not follow
            // a symbolic link placed at the path.
            if (::lstat(socketPath.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid()) {
                ::unlink(socketPath.c_str());
                rc = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            }
        }
    }
    ::umask(oldMask);
    if (rc != 0 || ::listen(fd, 8) != 0 || ::pipe2(m_wake, O_CLOEXEC) != 0) {
        ::close(fd);
        return false;
    }
    m_path = socketPath;
    m_handler = std::move(handler);
    m_listen = fd;
    // The thread starts last, after every member it reads has been set.
    m_thread = std::thread(&CInstanceServer::Serve, this);
    return true;
}

void CInstanceServer::Stop()
{
    if (!IsRunning())
        return;
    const char stop = 1;
    // The byte's value does not matter, because any readiness on the pipe ends Serve.
    [[maybe_unused]] ssize_t n = ::write(m_wake[1], &stop, 1);
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    // Resetting m_listen makes IsRunning false, so a second Stop or the destructor returns at
    // once.
    m_listen = m_wake[0] = m_wake[1] = -1;
    ::unlink(m_path.c_str());
}

void CInstanceServer::Serve()
{
    for (;;) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // There is no time-out: the thread sleeps until a client connects or Stop writes to the
        // pipe.
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Any event on the wake pipe, hang-up included, ends the loop before another client is
        // accepted.
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // Clients are served one at a time on this thread, so a slow client delays the ones behind
        // it.
        ServeOne(client);
        ::close(client);
    }
}

void CInstanceServer::ServeOne(int client)
{
    // Only the same user may hand files over.
    ucred peer{};
    socklen_t length = sizeof peer;
    // SO_PEERCRED gives the uid of the connecting process; on a mismatch the connection is closed
    // without an answer.
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::getuid())
        return;
    std::string message;
    std::vector<std::string> paths;
    if (!ReceiveAll(client, &message) || !DecodeOpenRequest(message, &paths))
        return;
    // The answer goes out before the handler runs, so the sender is not kept waiting while the
    // files are handled.
    SendAll(client, std::string(1, kAccepted));
    if (m_handler)
        m_handler(std::move(paths));
}

bool HandOverToRunningInstance(const std::string& socketPath, const std::vector<std::string>& paths)
{
    const int fd = ConnectTo(socketPath);
    if (fd < 0)
        return false;
    // Shutting down the writing side is what lets the receiver's ReceiveAll return true; without
    // it, the receiver would wait until its time-out.
    bool accepted = SendAll(fd, EncodeOpenRequest(AbsolutePaths(paths))) && ::shutdown(fd, SHUT_WR) == 0;
    char answer = 0;
    // Only the exact 'K' byte counts; a closed connection or a time-out gives false.
    accepted = accepted && WaitFor(fd, POLLIN) && ::recv(fd, &answer, 1, 0) == 1 && answer == kAccepted;
    ::close(fd);
    return accepted;
}

}  // namespace platform::shell
