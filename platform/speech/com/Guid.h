// 128-bit class and interface identifiers.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace platform::speech {

// Fields follow the COM layout: one 32-bit part, two 16-bit parts, then eight bytes.
struct GUID {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;

    // Compares all four fields member by member.
    friend bool operator==(const GUID&, const GUID&) = default;
};

using IID = GUID;
using CLSID = GUID;

inline constexpr GUID GUID_NULL{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", lowercase.
std::string GuidToString(const GUID& guid);

}  // namespace platform::speech
