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

// The started host. Its end is ours alone: it is signalled through its process
// descriptor (never by a number another process could have taken once a
// caller's SIGCHLD handler reaped it) and reaped by its own id, so no zombie is
// left and nobody else's children or signal handlers are touched.
class HostProcess {
public:
    explicit HostProcess(os::ProcessId pid) : pid_(pid), pidfd_(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))) {}
    ~HostProcess()
    {
        if (pidfd_.Get() >= 0)
            syscall(SYS_pidfd_send_signal, pidfd_.Get(), SIGKILL, nullptr, 0);
        else
            kill(pid_, SIGKILL);  // no process descriptors here: it has not been reaped yet by us
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    }
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

private:
    os::ProcessId pid_;
    Descriptor pidfd_;
};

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

bool RunInEngineHost(std::string_view request, std::chrono::milliseconds limit, const HostAudioSink& audio,
                     std::string* data)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const std::string program = EngineHostProgram();
    if (program.empty())
        return false;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    Descriptor ours(AboveStandardStreams(ends[0]));
    Descriptor theirs(AboveStandardStreams(ends[1]));
    if (ours.Get() < 0 || theirs.Get() < 0)
        return false;
    const std::optional<os::ProcessId> pid = os::StartProcessWithChannel({program}, theirs.Get());
    theirs.Reset();
    if (!pid)
        return false;
    const HostProcess host(*pid);
    const int flags = fcntl(ours.Get(), F_GETFL);
    if (flags < 0 || fcntl(ours.Get(), F_SETFL, flags | O_NONBLOCK) != 0)
        return false;
    FrameReader reader(audio, data);
    return Converse(ours.Get(), request, deadline, reader);
}

}  // namespace platform::speech
