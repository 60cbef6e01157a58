#pragma once
// Plays phoneme strings and spelled characters through the translation's callback.

namespace parlo {

// Receives one phoneme code (zero-terminated, valid only during the call)
// and the number of its sample, once per code in speaking order.
using PhonemeCallback = void (*)(const char* code, int sample);

void SetPhonemeCallback(PhonemeCallback callback);

// Blanks only separate codes; a code missing from the phoneme table is skipped.
void PlayPhonemeString(const char* phonemes);

// The character's name (by its low seven bits), then a pause P4.
void SpellCharacter(unsigned char c);

// Spells every character between the leading and the trailing blank of a word buffer.
void SpellLetters(const char* buffer);

} // namespace parlo
