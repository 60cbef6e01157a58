#pragma once

namespace parlo {

// Word characters a buffer holds; a longer word is translated in pieces.
inline constexpr int WordBufferCapacity = 1022;

// Reads a run of letters and apostrophes from the current character on and speaks it.
void ReadWord();

} // namespace parlo
