#pragma once

#include <cstdint>

namespace parlo {

// Reads a run of digits from the current character on: a cardinal, an ordinal
// with its English suffix, or a decimal; letters run into it are spelled.
void ReadNumber();

// Reads a dollar amount; the current character is "$", followed by a digit.
void ReadMoney();

// Play the English words of a 32-bit signed value.
void CardinalToPhonemes(std::int32_t value);
void OrdinalToPhonemes(std::int32_t value);

} // namespace parlo
