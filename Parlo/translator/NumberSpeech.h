#pragma once

#include <cstdint>

#include "Parlo/translator/Translation.h"

namespace parlo {

// Reads a run of digits from the current character on: a cardinal, an ordinal
// with its English suffix, or a decimal; letters run into it are spelled.
void ReadNumber(Translation& t);

// Reads a dollar amount; the current character is "$", followed by a digit.
void ReadMoney(Translation& t);

// Play the English words of a 32-bit signed value.
void CardinalToPhonemes(Translation& t, std::int32_t value);
void OrdinalToPhonemes(Translation& t, std::int32_t value);

}  // namespace parlo
