// The wave-format record that streams describe themselves with (PCM only).
#pragma once
#include <cstdint>

namespace platform::speech {

inline constexpr std::uint16_t WAVE_FORMAT_PCM = 1;

struct WaveFormat {
    std::uint16_t formatTag;
    std::uint16_t channels;
    std::uint32_t samplesPerSec;
    std::uint32_t avgBytesPerSec;
    std::uint16_t blockAlign;
    std::uint16_t bitsPerSample;
    // Always 0 from PcmFormat; the RIFF header does not write it.
    std::uint16_t extraSize;
};

// Derives the block alignment and byte rate; 22050 Hz, 1 channel and 16 bits give an alignment of
// 2 and 44100 bytes per second.
constexpr WaveFormat PcmFormat(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits)
{
    const auto align = static_cast<std::uint16_t>(channels * bits / 8);
    return {WAVE_FORMAT_PCM, channels, rate, rate * align, align, bits, 0};
}

// Ignores avgBytesPerSec and extraSize, so records that differ only there count as the same.
inline bool SameFormat(const WaveFormat& a, const WaveFormat& b)
{
    return a.formatTag == b.formatTag && a.channels == b.channels && a.samplesPerSec == b.samplesPerSec &&
           a.bitsPerSample == b.bitsPerSample && a.blockAlign == b.blockAlign;
}

}  // namespace platform::speech
