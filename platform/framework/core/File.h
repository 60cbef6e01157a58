// CFile: a binary file over a POSIX descriptor, and CFileException, which its
// failed operations throw, as the class library's file object does.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/framework/core/WinTypes.h"

class CFileException {
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        accessDenied,
        sharingViolation,
        diskFull,
        endOfFile,
        invalidFile,  // a pipe, socket, device or kernel-made file, not a regular file
        tooLarge,     // longer than the reader can hold: m_length and m_limit say how much
    };

    CFileException(Cause cause, int osError, std::string fileName)
        : m_cause(cause), m_osError(osError), m_fileName(std::move(fileName))
    {
    }
    static CFileException TooLarge(std::string fileName, unsigned long long length, unsigned long long limit);

    Cause m_cause;
    int m_osError;
    std::string m_fileName;
    unsigned long long m_length = 0;
    unsigned long long m_limit = 0;

    // A sentence for the user that names the file and the reason.
    std::string GetErrorMessage() const;
    static Cause CauseFromErrno(int error);
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        modeCreate = 0x1000,
        typeBinary = 0x8000,
    };

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE with error filled when the file cannot be opened. Only a regular
    // file opens (invalidFile otherwise), and opening never waits for
    // another program, as a pipe's would.
    BOOL Open(LPCTSTR path, UINT flags, CFileException* error = nullptr);
    // Takes over fd, a regular file open for writing, under the name path.
    void Attach(int fd, std::string path);
    // Reads up to count bytes (fewer only at the end of the file); 0 at the
    // end. A file opened only for reading is read in large parts, so that
    // small blocks do not cost a system call each. Throws on failure.
    UINT Read(void* buffer, UINT count);
    // Writes all count bytes (collected in a buffer of the object, so that
    // small blocks do not cost a system call each). Throws on failure.
    void Write(const void* buffer, UINT count);
    // Writes what the buffer holds. Throws on failure.
    void Flush();
    // For a file that will be synced to the disk: every `bytes` written are
    // handed to the disk at once, so the sync waits only for the last few.
    void StartWritebackEvery(unsigned long long bytes) { m_writebackEvery = bytes; }
    // Flushes and closes. Throws when the data cannot be committed.
    void Close();
    // Closes without writing what is still buffered.
    void Abort();

    std::string GetFilePath() const { return m_path; }
    bool IsOpen() const { return m_fd >= 0; }
    unsigned long long GetLength() const;

private:
    void Reset(std::string path, bool readsAhead);
    void Throw(int error) const;
    void WriteThrough(const char* bytes, std::size_t count);
    std::size_t ReadThrough(char* bytes, std::size_t count);

    int m_fd = -1;
    std::string m_path;
    std::string m_pending;
    bool m_readsAhead = false;
    std::vector<char> m_ahead;
    std::size_t m_aheadAt = 0;
    std::size_t m_aheadEnd = 0;
    unsigned long long m_written = 0;
    unsigned long long m_writebackFrom = 0;
    unsigned long long m_writebackEvery = 0;
};
