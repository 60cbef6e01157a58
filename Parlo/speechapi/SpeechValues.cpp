/*
 * Turns the exports' double percentages into the integers each speech API takes, through two
 * truncating helpers that return the type's minimum for out-of-range or not-a-number input rather
 * than cast it, which C++ leaves undefined.
 */
#include "Parlo/speechapi/SpeechValues.h"

#include <cmath>
#include <limits>

namespace parlo {

// 3.9 gives 3, -3.9 gives -3, 1e19 gives the minimum; the negated test sends NaN, which fails both
// comparisons, to the minimum too.
std::int64_t TruncateTowardZero(double value)
{
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (!(value > -kLimit && value < kLimit))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::int32_t TruncateToInt32(double value)
{
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int32_t Sapi5RateValue(double rate)
{
    // 0 gives -10, 50 gives 0, 100 gives 10, and 150 gives 20, unclamped.
    return TruncateToInt32(rate * 0.2 - 10);
}

std::int32_t Sapi5PitchValue(double pitch)
{
    return TruncateToInt32(pitch * 0.2 - 10);
}

// The low 16 bits of the whole value: 150 stays 150, -1 becomes 0xFFFF.
std::uint16_t Sapi5VolumeValue(double volume)
{
    return static_cast<std::uint16_t>(TruncateToInt32(volume));
}

std::uint32_t Sapi4ScaledDword(std::uint32_t low, std::uint32_t high, double percentage)
{
    const std::uint32_t span = high - low;  // modulo 2^32
    return static_cast<std::uint32_t>(TruncateTowardZero(static_cast<double>(span) * percentage * 0.01 + low));
}

std::uint16_t Sapi4ScaledWord(std::uint16_t low, std::uint16_t high, double percentage)
{
    // A signed span lets an engine with low above high scale downward: low 300, high 100 at 50
    // percent gives 200.
    const int span = static_cast<int>(high) - static_cast<int>(low);  // signed
    return static_cast<std::uint16_t>(TruncateTowardZero(static_cast<double>(span) * percentage * 0.01 + low));
}

}  // namespace parlo
