#pragma once
// Writes the built-in engine's output: a RIFF wave file, PCM, one channel,
// 22050 Hz, 16 bits. One file is open at a time (process-wide state).

#include <cstddef>
#include <cstdint>

namespace parlo {

inline constexpr std::size_t WaveHeaderSize = 44;

// True when a file, folder or link exists at the path.
bool PathExists(const char* path);

// Replaces whatever file is at the path by a new wave file holding the header
// with "XXXX" in both size fields. False when an existing item cannot be
// deleted (a folder, a read-only file) or the file cannot be created.
bool OpenWaveFile(const char* path);

// Appends sample bytes to the open file.
void WriteWaveData(const void* bytes, std::size_t length);

// Appends bytes that stay valid for the life of the process (resource memory):
// they are gathered and written in large batches, without being copied.
void AppendLastingWaveData(const void* bytes, std::size_t length);

// Writes the final sizes into the header and closes the file. False when any
// write since the file was opened, or the close itself, failed.
bool CloseWaveFile();

// Bytes of sample data appended to the open file.
std::uint32_t WaveDataBytes();

} // namespace parlo
