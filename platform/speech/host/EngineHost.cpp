#include "platform/speech/host/EngineHost.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/os/ModulePath.h"
#include "platform/os/Process.h"
#include "platform/speech/host/HostMessage.h"

namespace platform::speech {

namespace {

constexpr auto kStartAllowance = std::chrono::seconds(10);
// How long the host may take to load an engine and fork a worker.
constexpr auto kAnswerAllowance = std::chrono::milliseconds(10'000);
constexpr auto kPerTextByte = std::chrono::milliseconds(5);

std::mutex g_programMutex;
std::string g_programOverride;

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    int Release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void Reset(int fd = -1)
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// Keeps a descriptor out of 0..3, which the child's set-up replaces.
int AboveStandardStreams(int fd)
{
    if (fd < 0 || fd > 3)
        return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 10);
    close(fd);
    return moved;
}

// Reads exactly `size` bytes within the limit; false on a timeout, an error or
// the end of the stream.
bool ReceiveWithin(int fd, void* into, std::size_t size, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto* bytes = static_cast<char*>(into);
    std::size_t got = 0;
    while (got < size) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready <= 0)
            continue;
        const ssize_t n = recv(fd, bytes + got, size - got, MSG_DONTWAIT);
        if (n == 0)
            return false;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// The host of this process. Its end is ours alone: it is signalled through its
// process descriptor (never by a number another process could have taken once
// a caller's SIGCHLD handler reaped it) and reaped by its own id, so no zombie
// is left and nobody else's children or signal handlers are touched.
class HostProcess {
public:
    HostProcess(os::ProcessId pid, int control, std::string program)
        : pid_(pid), pidfd_(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))), control_(control),
          program_(std::move(program)), owner_(getpid())
    {
    }
    ~HostProcess()
    {
        control_.Reset();
        if (pidfd_.Get() >= 0)
            syscall(SYS_pidfd_send_signal, pidfd_.Get(), SIGKILL, nullptr, 0);
        else
            kill(pid_, SIGKILL);  // no process descriptors here: it has not been reaped yet by us
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    }
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    int Control() const { return control_.Get(); }
    const std::string& Program() const { return program_; }
    // A process made by fork() shares the host of its parent: it must start its own.
    bool OwnedByThisProcess() const { return owner_ == getpid(); }
    // True when the host has closed its end of the control channel, as it does
    // only when it ends.
    bool Ending() const
    {
        pollfd p{control_.Get(), POLLIN, 0};
        if (poll(&p, 1, 0) <= 0)
            return false;
        char byte;
        return (p.revents & (POLLHUP | POLLERR)) != 0 || recv(control_.Get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
    }
    // Forgets the host of the parent process without touching it.
    void Abandon() { close(control_.Release()); }

private:
    os::ProcessId pid_;
    Descriptor pidfd_;
    Descriptor control_;
    std::string program_;
    pid_t owner_;
};

std::mutex g_hostMutex;
HostProcess* g_host = nullptr;  // lives while this process does: the host ends with it

void EndHost()
{
    delete g_host;
    g_host = nullptr;
}

bool StartHost(const std::string& program)
{
    int ends[2];
    if (program.empty() || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    Descriptor ours(AboveStandardStreams(ends[0]));
    Descriptor theirs(AboveStandardStreams(ends[1]));
    if (ours.Get() < 0 || theirs.Get() < 0)
        return false;
    const std::optional<os::ProcessId> pid = os::StartProcessWithChannel({program}, theirs.Get());
    if (!pid)
        return false;
    g_host = new HostProcess(*pid, ours.Release(), program);
    return true;
}

// Hands the host one end of a new socket pair with what the request needs
// loaded; gives the other end, on which the worker answers, or -1.
int StartWorker(EngineToLoad load, std::chrono::milliseconds limit)
{
    MessageWriter message;
    message.Text(load.engine).Text(load.voice).Number(static_cast<std::uint32_t>(limit.count()));
    const std::string program = EngineHostProgram();
    std::lock_guard lock(g_hostMutex);
    if (g_host != nullptr && !g_host->OwnedByThisProcess()) {
        g_host->Abandon();
        g_host = nullptr;  // the parent's, left to it
    }
    if (g_host != nullptr && g_host->Program() != program)
        EndHost();
    // A host that ended since the last request is replaced once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (g_host == nullptr && !StartHost(program))
            return -1;
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return -1;
        Descriptor ours(ends[0]);
        Descriptor theirs(ends[1]);
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        iovec part{const_cast<char*>(message.Bytes().data()), message.Bytes().size()};
        msghdr header{};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        header.msg_control = control;
        header.msg_controllen = sizeof control;
        cmsghdr* c = CMSG_FIRSTHDR(&header);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        const int passed = theirs.Get();
        std::memcpy(CMSG_DATA(c), &passed, sizeof passed);
        ssize_t sent;
        do
            sent = sendmsg(g_host->Control(), &header, MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        if (sent != static_cast<ssize_t>(message.Bytes().size())) {
            EndHost();
            continue;
        }
        theirs.Reset();
        // The host answers with the worker's id once it has loaded the engine and
        // forked; one that does not answer in time, or answers nonsense, is ended.
        std::int32_t worker = 0;
        if (!ReceiveWithin(g_host->Control(), &worker, sizeof worker, std::min(limit, kAnswerAllowance))) {
            EndHost();
            return -1;
        }
        return worker > 0 ? ours.Release() : -1;
    }
    return -1;
}

// Takes the host's frames apart as they arrive.
class FrameReader {
public:
    FrameReader(const HostAudioSink& audio, std::string* data) : audio_(audio), data_(data) {}

    // False when the stream is malformed or the sink refused.
    bool Add(const char* bytes, std::size_t count)
    {
        buffer_.append(bytes, count);
        while (buffer_.size() - used_ >= kFrameHeaderBytes) {
            const char* frame = buffer_.data() + used_;
            std::uint32_t size = 0;
            std::memcpy(&size, frame + 1, sizeof size);
            if (size > kMostFramePayload || done_)
                return false;
            if (buffer_.size() - used_ < kFrameHeaderBytes + size)
                break;
            if (!Take(static_cast<FrameKind>(frame[0]), frame + kFrameHeaderBytes, size))
                return false;
            used_ += kFrameHeaderBytes + size;
        }
        if (used_ > buffer_.size() / 2) {
            buffer_.erase(0, used_);
            used_ = 0;
        }
        return true;
    }
    bool Done() const { return done_ && used_ == buffer_.size(); }

private:
    bool Take(FrameKind kind, const char* payload, std::size_t size)
    {
        switch (kind) {
        case FrameKind::Audio:
            if (size % sizeof(std::int16_t) != 0)
                return false;
            samples_.resize(size / sizeof(std::int16_t));
            std::memcpy(samples_.data(), payload, size);
            return samples_.empty() || !audio_ || audio_(samples_.data(), samples_.size());
        case FrameKind::Data:
            if (data_ != nullptr)
                data_->assign(payload, size);
            return true;
        case FrameKind::Done:
            done_ = true;
            return size == 0;
        }
        return false;
    }

    const HostAudioSink& audio_;
    std::string* data_;
    std::string buffer_;
    std::size_t used_ = 0;
    std::vector<std::int16_t> samples_;
    bool done_ = false;
};

// Sends the request and reads the answer until the host closes its end.
bool Converse(int channel, std::string_view request, std::chrono::steady_clock::time_point deadline,
              FrameReader& reader)
{
    std::size_t sent = 0;
    bool writing = true;
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{channel, static_cast<short>(POLLIN | (writing ? POLLOUT : 0)), 0};
        const int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 60'000)));
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready <= 0)
            continue;
        if (writing && (p.revents & POLLOUT)) {
            // MSG_NOSIGNAL: a host that died must not raise SIGPIPE in the caller.
            const ssize_t n = send(channel, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno != EINTR && errno != EAGAIN)
                return false;
            if (n > 0)
                sent += static_cast<std::size_t>(n);
            if (sent == request.size()) {
                shutdown(channel, SHUT_WR);
                writing = false;
            }
        }
        if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = recv(channel, chunk.data(), chunk.size(), 0);
            if (n == 0)
                return !writing && reader.Done();
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN)
                    continue;
                return false;
            }
            if (!reader.Add(chunk.data(), static_cast<std::size_t>(n)))
                return false;
        }
    }
}

}  // namespace

std::string EngineHostProgram()
{
    {
        std::lock_guard lock(g_programMutex);
        if (!g_programOverride.empty())
            return g_programOverride;
    }
    const std::string module = os::GetModuleFilePath(reinterpret_cast<os::ModuleHandle>(&EngineHostProgram));
    const auto slash = module.rfind('/');
    if (slash == std::string::npos)
        return {};
    return module.substr(0, slash + 1) + kEngineHostProgram;
}

void SetEngineHostProgram(std::string path)
{
    std::lock_guard lock(g_programMutex);
    g_programOverride = std::move(path);
}

std::chrono::milliseconds EngineHostTimeLimit(std::size_t textBytes)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(kStartAllowance) +
           kPerTextByte * static_cast<long long>(textBytes);
}

bool RunInEngineHost(EngineToLoad load, std::string_view request, std::chrono::milliseconds limit,
                     const HostAudioSink& audio, std::string* data)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Closing our end on any way out leaves a worker that still writes to a
    // broken socket, which ends it; one that does not write ends by its alarm.
    Descriptor worker(AboveStandardStreams(StartWorker(load, limit)));
    if (worker.Get() < 0)
        return false;
    const int flags = fcntl(worker.Get(), F_GETFL);
    if (flags < 0 || fcntl(worker.Get(), F_SETFL, flags | O_NONBLOCK) != 0)
        return false;
    FrameReader reader(audio, data);
    const bool served = Converse(worker.Get(), request, deadline, reader);
    if (!served) {
        // A host that is ending is reaped now, not at the next request.
        std::lock_guard lock(g_hostMutex);
        if (g_host != nullptr && g_host->OwnedByThisProcess() && g_host->Ending())
            EndHost();
    }
    return served;
}

}  // namespace platform::speech
