#include "Parlo/translator/PhonemePlayer.h"

#include "Parlo/tables/CharacterNames.h"
#include "Parlo/tables/PhonemeWaveTable.h"

#include <cstring>

namespace parlo {

namespace {

bool IsUpperLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

int FindSample(const char* code)
{
    for (const PhonemeWave* entry = PhonemeWaveTable; entry->code[0] != 0; ++entry)
        if (std::strcmp(entry->code, code) == 0)
            return entry->sample;
    return -1;
}

}  // namespace

void PlayPhonemeString(Translation& t, const char* phonemes)
{
    if (!phonemes)
        return;
    const char* p = phonemes;
    while (*p != 0) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        char code[3] = {p[0], 0, 0};
        // An upper-case letter starts a two-character code, unless the string ends there.
        if (IsUpperLetter(p[0]) && p[1] != 0)
            code[1] = p[1];
        p += std::strlen(code);
        const int sample = FindSample(code);
        if (sample >= 0)
            t.Play(code, sample);
    }
}

void SpellCharacter(Translation& t, unsigned char c)
{
    PlayPhonemeString(t, CharacterNames[c & 0x7F]);
    PlayPhonemeString(t, "P4 ");
}

void SpellLetters(Translation& t, const char* buffer)
{
    // buffer[0] is the leading blank; the word ends at the trailing blank.
    const std::size_t length = std::strlen(buffer);
    for (std::size_t i = 1; i + 1 < length; ++i)
        SpellCharacter(t, static_cast<unsigned char>(buffer[i]));
}

}  // namespace parlo
