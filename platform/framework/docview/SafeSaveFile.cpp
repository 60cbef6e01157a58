#include "platform/framework/docview/SafeSaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/framework/core/FileAttributes.h"
#include "platform/os/BackgroundClose.h"
#include "platform/os/FileIdentity.h"
#include "platform/os/RegularFile.h"
#include "platform/os/ScratchFile.h"

namespace platform::docview {

namespace {

// The new file goes to the disk in steps of this size while it is written.
constexpr unsigned long long kWritebackStep = 1024 * 1024;
constexpr std::size_t kCopyBlock = 1024 * 1024;

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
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

off_t LengthOf(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 ? status.st_size : -1;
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

bool WriteAt(int fd, const char* bytes, std::size_t count, off_t at)
{
    for (std::size_t done = 0; done < count;) {
        const ssize_t put = ::pwrite(fd, bytes + done, count - done, at + static_cast<off_t>(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Copies the first `length` bytes of `from` over those of `to`.
bool CopyOver(int from, int to, off_t length)
{
    std::string block(kCopyBlock, '\0');
    for (off_t at = 0; at < length;) {
        const ssize_t got = ::pread(from, block.data(), block.size(), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got == 0)
                errno = EIO;  // the scratch is shorter than it was
            return false;
        }
        if (!WriteAt(to, block.data(), static_cast<std::size_t>(got), at))
            return false;
        at += got;
    }
    return true;
}

// Takes room on the disk for the file's first `length` bytes without
// changing any byte it holds; on failure the file keeps its old length.
int ReserveRoom(int fd, off_t length, off_t oldLength)
{
    if (length == 0)
        return 0;
    int result = 0;
    while ((result = ::posix_fallocate(fd, 0, length)) == EINTR) {}
    if (result != 0 && ::ftruncate(fd, oldLength) != 0) {
        // The length cannot be put back; the old bytes are all still there.
    }
    return result;
}

// Rewrites the target's own bytes with those of the scratch: the target
// keeps its inode, links, owner and attributes. Room for the whole new text
// is taken first, so that a full disk leaves the target as it was; the
// target is cut to its new length only at the end. Should writing still
// fail, the old bytes are put back. Throws CFileException on failure.
void OverwriteInPlace(int target, int scratch, const std::string& path)
{
    const off_t length = LengthOf(scratch);
    const off_t oldLength = LengthOf(target);
    if (length < 0 || oldLength < 0)
        ThrowFor(errno, path);
    std::string old;
    if (!ReadAll(target, old))
        ThrowFor(errno, path);
    if (const int error = ReserveRoom(target, length, oldLength); error != 0)
        ThrowFor(error, path);
    if (!CopyOver(scratch, target, length) || ::ftruncate(target, length) != 0 || !platform::os::SyncToDisk(target)) {
        const int error = errno;
        if (WriteAt(target, old.data(), old.size(), 0) && ::ftruncate(target, oldLength) == 0)
            platform::os::SyncToDisk(target);
        ThrowFor(error, path);
    }
}

}  // namespace

SafeSaveFile::~SafeSaveFile()
{
    Discard();
}

BOOL SafeSaveFile::Open(LPCTSTR path, CFileException* error)
{
    Discard();
    m_target = path ? path : "";
    auto fail = [&](CFileException::Cause cause, int osError) {
        CloseDescriptors();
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
    // A pipe or device would be replaced by a regular file, or written to.
    if (exists && !S_ISREG(status.st_mode))
        return fail(CFileException::invalidFile, ENXIO);
    if (exists && (GetFileAttributesA(m_target.c_str()) & FILE_ATTRIBUTE_READONLY))
        return fail(CFileException::accessDenied, EACCES);

    const std::string folder = FolderOf(m_target);
    const std::string name = NameOf(m_target);
    platform::os::RemoveAbandonedScratchFiles(folder, name);
    m_scratch = platform::os::CreateScratchFile(folder, name, m_scratchPath);
    if (m_scratch >= 0) {
        ::fchmod(m_scratch, exists ? (status.st_mode & 07777) : ModeForNewFile());
    } else {
        // A folder that takes no new file: the target itself is rewritten,
        // from the new bytes kept in memory until all of them are there.
        m_scratchPath.clear();
        m_inPlaceTarget = platform::os::OpenRegularFile(m_target, O_RDWR | O_CREAT);
        if (m_inPlaceTarget < 0)
            return fail(CFileException::CauseFromErrno(errno), errno);
        m_scratch = ::memfd_create("save", MFD_CLOEXEC);
        if (m_scratch < 0)
            return fail(CFileException::CauseFromErrno(errno), errno);
    }
    const int writer = ::fcntl(m_scratch, F_DUPFD_CLOEXEC, 0);
    if (writer < 0)
        return fail(CFileException::CauseFromErrno(errno), errno);
    m_file.Attach(writer, m_scratchPath.empty() ? m_target : m_scratchPath);
    if (!m_scratchPath.empty())
        m_file.StartWritebackEvery(kWritebackStep);
    return TRUE;
}

void SafeSaveFile::Commit()
{
    int original = -1;
    try {
        m_file.Close();
        if (m_inPlaceTarget >= 0) {
            OverwriteInPlace(m_inPlaceTarget, m_scratch, m_target);
            CloseDescriptors();
            return;
        }
        struct stat status {};
        original = platform::os::OpenRegularFile(m_target, O_RDONLY | O_NOFOLLOW);
        // Turned into a pipe or device meanwhile: left as it is. (A target
        // that cannot be read is replaced as a missing one would be.)
        if (original < 0 && (errno == ENXIO || errno == EISDIR))
            ThrowFor(errno, m_target);
        const bool exists = original >= 0 && ::fstat(original, &status) == 0;
        // The users of a file with several names, or one whose owner or
        // attributes a new file cannot take over, expect that file itself to
        // change: it is written in place, once the new bytes are safe.
        const bool inPlace = exists && (status.st_nlink > 1 || !platform::os::CarryOverIdentity(original, m_scratch));
        // One sync puts the new bytes and the identity carried over on the
        // disk before the old file is touched (each sync is a journal commit).
        if (!platform::os::SyncToDisk(m_scratch))
            ThrowFor(errno, m_target);
        if (inPlace) {
            ::close(std::exchange(original, -1));
            const int target = platform::os::OpenRegularFile(m_target, O_RDWR | O_NOFOLLOW);
            if (target < 0)
                ThrowFor(errno, m_target);
            try {
                OverwriteInPlace(target, m_scratch, m_target);
            } catch (...) {
                ::close(target);
                throw;
            }
            ::close(target);
            ::unlink(m_scratchPath.c_str());
        } else {
            if (::rename(m_scratchPath.c_str(), m_target.c_str()) != 0)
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
        Discard();
        throw;
    }
    m_scratchPath.clear();
    CloseDescriptors();
}

void SafeSaveFile::Discard()
{
    m_file.Abort();
    // The name goes before the lock, so no other writer takes the scratch
    // for an abandoned one meanwhile.
    if (!m_scratchPath.empty())
        ::unlink(m_scratchPath.c_str());
    m_scratchPath.clear();
    CloseDescriptors();
}

void SafeSaveFile::CloseDescriptors()
{
    if (m_scratch >= 0)
        ::close(std::exchange(m_scratch, -1));
    if (m_inPlaceTarget >= 0)
        ::close(std::exchange(m_inPlaceTarget, -1));
}

}  // namespace platform::docview
