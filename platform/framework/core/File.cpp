/*
 * Wraps a POSIX descriptor as the class library's file object, with two separate buffers: a
 * read-ahead buffer used only when the file is opened without write flags, and a pending write
 * buffer that is sent when the next block would overflow it, on Flush and on Close. Open and
 * Attach both go through Reset, which closes any earlier descriptor and chooses the mode before a
 * new descriptor is taken. Every failed system call becomes a CFileException whose cause is mapped
 * from errno, and GetErrorMessage turns it into a sentence for the user. WriteThrough counts the
 * bytes written so that writeback can be started every m_writebackEvery bytes.
 */
#include "platform/framework/core/File.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os/RegularFile.h"

namespace {

// Bytes collected before one write call; a single block of at least this size skips the buffer.
constexpr std::size_t kWriteBuffer = 256 * 1024;
// Bytes fetched per read call when reading ahead; a request this large that finds the buffer empty
// is read straight into the caller's memory.
constexpr std::size_t kReadBuffer = 256 * 1024;

// 2147483647 as "2 147 483 647": long figures are read at a glance.
std::string GroupedDigits(unsigned long long value)
{
    std::string digits = std::to_string(value);
    // Inserts from the right every three digits: "1234567" gets a space at 4, giving "1234 567",
    // then at 1, giving "1 234 567", and stops once at is 1.
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, " ");
    return digits;
}

}  // namespace

// Only this factory sets m_length and m_limit; GetErrorMessage shows the figures only when the
// limit is non-zero.
CFileException CFileException::TooLarge(std::string fileName, unsigned long long length, unsigned long long limit)
{
    CFileException error(tooLarge, EFBIG, std::move(fileName));
    error.m_length = length;
    error.m_limit = limit;
    return error;
}

// Zero yields none, and any errno not listed here falls to genericException.
CFileException::Cause CFileException::CauseFromErrno(int error)
{
    switch (error) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EISDIR:
        return badPath;
    case EACCES:
    case EPERM:
    case EROFS:
        return accessDenied;
    case ETXTBSY:
    case EBUSY:
        return sharingViolation;
    case ENOSPC:
    case EDQUOT:
        return diskFull;
    case ENXIO:
        return invalidFile;
    case EFBIG:
        return tooLarge;
    default:
        return genericException;
    }
}

std::string CFileException::GetErrorMessage() const
{
    const std::string name = m_fileName.empty() ? std::string("an unnamed file") : m_fileName;
    switch (m_cause) {
    case fileNotFound:
        return name + " was not found.";
    case badPath:
        return name + " contains an incorrect path.";
    case accessDenied:
        return name + " cannot be accessed.";
    case sharingViolation:
        return name + " is in use by another process.";
    case diskFull:
        return "The disk is full while accessing " + name + ".";
    case endOfFile:
        return "An attempt was made to access " + name + " past its end.";
    case invalidFile:
        return name + " is not a regular file.";
    case tooLarge:
        // A zero limit means no figures were given, so the short sentence is used.
        if (m_limit != 0)
            return name + " is " + GroupedDigits(m_length) + " bytes long; the editor can hold at most " +
                   GroupedDigits(m_limit) + " bytes.";
        return name + " is too large.";
    default:
        break;
    }
    std::string text = "An unexpected file error occurred while accessing " + name + ".";
    // The system's text is added only for causes that have no sentence of their own.
    if (m_osError)
        text += std::string(" (") + std::strerror(m_osError) + ")";
    return text;
}

CFile::~CFile()
{
    // Abort, not Close: bytes still pending are discarded, so a caller who wants them kept must
    // call Close first.
    Abort();
}

BOOL CFile::Open(LPCTSTR path, UINT flags, CFileException* error)
{
    // Only a file that is just read reads ahead: a write must land where
    // the caller's reads have got to.
    Reset(path ? path : "", (flags & (modeWrite | modeReadWrite)) == 0);
    // modeReadWrite wins over modeWrite, and modeCreate also truncates an existing file; the share
    // and type flags are not read here.
    int mode = O_RDONLY;
    if (flags & modeReadWrite)
        mode = O_RDWR;
    else if (flags & modeWrite)
        mode = O_WRONLY;
    if (flags & modeCreate)
        mode |= O_CREAT | O_TRUNC;
    const int fd = platform::os::OpenRegularFile(m_path, mode);
    if (fd < 0) {
        // errno is saved at once, before anything else can change it.
        const int openError = errno;
        if (error)
            *error = CFileException(CFileException::CauseFromErrno(openError), openError, m_path);
        return FALSE;
    }
    // The descriptor is stored only on success; after a failure the object stays closed, because
    // Reset has already aborted the old one.
    m_fd = fd;
    return TRUE;
}

void CFile::Attach(int fd, std::string path)
{
    // An attached descriptor never reads ahead, so its reads and writes go straight to the system.
    Reset(std::move(path), false);
    m_fd = fd;
}

void CFile::Reset(std::string path, bool readsAhead)
{
    // Any earlier descriptor is closed and its pending bytes are dropped before the counters
    // restart at zero.
    Abort();
    m_written = m_writebackFrom = m_writebackEvery = 0;
    m_aheadAt = m_aheadEnd = 0;
    m_readsAhead = readsAhead;
    m_pending.reserve(readsAhead ? 0 : kWriteBuffer);
    m_path = std::move(path);
}

std::size_t CFile::ReadThrough(char* buffer, std::size_t count)
{
    for (;;) {
        // Retries when a signal interrupts the call; returns 0 at end of file and may return fewer
        // bytes than asked.
        const ssize_t got = ::read(m_fd, buffer, count);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            Throw(errno);
    }
}

UINT CFile::Read(void* buffer, UINT count)
{
    char* bytes = static_cast<char*>(buffer);
    if (!m_readsAhead)
        return static_cast<UINT>(ReadThrough(bytes, count));
    // As many bytes as asked for while the file has them, the way a read of
    // a regular file answers, whatever the buffer held.
    std::size_t done = 0;
    while (done < count) {
        if (m_aheadAt == m_aheadEnd) {
            // Example: asking for 1 MiB with the buffer empty reads directly into the caller's
            // memory, and whatever that one call gives is added to done.
            if (count - done >= kReadBuffer)
                return static_cast<UINT>(done + ReadThrough(bytes + done, count - done));
            if (m_ahead.size() < kReadBuffer)
                m_ahead.resize(kReadBuffer);
            m_aheadAt = 0;
            // A refill of zero bytes means end of file: the loop stops and returns what was copied
            // so far.
            m_aheadEnd = ReadThrough(m_ahead.data(), kReadBuffer);
            if (m_aheadEnd == 0)
                break;
        }
        const std::size_t part = std::min<std::size_t>(count - done, m_aheadEnd - m_aheadAt);
        std::memcpy(bytes + done, m_ahead.data() + m_aheadAt, part);
        m_aheadAt += part;
        done += part;
    }
    return static_cast<UINT>(done);
}

void CFile::Write(const void* buffer, UINT count)
{
    const char* bytes = static_cast<const char*>(buffer);
    // Example: with 200 KiB pending, a 100 KiB block would make 300 KiB, so the pending bytes are
    // sent first and the block is then collected. Flushing before a direct write keeps the bytes
    // in order.
    if (m_pending.size() + count > kWriteBuffer)
        Flush();
    if (count >= kWriteBuffer) {
        WriteThrough(bytes, count);
        return;
    }
    m_pending.append(bytes, count);
}

void CFile::Flush()
{
    if (m_pending.empty())
        return;
    // The buffer is cleared only after every byte has been written; if a throw comes first, the
    // buffer keeps its bytes.
    WriteThrough(m_pending.data(), m_pending.size());
    m_pending.clear();
}

void CFile::WriteThrough(const char* bytes, std::size_t count)
{
    // A write may take fewer bytes than offered, so the loop goes on until all are taken.
    while (count > 0) {
        const ssize_t put = ::write(m_fd, bytes, count);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            Throw(errno);
        }
        bytes += put;
        count -= static_cast<std::size_t>(put);
        m_written += static_cast<unsigned long long>(put);
    }
    // m_writebackFrom marks where the range not yet handed to the disk begins. Example: with every
    // set to 8 MiB, the range is handed over once 8 MiB have gone through since that mark.
    if (m_writebackEvery != 0 && m_written - m_writebackFrom >= m_writebackEvery) {
        // Only starts the writing; a failure shows in the later sync.
        ::sync_file_range(m_fd, static_cast<off_t>(m_writebackFrom), static_cast<off_t>(m_written - m_writebackFrom),
                          SYNC_FILE_RANGE_WRITE);
        m_writebackFrom = m_written;
    }
}

void CFile::Close()
{
    if (m_fd < 0)
        return;
    try {
        // If the flush fails, the descriptor is still closed, and the error is passed on to the
        // caller.
        Flush();
    } catch (...) {
        Abort();
        throw;
    }
    const int fd = m_fd;
    // The field is cleared before close, so a throw from close leaves the object closed and the
    // destructor does not close the descriptor again.
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        Throw(errno);
}

void CFile::Abort()
{
    m_pending.clear();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

unsigned long long CFile::GetLength() const
{
    struct stat status {};
    // A closed file, or one whose status cannot be read, gives 0, the same as an empty file. The
    // size comes from the descriptor, so pending bytes are not counted.
    if (m_fd < 0 || ::fstat(m_fd, &status) != 0)
        return 0;
    return static_cast<unsigned long long>(status.st_size);
}

void CFile::Throw(int error) const
{
    throw CFileException(CFileException::CauseFromErrno(error), error, m_path);
}
