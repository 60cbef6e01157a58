#include "docview/SafeSaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileAttributes.h"

namespace {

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

} // namespace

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
        if (m_file.Open(m_temporary.c_str(), CFile::modeWrite | CFile::modeCreate | CFile::shareExclusive, error))
            return TRUE;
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
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const int error = errno;
        Discard();
        throw CFileException(CFileException::CauseFromErrno(error), error, m_target);
    }
    m_temporary.clear();
}

void SafeSaveFile::Discard()
{
    m_file.Abort();
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
}
