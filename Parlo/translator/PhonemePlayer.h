#pragma once
// Plays phoneme strings and spelled characters through the translation's callback.
#include "Parlo/translator/Translation.h"

namespace parlo {

// Blanks only separate codes; a code missing from the phoneme table is skipped.
void PlayPhonemeString(Translation& t, const char* phonemes);

// The character's name (by its low seven bits), then a pause P4.
void SpellCharacter(Translation& t, unsigned char c);

// Spells every character between the leading and the trailing blank of a word buffer.
void SpellLetters(Translation& t, const char* buffer);

}  // namespace parlo
