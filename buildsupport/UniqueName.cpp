/*
 * Formats a random GUID as hyphenated lowercase hexadecimal text and hashes that text with MD5 to
 * make work file names.
 */
#include "buildsupport/UniqueName.h"

#include <cstdio>

#include "buildsupport/Md5.h"
#include "platform/os/Guid.h"

std::string CreateGuidString()
{
    platform::os::Guid g = platform::os::CreateRandomGuid();
    char text[40];
    // Each field is zero-padded to its width, giving groups of 8-4-4-4-12 digits, 36 characters
    // that fit the 40-byte buffer.
    std::snprintf(text, sizeof text, "%.08x-%.04x-%.04x-%.02x%.02x-%.02x%.02x%.02x%.02x%.02x%.02x",
                  static_cast<unsigned>(g.data1), static_cast<unsigned>(g.data2), static_cast<unsigned>(g.data3),
                  g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5], g.data4[6], g.data4[7]);
    return text;
}

std::string CreateUniqueName()
{
    return Md5Hex(CreateGuidString());
}
