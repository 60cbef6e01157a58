#include "platform/speech/common/RiffWaveFile.h"

#include <array>
#include <cstring>

namespace speech {

namespace {

constexpr long kHeaderBytes = 44;

void Put16(unsigned char* at, std::uint32_t v) {
  at[0] = static_cast<unsigned char>(v);
  at[1] = static_cast<unsigned char>(v >> 8);
}

void Put32(unsigned char* at, std::uint32_t v) {
  Put16(at, v & 0xFFFF);
  Put16(at + 2, v >> 16);
}

std::array<unsigned char, kHeaderBytes> Header(const WaveFormat& f, std::uint32_t dataBytes) {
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

RiffWaveFile::~RiffWaveFile() { Close(); }

bool RiffWaveFile::Create(const std::string& path, const WaveFormat& format) {
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) return false;
  format_ = format;
  dataBytes_ = 0;
  const auto header = Header(format_, 0);
  if (std::fwrite(header.data(), 1, header.size(), file_) != header.size()) {
    Close();
    return false;
  }
  return true;
}

bool RiffWaveFile::Append(const void* data, std::size_t bytes) {
  if (file_ == nullptr) return false;
  if (bytes == 0) return true;
  if (bytes > 0xFFFFFFFFu - 36 - dataBytes_) return false;  // a RIFF file cannot grow past 4 GiB
  if (std::fwrite(data, 1, bytes, file_) != bytes) return false;
  dataBytes_ += static_cast<std::uint32_t>(bytes);
  return true;
}

bool RiffWaveFile::Flush() {
  if (file_ == nullptr) return false;
  const auto header = Header(format_, dataBytes_);
  bool ok = std::fseek(file_, 0, SEEK_SET) == 0 && std::fwrite(header.data(), 1, header.size(), file_) == header.size();
  ok = std::fseek(file_, 0, SEEK_END) == 0 && ok;
  return std::fflush(file_) == 0 && ok;
}

bool RiffWaveFile::Close() {
  if (file_ == nullptr) return true;
  const bool flushed = Flush();
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return flushed && closed;
}

}  // namespace speech
