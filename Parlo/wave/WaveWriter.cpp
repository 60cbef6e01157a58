#include "Parlo/wave/WaveWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace parlo {

namespace {

int outputFile = -1;
std::uint32_t dataBytes = 0; // bytes that reached the file
bool writeFailed = false;

// Lasting data waiting to be written with one writev: a sentence of short
// samples costs a few system calls instead of one per phoneme.
constexpr int MaxPending = 256;
constexpr std::size_t FlushBytes = 256 * 1024;
iovec pending[MaxPending];
int pendingCount = 0;
std::size_t pendingBytes = 0;

void FlushPending()
{
    int first = 0;
    while (first < pendingCount && !writeFailed) {
        const ssize_t n = ::writev(outputFile, pending + first, pendingCount - first);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            writeFailed = true;
            break;
        }
        dataBytes += static_cast<std::uint32_t>(n);
        // Step over what was written; a partly written entry keeps its rest.
        std::size_t left = static_cast<std::size_t>(n);
        while (first < pendingCount && left >= pending[first].iov_len)
            left -= pending[first++].iov_len;
        if (left > 0) {
            pending[first].iov_base = static_cast<char*>(pending[first].iov_base) + left;
            pending[first].iov_len -= left;
        }
    }
    pendingCount = 0;
    pendingBytes = 0;
}

// Writes all bytes at the current end of the file; false on any failure
// (disk full, file size limit, I/O error).
bool WriteAll(const void* bytes, std::size_t length, std::size_t* written)
{
    const char* p = static_cast<const char*>(bytes);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(outputFile, p + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (written)
        *written = done;
    return done == length;
}

void PutLittleEndian(unsigned char* at, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

bool PatchSize(off_t offset, std::uint32_t value)
{
    unsigned char bytes[4];
    PutLittleEndian(bytes, value, 4);
    return ::pwrite(outputFile, bytes, sizeof bytes, offset) == static_cast<ssize_t>(sizeof bytes);
}

// Only a writable file or a link is deleted. A folder, a file marked read-only
// (no owner write permission) and a device, pipe or socket are refused: a path
// such as /dev/null must never be removed because a caller named it.
bool DeleteExisting(const char* path)
{
    struct stat info;
    if (::lstat(path, &info) != 0)
        return errno == ENOENT;
    const bool writableFile = S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) != 0;
    if (!writableFile && !S_ISLNK(info.st_mode))
        return false;
    return ::unlink(path) == 0;
}

void BuildHeader(unsigned char (&header)[WaveHeaderSize])
{
    std::memcpy(header + 0, "RIFF", 4);
    std::memcpy(header + 4, "XXXX", 4);
    std::memcpy(header + 8, "WAVE", 4);
    std::memcpy(header + 12, "fmt ", 4);
    PutLittleEndian(header + 16, 16, 4);    // size of the format block
    PutLittleEndian(header + 20, 1, 2);     // PCM
    PutLittleEndian(header + 22, 1, 2);     // one channel
    PutLittleEndian(header + 24, 22050, 4); // samples per second
    PutLittleEndian(header + 28, 44100, 4); // bytes per second
    PutLittleEndian(header + 32, 2, 2);     // bytes per sample frame
    PutLittleEndian(header + 34, 16, 2);    // bits per sample
    std::memcpy(header + 36, "data", 4);
    std::memcpy(header + 40, "XXXX", 4);
}

} // namespace

bool PathExists(const char* path)
{
    struct stat info;
    return path && ::lstat(path, &info) == 0;
}

bool OpenWaveFile(const char* path)
{
    if (!path || !*path)
        return false;
    if (outputFile >= 0) { // an earlier file was never closed
        FlushPending();
        ::close(outputFile);
        outputFile = -1;
    }
    if (PathExists(path) && !DeleteExisting(path))
        return false;
    // O_EXCL with O_NOFOLLOW: never write through a link planted after the delete.
    outputFile = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (outputFile < 0)
        return false;
    dataBytes = 0;
    writeFailed = false;
    unsigned char header[WaveHeaderSize];
    BuildHeader(header);
    if (!WriteAll(header, sizeof header, nullptr))
        writeFailed = true;
    return true;
}

void WriteWaveData(const void* bytes, std::size_t length)
{
    if (outputFile < 0 || length == 0)
        return;
    FlushPending(); // keep the order of the appended data
    if (writeFailed)
        return;
    std::size_t written = 0;
    if (!WriteAll(bytes, length, &written))
        writeFailed = true;
    // Count what reached the file, so the header never claims more than it holds.
    dataBytes += static_cast<std::uint32_t>(written);
}

void AppendLastingWaveData(const void* bytes, std::size_t length)
{
    if (outputFile < 0 || length == 0)
        return;
    pending[pendingCount++] = {const_cast<void*>(bytes), length};
    pendingBytes += length;
    if (pendingCount == MaxPending || pendingBytes >= FlushBytes)
        FlushPending();
}

bool CloseWaveFile()
{
    if (outputFile < 0)
        return false;
    FlushPending();
    bool ok = !writeFailed;
    ok = PatchSize(4, dataBytes + 36) && ok;
    ok = PatchSize(40, dataBytes) && ok;
    ok = ::close(outputFile) == 0 && ok;
    outputFile = -1;
    return ok;
}

std::uint32_t WaveDataBytes() { return dataBytes + static_cast<std::uint32_t>(pendingBytes); }

} // namespace parlo
