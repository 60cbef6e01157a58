#include "platform/framework/docview/SafeSaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/framework/core/FileAttributes.h"
#include "platform/os/BackgroundClose.h"
#include "platform/os/FileIdentity.h"

namespace platform::docview {

namespace {

// The new file goes to the disk in steps of this size while it is written.
constexpr unsigned long long kWritebackStep = 1024 * 1024;

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t ModeForNewFile()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

[[noreturn]] void ThrowFor(int error, const std::string& path)
{
    throw CFileException(CFileException::CauseFromErrno(error), error, path);
}

bool ReadAll(int fd, std::string& bytes)
{
    bytes.clear();
    char buffer[64 * 1024];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
}

bool WriteAll(int fd, const std::string& bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && platform::os::SyncToDisk(fd);
}

// Rewrites the target's own bytes with those of the new file, which are on
// the disk already: the target keeps its inode, links, owner and
// attributes. Room for the new bytes is taken first; should writing still
// fail, the old bytes are put back. Throws CFileException on failure.
void OverwriteInPlace(const std::string& target, int replacement)
{
    std::string bytes;
    if (!ReadAll(replacement, bytes))
        ThrowFor(errno, target);
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        ThrowFor(errno, target);
    std::string old;
    if (!ReadAll(fd, old)) {
        const int error = errno;
        ::close(fd);
        ThrowFor(error, target);
    }
    if (bytes.size() > old.size() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        const int error = errno;
        ::close(fd);
        ThrowFor(error, target);
    }
    if (!WriteAll(fd, bytes)) {
        const int error = errno;
        WriteAll(fd, old);
        ::close(fd);
        ThrowFor(error, target);
    }
    if (::close(fd) != 0 && errno != EINTR)
        ThrowFor(errno, target);
}

}  // namespace

SafeSaveFile::~SafeSaveFile()
{
    Discard();
}

BOOL SafeSaveFile::Open(LPCTSTR path, CFileException* error)
{
    m_target = path ? path : "";
    auto fail = [&](CFileException::Cause cause, int osError) {
        if (error)
            *error = CFileException(cause, osError, m_target);
        return FALSE;
    };
    if (m_target.empty())
        return fail(CFileException::badPath, ENOENT);
    // Replace what a link points at, not the link.
    if (char* resolved = ::realpath(m_target.c_str(), nullptr)) {
        m_target = resolved;
        std::free(resolved);
    }

    struct stat status {};
    const bool exists = ::stat(m_target.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode))
        return fail(CFileException::badPath, EISDIR);
    if (exists && (GetFileAttributesA(m_target.c_str()) & FILE_ATTRIBUTE_READONLY))
        return fail(CFileException::accessDenied, EACCES);

    std::string pattern = FolderOf(m_target) + "/.save-XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) {
        ::fchmod(fd, exists ? (status.st_mode & 07777) : ModeForNewFile());
        ::close(fd);
        m_temporary = pattern;
        if (m_file.Open(m_temporary.c_str(), CFile::modeWrite | CFile::modeCreate | CFile::shareExclusive, error)) {
            m_file.StartWritebackEvery(kWritebackStep);
            return TRUE;
        }
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
        return FALSE;
    }
    // A folder we may not create files in: write the target itself.
    if (!m_file.Open(m_target.c_str(), CFile::modeWrite | CFile::modeCreate | CFile::shareExclusive, error))
        return FALSE;
    return TRUE;
}

void SafeSaveFile::Commit()
{
    m_file.Close();
    if (m_temporary.empty())
        return;
    const int replacement = ::open(m_temporary.c_str(), O_RDONLY | O_CLOEXEC);
    int original = -1;
    try {
        if (replacement < 0)
            ThrowFor(errno, m_target);
        struct stat status {};
        original = ::open(m_target.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        const bool exists = original >= 0 && ::fstat(original, &status) == 0;
        // The users of a file with several names, or one whose owner or
        // attributes a new file cannot take over, expect that file itself to
        // change: it is written in place, once the new bytes are safe.
        const bool inPlace = exists && (status.st_nlink > 1 || !platform::os::CarryOverIdentity(original, replacement));
        // One sync puts the new bytes and the identity carried over on the
        // disk before the old file is touched (each sync is a journal commit).
        if (!platform::os::SyncToDisk(replacement))
            ThrowFor(errno, m_target);
        if (inPlace) {
            ::close(std::exchange(original, -1));
            OverwriteInPlace(m_target, replacement);
            ::unlink(m_temporary.c_str());
        } else {
            if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
                ThrowFor(errno, m_target);
            platform::os::SyncFolder(FolderOf(m_target));
            // Held open, the replaced file was not freed by the rename;
            // freeing a big file's blocks takes long enough that the save
            // should not wait for it.
            if (original >= 0)
                platform::os::CloseInBackground(std::exchange(original, -1));
        }
    } catch (...) {
        if (original >= 0)
            ::close(original);
        if (replacement >= 0)
            ::close(replacement);
        Discard();
        throw;
    }
    ::close(replacement);
    m_temporary.clear();
}

void SafeSaveFile::Discard()
{
    m_file.Abort();
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

}  // namespace platform::docview
