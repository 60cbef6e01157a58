#include "Parlo/wave/WaveWriter.h"

#include "platform/os/OutputFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace parlo {

namespace {

constexpr std::size_t FlushBytes = 256 * 1024;

void PutLittleEndian(unsigned char* at, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

void BuildHeader(unsigned char (&header)[WaveHeaderSize])
{
    std::memcpy(header + 0, "RIFF", 4);
    std::memcpy(header + 4, "XXXX", 4);
    std::memcpy(header + 8, "WAVE", 4);
    std::memcpy(header + 12, "fmt ", 4);
    PutLittleEndian(header + 16, 16, 4);     // size of the format block
    PutLittleEndian(header + 20, 1, 2);      // PCM
    PutLittleEndian(header + 22, 1, 2);      // one channel
    PutLittleEndian(header + 24, 22050, 4);  // samples per second
    PutLittleEndian(header + 28, 44100, 4);  // bytes per second
    PutLittleEndian(header + 32, 2, 2);      // bytes per sample frame
    PutLittleEndian(header + 34, 16, 2);     // bits per sample
    std::memcpy(header + 36, "data", 4);
    std::memcpy(header + 40, "XXXX", 4);
}

}  // namespace

bool PathExists(const char* path)
{
    struct stat info;
    return path && ::lstat(path, &info) == 0;
}

WaveFileWriter::~WaveFileWriter()
{
    if (file_ >= 0)
        ::close(file_);
}

void WaveFileWriter::FlushPending()
{
    int first = 0;
    while (first < pendingCount_ && !writeFailed_) {
        const ssize_t n = ::writev(file_, pending_ + first, pendingCount_ - first);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            writeFailed_ = true;
            break;
        }
        dataBytes_ += static_cast<std::uint64_t>(n);
        // Step over what was written; a partly written entry keeps its rest.
        std::size_t left = static_cast<std::size_t>(n);
        while (first < pendingCount_ && left >= pending_[first].iov_len)
            left -= pending_[first++].iov_len;
        if (left > 0) {
            pending_[first].iov_base = static_cast<char*>(pending_[first].iov_base) + left;
            pending_[first].iov_len -= left;
        }
    }
    pendingCount_ = 0;
    pendingBytes_ = 0;
}

// A wave its header cannot describe is a failure: nothing past the bound is written.
bool WaveFileWriter::Fits(std::size_t length)
{
    if (WaveDataBytes() + length > MostWaveDataBytes)
        writeFailed_ = true;
    return !writeFailed_;
}

// Writes all bytes at the current end of the file; false on any failure
// (disk full, file size limit, I/O error).
bool WaveFileWriter::WriteAll(const void* bytes, std::size_t length, std::size_t* written)
{
    const char* p = static_cast<const char*>(bytes);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(file_, p + done, length - done);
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

bool WaveFileWriter::PatchSize(long offset, std::uint32_t value)
{
    unsigned char bytes[4];
    PutLittleEndian(bytes, value, 4);
    return ::pwrite(file_, bytes, sizeof bytes, offset) == static_cast<ssize_t>(sizeof bytes);
}

bool WaveFileWriter::OpenWaveFile(const char* path)
{
    if (!path || !*path)
        return false;
    if (file_ >= 0) {  // an earlier file was never closed
        FlushPending();
        ::close(file_);
        file_ = -1;
    }
    file_ = platform::os::CreateOutputFile(path);
    if (file_ < 0)
        return false;
    dataBytes_ = 0;
    writeFailed_ = false;
    unsigned char header[WaveHeaderSize];
    BuildHeader(header);
    if (!WriteAll(header, sizeof header, nullptr))
        writeFailed_ = true;
    return true;
}

void WaveFileWriter::WriteWaveData(const void* bytes, std::size_t length)
{
    if (file_ < 0 || length == 0)
        return;
    FlushPending();  // keep the order of the appended data
    if (!Fits(length))
        return;
    std::size_t written = 0;
    if (!WriteAll(bytes, length, &written))
        writeFailed_ = true;
    // Count what reached the file, so the header never claims more than it holds.
    dataBytes_ += written;
}

void WaveFileWriter::AppendLastingWaveData(const void* bytes, std::size_t length)
{
    if (file_ < 0 || length == 0 || !Fits(length))
        return;
    pending_[pendingCount_++] = {const_cast<void*>(bytes), length};
    pendingBytes_ += length;
    if (pendingCount_ == MaxPending || pendingBytes_ >= FlushBytes)
        FlushPending();
}

bool WaveFileWriter::CloseWaveFile()
{
    if (file_ < 0)
        return false;
    FlushPending();
    bool ok = !writeFailed_;
    // Within the bound the sizes fit; past it the file fails anyway.
    const auto stated = static_cast<std::uint32_t>(dataBytes_ <= MostWaveDataBytes ? dataBytes_ : MostWaveDataBytes);
    ok = PatchSize(4, stated + 36) && ok;
    ok = PatchSize(40, stated) && ok;
    ok = ::close(file_) == 0 && ok;
    file_ = -1;
    return ok;
}

}  // namespace parlo
