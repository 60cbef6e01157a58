/*
 * Writes a 44-byte PCM wave header, then appends data through a 64 KiB buffer. Flush rewrites the
 * header in place at offset 0 with the data size counted so far. All calls share the descriptor
 * and a sticky failed flag: WriteOut sets it on any failed write, and every later call then
 * refuses.
 */
#include "platform/speech/common/RiffWaveFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/os/OutputFile.h"

namespace platform::speech {

namespace {

constexpr std::size_t kHeaderBytes = 44;
constexpr std::size_t kBufferBytes = 64 * 1024;
// 36 is the header's size after the RIFF size field, so 36 plus the data size stays within 32
// bits.
constexpr std::uint64_t kMostDataBytes = 0xFFFFFFFFull - 36;  // the RIFF size must fit in 32 bits

// Writes little-endian, low byte first, as RIFF requires.
void Put16(unsigned char* at, std::uint32_t v)
{
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
}

void Put32(unsigned char* at, std::uint32_t v)
{
    Put16(at, v & 0xFFFF);
    Put16(at + 2, v >> 16);
}

std::array<unsigned char, kHeaderBytes> Header(const WaveFormat& f, std::uint32_t dataBytes)
{
    std::array<unsigned char, kHeaderBytes> h{};
    std::memcpy(&h[0], "RIFF", 4);
    Put32(&h[4], 36 + dataBytes);
    std::memcpy(&h[8], "WAVEfmt ", 8);
    Put32(&h[16], 16);
    Put16(&h[20], f.formatTag);
    Put16(&h[22], f.channels);
    Put32(&h[24], f.samplesPerSec);
    Put32(&h[28], f.avgBytesPerSec);
    Put16(&h[32], f.blockAlign);
    Put16(&h[34], f.bitsPerSample);
    std::memcpy(&h[36], "data", 4);
    Put32(&h[40], dataBytes);
    return h;
}

}  // namespace

RiffWaveFile::~RiffWaveFile()
{
    Close();
}

bool RiffWaveFile::Create(const std::string& path, const WaveFormat& format)
{
    // Closing first finishes any file that is still open, header included.
    Close();
    fd_ = platform::os::CreateOutputFile(path.c_str());
    if (fd_ < 0)
        return false;
    failed_ = false;
    format_ = format;
    dataBytes_ = 0;
    buffer_.clear();
    buffer_.reserve(kBufferBytes);
    const auto header = Header(format_, 0);
    if (!WriteOut(header.data(), header.size())) {
        Close();
        return false;
    }
    return true;
}

bool RiffWaveFile::WriteOut(const void* data, std::size_t bytes)
{
    const auto* p = static_cast<const unsigned char*>(data);
    while (bytes > 0 && !failed_) {
        const ssize_t n = ::write(fd_, p, bytes);
        // An interrupted write is retried; a zero-byte write counts as failure, so the loop cannot
        // spin.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed_ = true;
            break;
        }
        p += n;
        bytes -= static_cast<std::size_t>(n);
    }
    return !failed_;
}

bool RiffWaveFile::WriteBuffered()
{
    const bool ok = WriteOut(buffer_.data(), buffer_.size());
    buffer_.clear();
    return ok;
}

bool RiffWaveFile::Append(const void* data, std::size_t bytes)
{
    if (fd_ < 0 || failed_)
        return false;
    if (bytes == 0)
        return true;
    // Subtracting before comparing keeps the check from overflowing; with dataBytes_ at
    // kMostDataBytes - 10, an 11-byte append fails.
    if (bytes > kMostDataBytes - dataBytes_) {  // a header could not describe the file
        failed_ = true;
        return false;
    }
    // The buffer is written out first when the new bytes would overflow it, which keeps the data
    // in order.
    if (buffer_.size() + bytes > kBufferBytes && !WriteBuffered())
        return false;
    // A block of 64 KiB or more bypasses the buffer and goes straight to the file.
    if (bytes >= kBufferBytes) {
        if (!WriteOut(data, bytes))
            return false;
    } else {
        const auto* p = static_cast<const unsigned char*>(data);
        buffer_.insert(buffer_.end(), p, p + bytes);
    }
    dataBytes_ += static_cast<std::uint32_t>(bytes);
    return true;
}

bool RiffWaveFile::Flush()
{
    if (fd_ < 0 || failed_)
        return false;
    if (!WriteBuffered())
        return false;
    const auto header = Header(format_, dataBytes_);
    // pwrite leaves the file offset at the end, so later appends continue after the data.
    if (::pwrite(fd_, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()))
        failed_ = true;
    return !failed_;
}

bool RiffWaveFile::Close()
{
    if (fd_ < 0)
        return !failed_;
    const bool flushed = Flush();
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!closed)
        failed_ = true;
    return flushed && closed;
}

}  // namespace platform::speech
