/*
 * Draws 500 random GUIDs and checks the version 4 nibble, the variant bits and that no value
 * repeats.
 */
#include "platform/os/Guid.h"

#include <set>
#include <tuple>

#include <gtest/gtest.h>

namespace platform::os::test {

namespace {

TEST(RandomGuid, HasTheVersion4LayoutAndNeverRepeats)
{
    std::set<std::tuple<std::uint32_t, std::uint16_t, std::uint16_t, std::uint64_t>> seen;
    for (int i = 0; i < 500; ++i) {
        platform::os::Guid g = platform::os::CreateRandomGuid();
        EXPECT_EQ(g.data3 >> 12, 4) << "version nibble";
        EXPECT_EQ(g.data4[0] & 0xC0, 0x80) << "variant bits";
        // The bytes of data4 are folded into one integer, first byte highest, so the whole GUID
        // fits in a tuple for the set.
        std::uint64_t tail = 0;
        for (std::uint8_t b : g.data4)
            tail = tail << 8 | b;
        EXPECT_TRUE(seen.emplace(g.data1, g.data2, g.data3, tail).second);
    }
}

}  // namespace

}  // namespace platform::os::test
