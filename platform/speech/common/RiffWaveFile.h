// A RIFF wave file being written: header first, data appended, sizes kept
// right after every Flush so a reader sees a valid file at any point.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/speech/common/WaveFormat.h"

namespace speech {

class RiffWaveFile {
 public:
  RiffWaveFile() = default;
  ~RiffWaveFile();
  RiffWaveFile(const RiffWaveFile&) = delete;
  RiffWaveFile& operator=(const RiffWaveFile&) = delete;

  // Creates or empties the file and writes the header; false when it cannot be created.
  bool Create(const std::string& path, const WaveFormat& format);
  bool Append(const void* data, std::size_t bytes);
  // Writes the current sizes into the header and pushes everything to the file.
  bool Flush();
  bool Close();

  bool IsOpen() const { return file_ != nullptr; }
  const WaveFormat& Format() const { return format_; }
  std::uint32_t DataBytes() const { return dataBytes_; }

 private:
  std::FILE* file_ = nullptr;
  WaveFormat format_{};
  std::uint32_t dataBytes_ = 0;
};

}  // namespace speech
