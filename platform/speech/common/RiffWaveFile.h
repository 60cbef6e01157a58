// A RIFF wave file being written: header first, data appended, sizes kept
// right after every Flush so a reader sees a valid file at any point.
// Every write is checked; once one has failed, Append, Flush and Close all
// report failure, so a truncated file never passes for a finished one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/speech/common/WaveFormat.h"

namespace platform::speech {

class RiffWaveFile {
public:
    RiffWaveFile() = default;
    ~RiffWaveFile();
    RiffWaveFile(const RiffWaveFile&) = delete;
    RiffWaveFile& operator=(const RiffWaveFile&) = delete;

    // Makes a new file at the path by the platform's rule for output files and
    // writes the header; false when the rule refuses or the file cannot be made.
    bool Create(const std::string& path, const WaveFormat& format);
    // False when the write failed or the data would pass what a RIFF header can
    // state (4 GiB).
    bool Append(const void* data, std::size_t bytes);
    // Writes the current sizes into the header and pushes everything to the file.
    bool Flush();
    bool Close();

    bool IsOpen() const { return fd_ >= 0; }
    const WaveFormat& Format() const { return format_; }
    std::uint32_t DataBytes() const { return dataBytes_; }

private:
    bool WriteOut(const void* data, std::size_t bytes);
    bool WriteBuffered();

    int fd_ = -1;
    bool failed_ = false;
    WaveFormat format_{};
    std::uint32_t dataBytes_ = 0;
    std::vector<unsigned char> buffer_;
};

}  // namespace platform::speech
