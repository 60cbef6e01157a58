/*
 * Checks how a percentage turns into SAPI 5 rate, pitch and volume values and into SAPI 4 values
 * scaled between an engine's low and high. Each test holds a table of inputs and expected outputs
 * and runs every row through the functions of SpeechValues.h. The tables pin the edge cases:
 * truncation of fractions, percentages outside 0 to 100, values too large for an integer, and a
 * high below the low.
 */
#include "Parlo/speechapi/SpeechValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace parlo::test {

namespace {

// The rows agree with (percent − 50) / 5 truncated toward zero. For example, 46 gives −0.8 and so
// 0, 45 gives −1, 1 gives −9.8 and so −9, and 100 gives 10.
TEST(Sapi5Values, RateAndPitchFollowTheTableOfWholePercentages)
{
    // Each value covers five percentages; 0 covers 46 to 54; the ends take one each.
    const struct {
        // from and to are both inclusive, so a row with from equal to to tests a single
        // percentage.
        int from, to, value;
    } rows[] = {{0, 0, -10},  {1, 5, -9},   {6, 10, -8},  {11, 15, -7}, {16, 20, -6}, {21, 25, -5}, {26, 30, -4},
                {31, 35, -3}, {36, 40, -2}, {41, 45, -1}, {46, 54, 0},  {55, 59, 1},  {60, 64, 2},  {65, 69, 3},
                {70, 74, 4},  {75, 79, 5},  {80, 84, 6},  {85, 89, 7},  {90, 94, 8},  {95, 99, 9},  {100, 100, 10}};
    for (const auto& row : rows) {
        for (int percent = row.from; percent <= row.to; ++percent) {
            EXPECT_EQ(Sapi5RateValue(percent), row.value) << percent;
            // Rate and pitch are expected to map every percentage identically.
            EXPECT_EQ(Sapi5PitchValue(percent), row.value) << percent;
        }
    }
}

// Percentages are not clamped to 0 to 100. −5 gives −55 / 5 = −11 and 150 gives 20. 45.9 gives
// −0.82, which truncates to 0 and not to −1.
TEST(Sapi5Values, FractionsTruncateTowardZero)
{
    const struct {
        double percent;
        int value;
    } cases[] = {{45, -1}, {45.9, 0}, {45.1, 0}, {40.9, -1}, {46, 0},   {54.9, 0},
                 {55, 1},  {-4, -10}, {-5, -11}, {150, 20},  {99.99, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(Sapi5RateValue(c.percent), c.value) << c.percent;
        EXPECT_EQ(Sapi5PitchValue(c.percent), c.value) << c.percent;
    }
}

// No clamp is applied before the 16 bits are taken. −1 truncates to −1 and keeps its low bits
// 0xFFFF, 65543 keeps 7, and 0.99 truncates to 0.
TEST(Sapi5Values, VolumeIsTheLow16BitsOfTheTruncatedValue)
{
    const struct {
        double percent;
        unsigned value;
    } cases[] = {{50, 50}, {0, 0}, {100, 100}, {100.9, 100}, {150, 150}, {-1, 0xFFFF}, {65536 + 7, 7}, {0.99, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Sapi5VolumeValue(c.percent), c.value) << c.percent;
}

// Rate gives INT32_MIN for values too large for an int32 and for NaN. Its low 16 bits are zero,
// which matches the volume of 0 expected here.
TEST(Sapi5Values, ValuesNoIntegerCanHoldGiveTheLowestOne)
{
    for (double v :
         {1e300, -1e300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(Sapi5RateValue(v), std::numeric_limits<std::int32_t>::min()) << v;
        EXPECT_EQ(Sapi5VolumeValue(v), 0) << v;
    }
}

// The results fit low + (high − low) × percent / 100, truncated. For 0..0xFFFFFFFF at 50 this is
// 2147483647.5, which truncates to 0x7FFFFFFF.
TEST(Sapi4Values, PercentagesScaleBetweenTheEngineLowAndHigh)
{
    const struct {
        std::uint32_t low, high;
        double percent;
        std::uint32_t value;
    } cases[] = {
        {50, 250, 0, 50},
        {50, 250, 100, 250},
        {50, 250, 50, 150},
        {0, 0xFFFFFFFFu, 50, 0x7FFFFFFFu},
        {0, 0xFFFFFFFFu, 75, 0xBFFFFFFFu},
        {0, 0xFFFFFFFFu, 100, 0xFFFFFFFFu},
        {100, 100, 37, 100},
        {50, 250, 150, 350},
        {50, 250, -10, 30},          // unclamped
        {250, 50, 50, 0x80000096u},  // a high below the low wraps modulo 2^32
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sapi4ScaledDword(c.low, c.high, c.percent), c.value)
            << c.low << ".." << c.high << " at " << c.percent;
}

// The span may be negative and the percentage unclamped. From 240 to 80 at 50% the span is −160,
// so the result is 240 − 80 = 160. From 0 to 100 at 1000% the result is 1000.
TEST(Sapi4Values, PitchScalesAsSigned16BitDifference)
{
    EXPECT_EQ(Sapi4ScaledWord(0, 0xFFFF, 50), 0x7FFF);
    EXPECT_EQ(Sapi4ScaledWord(0, 0xFFFF, 0), 0);
    EXPECT_EQ(Sapi4ScaledWord(0, 0xFFFF, 100), 0xFFFF);
    EXPECT_EQ(Sapi4ScaledWord(80, 240, 50), 160);
    EXPECT_EQ(Sapi4ScaledWord(240, 80, 50), 160);  // a negative span counts down from the low
    EXPECT_EQ(Sapi4ScaledWord(0, 100, 1000), 1000);
}

}  // namespace

}  // namespace parlo::test
