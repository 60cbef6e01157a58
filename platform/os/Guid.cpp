/*
 * Makes a version-4 random GUID from 16 bytes of getrandom, packing them big-endian into the
 * fields and then forcing the version and variant bits.
 */
#include "platform/os/Guid.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>

namespace platform::os {
namespace {

bool FillRandom(std::uint8_t* bytes, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        // getrandom can return fewer bytes than asked for or be interrupted, so the loop goes on
        // from the offset reached.
        ssize_t n = getrandom(bytes + done, size - done, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Guid CreateRandomGuid()
{
    std::uint8_t bytes[16];
    if (!FillRandom(bytes, sizeof bytes))
        return Guid{};

    Guid guid;
    guid.data1 = static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
                 static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
    guid.data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
    // Keeps the low nibble and sets the version to 4. For example, bytes 0xAB and 0xCD give data3
    // 0x4BCD.
    guid.data3 = static_cast<std::uint16_t>(((bytes[6] & 0x0F) | 0x40) << 8 | bytes[7]);
    // Forces the top two bits to 10. For example, 0xFF becomes 0xBF.
    guid.data4[0] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    for (int i = 1; i < 8; ++i)
        guid.data4[i] = bytes[8 + i];
    return guid;
}

}  // namespace platform::os
