/*
 * Formats a GUID as lowercase hex in the dashed 8-4-4-4-12 layout.
 */
#include "platform/speech/com/Guid.h"

#include <cstdio>

namespace platform::speech {

std::string GuidToString(const GUID& g)
{
    // The formatted text takes 36 characters plus the terminator.
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", g.data1, g.data2, g.data3,
                  g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5], g.data4[6], g.data4[7]);
    return text;
}

}  // namespace platform::speech
