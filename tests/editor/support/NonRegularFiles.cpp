/*
 * Makes special files and a tmpfs for tests through raw system calls. PrivateDisk mounts in its
 * constructor and unmounts and removes the folder in its destructor, and each Make function
 * reports success as a bool. PipeUnblocker starts a thread that waits on a condition variable
 * until the destructor cancels it or the timeout passes, and then it opens the pipe for writing.
 */
#include "tests/editor/support/NonRegularFiles.h"

#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace editor::test {

PrivateDisk::PrivateDisk(std::string folder, const std::string& size) : m_folder(std::move(folder))
{
    // The folder must be new: when mkdir fails, for example because the folder exists, no mount is
    // tried and m_mounted stays false.
    if (::mkdir(m_folder.c_str(), 0700) != 0)
        return;
    m_mounted = ::mount("tmpfs", m_folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
}

PrivateDisk::~PrivateDisk()
{
    // MNT_DETACH unmounts lazily, so a file a test still holds open does not block it; rmdir then
    // removes the emptied mount point.
    if (m_mounted)
        ::umount2(m_folder.c_str(), MNT_DETACH);
    ::rmdir(m_folder.c_str());
}

bool MakeFifo(const std::string& path)
{
    return ::mkfifo(path.c_str(), 0666) == 0;
}

bool MakeZeroDevice(const std::string& path)
{
    return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 5)) == 0;
}

bool MakeSocket(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the terminating NUL, so a path of exactly sizeof sun_path characters
    // is refused as well.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The name stays once its socket is closed; nothing listens there.
    const bool made = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return made;
}

PipeUnblocker::PipeUnblocker(std::string path, int seconds) : m_path(std::move(path))
{
    m_thread = std::thread([this, seconds] {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The wait holds m_mutex and returns early once the predicate sees m_cancelled, so a
        // destructor that sets it under the lock ends the thread before the timeout.
        if (m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_cancelled; }))
            return;
        // Succeeds only while someone waits to read, who then reads the end.
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            m_fired = true;
            ::close(fd);
        }
    });
}

PipeUnblocker::~PipeUnblocker()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cancelled = true;
    }
    m_done.notify_all();
    m_thread.join();
}

}  // namespace editor::test
