// Reads back what a test needs of a RIFF wave file: its header fields, whether the
// sizes agree with the file, and its samples.
#pragma once
#include <cstdint>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform::speech::test {

struct WaveInfo {
    bool valid = false;  // RIFF/WAVE/fmt/data in place and the sizes match the file length
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
    std::vector<std::int16_t> samples;

    double Seconds() const
    {
        return sampleRate == 0 || channels == 0 ? 0.0 : static_cast<double>(samples.size()) / channels / sampleRate;
    }
    // Root mean square of the samples, as a measure of loudness.
    double Loudness() const
    {
        if (samples.empty())
            return 0;
        double sum = 0;
        for (auto s : samples)
            sum += static_cast<double>(s) * s;
        return std::sqrt(sum / static_cast<double>(samples.size()));
    }
};

inline std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    std::vector<unsigned char> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

inline WaveInfo ReadWave(const std::string& path)
{
    WaveInfo info;
    const auto bytes = ReadBytes(path);
    if (bytes.size() < 44)
        return info;
    auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8); };
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(u16(at) | static_cast<std::uint32_t>(u16(at + 2)) << 16);
    };
    auto tag = [&](std::size_t at, const char* t) { return std::memcmp(&bytes[at], t, 4) == 0; };
    info.formatTag = u16(20);
    info.channels = u16(22);
    info.sampleRate = u32(24);
    info.bitsPerSample = u16(34);
    info.dataBytes = u32(40);
    info.valid = tag(0, "RIFF") && tag(8, "WAVE") && tag(12, "fmt ") && u32(16) == 16 && tag(36, "data") &&
                 u32(4) == 36 + info.dataBytes && bytes.size() == 44 + static_cast<std::size_t>(info.dataBytes);
    if (info.valid && info.bitsPerSample == 16 && info.dataBytes >= 2) {
        info.samples.resize(info.dataBytes / 2);
        std::memcpy(info.samples.data(), &bytes[44], info.samples.size() * 2);
    }
    return info;
}

}  // namespace platform::speech::test

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace platform::speech::test {

// A file name in the temporary folder that no other test (or test process) uses.
inline std::string UniqueTempPath(const std::string& suffix)
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::to_string(::getpid()) + "_" + (test ? std::string(test->name()) : "x") + "_" + suffix;
    for (auto& c : name)
        if (c == '/')
            c = '_';
    return (std::filesystem::temp_directory_path() / name).string();
}

}  // namespace platform::speech::test
