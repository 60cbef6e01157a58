// POSITION: the cursor of the class library's list walks (first position,
// then next, until it becomes null).
#pragma once

#include <cstddef>
#include <cstdint>

using POSITION = const void*;

namespace platform::docview {

inline POSITION PositionFromIndex(std::size_t index)
{
    return reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(index + 1));
}
inline std::size_t IndexFromPosition(POSITION position)
{
    return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(position)) - 1;
}

}  // namespace platform::docview
