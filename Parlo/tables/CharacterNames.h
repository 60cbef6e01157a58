#pragma once

namespace parlo {

inline constexpr int CharacterNameCount = 128;
// The spoken name of every 7-bit character, as a phoneme string.
extern const char* const CharacterNames[CharacterNameCount];

}  // namespace parlo
