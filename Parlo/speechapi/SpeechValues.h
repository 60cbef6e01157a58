// How the percentages of the exports (0 .. 100, 50 = the middle) become engine
// values: in double precision, truncated toward zero, never clamped.
#pragma once
#include <cstdint>

namespace parlo {

// Truncate toward zero; a value outside the target range (or not a number) gives
// the lowest value of that range, as the processor's own conversion does.
std::int64_t TruncateTowardZero(double value);
std::int32_t TruncateToInt32(double value);

// Speech API 5: rate and pitch as -10 .. 10, volume as the low 16 bits of the value.
std::int32_t Sapi5RateValue(double rate);
std::int32_t Sapi5PitchValue(double pitch);
std::uint16_t Sapi5VolumeValue(double volume);

// Speech API 4: a percentage of the engine's own range [low, high].
std::uint32_t Sapi4ScaledDword(std::uint32_t low, std::uint32_t high, double percentage);
std::uint16_t Sapi4ScaledWord(std::uint16_t low, std::uint16_t high, double percentage);

}  // namespace parlo
