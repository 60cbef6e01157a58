/*
 * Converts margins between the views' units, whole millimetres and device units; the integer paths
 * go through MulDiv, which multiplies in 64 bits so n x m cannot overflow.
 */
#include "platform/framework/print/MarginUnits.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

int MulDiv(int n, int m, int d)
{
    if (d == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(n) * m;
    const std::int64_t half = std::llabs(d) / 2;
    const bool negative = (product < 0) != (d < 0);
    // Adds half the divisor to the magnitude before truncating, then puts the sign back: MulDiv(5,
    // 1, 2) gives 3 and MulDiv(-5, 1, 2) gives -3.
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(d);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

namespace platform::print {

int MarginToMillimetres(int margin, bool metric)
{
    return metric ? MulDiv(margin, 1, 100) : static_cast<int>(std::lround(margin * 25.4 / 1000.0));
}

int MillimetresToMargin(int millimetres, bool metric)
{
    return metric ? millimetres * 100 : static_cast<int>(std::lround(millimetres * 1000.0 / 25.4));
}

int MarginToDeviceUnits(int margin, int unitsPerInch, bool metric)
{
    return MulDiv(margin, unitsPerInch, metric ? 2540 : 1000);
}

}  // namespace platform::print
