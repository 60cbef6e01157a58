// Globally unique identifiers.
#pragma once

#include <cstdint>

namespace platform::os {

// A GUID in its usual four fields; the text form prints them in this order.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::uint8_t data4[8] = {};
};

// A new random GUID in the version-4 layout (122 random bits from the
// kernel's generator, version nibble 4, variant bits 10). When the kernel
// gives no random bytes the result is the nil GUID, all bits zero.
Guid CreateRandomGuid();

}  // namespace platform::os
