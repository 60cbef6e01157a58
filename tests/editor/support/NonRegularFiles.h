// Files that are no regular files, and a file system of a test's own to
// hold them: a device node needs one that allows devices, and a full disk
// needs one of a small size. Mounting and making device nodes take root.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace editor::test {

// A tmpfs of `size` mounted on the new folder `folder`, unmounted and removed
// when the object goes. Not mounted when it cannot be (not root).
class PrivateDisk {
public:
    PrivateDisk(std::string folder, const std::string& size);
    ~PrivateDisk();
    PrivateDisk(const PrivateDisk&) = delete;
    PrivateDisk& operator=(const PrivateDisk&) = delete;
    bool Mounted() const { return m_mounted; }
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
    bool m_mounted = false;
};

// Makes a named pipe, a character device like /dev/zero (1, 5) or a
// listening local socket at path; false when it cannot be made.
bool MakeFifo(const std::string& path);
bool MakeZeroDevice(const std::string& path);
bool MakeSocket(const std::string& path);

// Opens the named pipe at path for writing once `seconds` have passed,
// unless the object is gone by then: a reader that waits in its open for a
// writer is set free, so a test that would hang there fails instead.
// Fired() says it had to.
class PipeUnblocker {
public:
    explicit PipeUnblocker(std::string path, int seconds = 5);
    ~PipeUnblocker();
    PipeUnblocker(const PipeUnblocker&) = delete;
    PipeUnblocker& operator=(const PipeUnblocker&) = delete;
    bool Fired() const { return m_fired; }

private:
    std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_cancelled = false;
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};

}  // namespace editor::test
