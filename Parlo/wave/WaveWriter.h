#pragma once
// Writes the built-in engine's output: a RIFF wave file, PCM, one channel,
// 22050 Hz, 16 bits. Each writer holds its own file, so writers on different
// threads never meet.

#include <cstddef>
#include <cstdint>
#include <sys/uio.h>

namespace parlo {

inline constexpr std::size_t WaveHeaderSize = 44;
// The most sample data a RIFF header can state: its RIFF size is 32 bits.
inline constexpr std::uint64_t MostWaveDataBytes = 0xFFFFFFFFull - 36;

// True when a file, folder or link exists at the path.
bool PathExists(const char* path);

class WaveFileWriter {
public:
    WaveFileWriter() = default;
    ~WaveFileWriter();
    WaveFileWriter(const WaveFileWriter&) = delete;
    WaveFileWriter& operator=(const WaveFileWriter&) = delete;

    // Replaces what is at the path, by the platform's rule for output files, by
    // a new wave file holding the header with "XXXX" in both size fields. False
    // when the rule refuses (a folder, a read-only file, a device) or the file
    // cannot be created.
    bool OpenWaveFile(const char* path);

    // Appends sample bytes to the open file.
    void WriteWaveData(const void* bytes, std::size_t length);

    // Appends bytes that stay valid for the life of the process (resource memory):
    // they are gathered and written in large batches, without being copied.
    void AppendLastingWaveData(const void* bytes, std::size_t length);

    // Writes the final sizes into the header and closes the file. False when any
    // write since the file was opened, or the close itself, failed, or when the
    // data grew past what the header can state.
    bool CloseWaveFile();

    // Bytes of sample data appended to the open file.
    std::uint64_t WaveDataBytes() const { return dataBytes_ + pendingBytes_; }

private:
    void FlushPending();
    bool Fits(std::size_t length);
    bool WriteAll(const void* bytes, std::size_t length, std::size_t* written);
    bool PatchSize(long offset, std::uint32_t value);

    static constexpr int MaxPending = 256;

    int file_ = -1;
    std::uint64_t dataBytes_ = 0;  // bytes that reached the file
    bool writeFailed_ = false;
    // Lasting data waiting to be written with one writev: a sentence of short
    // samples costs a few system calls instead of one per phoneme.
    iovec pending_[MaxPending];
    int pendingCount_ = 0;
    std::size_t pendingBytes_ = 0;
};

}  // namespace parlo
