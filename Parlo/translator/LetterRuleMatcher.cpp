#include "Parlo/translator/LetterRuleMatcher.h"

#include "Parlo/translator/CharacterClasses.h"
#include "Parlo/translator/PhonemePlayer.h"

#include <cstring>

namespace parlo {

namespace {

bool IsVoicedConsonant(unsigned char c)
{
    return c != 0 && std::strchr("BDGJLMNRVWZ", c) != nullptr;
}
bool IsFrontVowel(unsigned char c)
{
    return c == 'E' || c == 'I' || c == 'Y';
}
bool IsLiteralSymbol(unsigned char c)
{
    return IsLetter(c) || c == '\'' || c == ' ';
}

// Reading outside the buffer gives 0, which no pattern symbol accepts.
unsigned char At(const char* buffer, int index)
{
    return index < 0 ? 0 : static_cast<unsigned char>(buffer[index]);
}

// Matches the left context from its last symbol to its first, moving leftwards
// from the character just before the match.
bool MatchLeftContext(const char* buffer, int index, const char* pattern)
{
    for (int p = static_cast<int>(std::strlen(pattern)) - 1; p >= 0; --p) {
        const unsigned char symbol = static_cast<unsigned char>(pattern[p]);
        const unsigned char c = At(buffer, index);
        if (IsLiteralSymbol(symbol)) {
            if (c != symbol)
                return false;
            --index;
        } else if (symbol == '#') {
            if (!IsVowel(c))
                return false;
            while (IsVowel(At(buffer, index)))
                --index;
        } else if (symbol == ':') {
            while (IsConsonant(At(buffer, index)))
                --index;
        } else if (symbol == '^') {
            if (!IsConsonant(c))
                return false;
            --index;
        } else if (symbol == '.') {
            if (!IsVoicedConsonant(c))
                return false;
            --index;
        } else if (symbol == '+') {
            if (!IsFrontVowel(c))
                return false;
            --index;
        } else {
            return false;  // '%' and unknown symbols never match on the left
        }
    }
    return true;
}

// Length of the suffix that starts at the index ('%'), 0 when there is none.
int SuffixLength(const char* buffer, int index)
{
    const unsigned char c = At(buffer, index);
    if (c == 'E') {
        const unsigned char next = At(buffer, index + 1);
        if (next == 'R' || next == 'S' || next == 'D')
            return 2;
        if (next == 'L' && At(buffer, index + 2) == 'Y')
            return 3;
        return 1;
    }
    if (c == 'I' && At(buffer, index + 1) == 'N' && At(buffer, index + 2) == 'G')
        return 3;
    return 0;
}

// Matches the right context from its first symbol to its last, moving
// rightwards from the character just after the match. The buffer's zero
// accepts no symbol, so matching never runs past it.
bool MatchRightContext(const char* buffer, int index, const char* pattern)
{
    for (const char* p = pattern; *p != 0; ++p) {
        const unsigned char symbol = static_cast<unsigned char>(*p);
        const unsigned char c = At(buffer, index);
        if (IsLiteralSymbol(symbol)) {
            if (c != symbol)
                return false;
            ++index;
        } else if (symbol == '#') {
            if (!IsVowel(c))
                return false;
            while (IsVowel(At(buffer, index)))
                ++index;
        } else if (symbol == ':') {
            while (IsConsonant(At(buffer, index)))
                ++index;
        } else if (symbol == '^') {
            if (!IsConsonant(c))
                return false;
            ++index;
        } else if (symbol == '.') {
            if (!IsVoicedConsonant(c))
                return false;
            ++index;
        } else if (symbol == '+') {
            if (!IsFrontVowel(c))
                return false;
            ++index;
        } else if (symbol == '%') {
            const int length = SuffixLength(buffer, index);
            if (length == 0)
                return false;
            index += length;
        } else {
            return false;
        }
    }
    return true;
}

// Length of the match text when it equals the buffer from the position on, else -1.
int MatchText(const char* buffer, int position, const char* match)
{
    int length = 0;
    for (; match[length] != 0; ++length)
        if (buffer[position + length] != match[length])
            return -1;  // also stops at the buffer's zero, which no match text holds
    return length;
}

int RuleListIndex(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 1 : 0;
}

}  // namespace

int ApplyFirstRule(Translation& t, const char* buffer, int position, const LetterRule* rules)
{
    for (const LetterRule* rule = rules; rule->match != nullptr; ++rule) {
        const int length = MatchText(buffer, position, rule->match);
        if (length < 0)
            continue;
        if (!MatchLeftContext(buffer, position - 1, rule->left))
            continue;
        if (!MatchRightContext(buffer, position + length, rule->right))
            continue;
        PlayPhonemeString(t, rule->phonemes);
        return position + length;
    }
    return position + 1;
}

void WordToPhonemes(Translation& t, const char* buffer)
{
    int position = 1;
    while (buffer[position] != 0) {
        const unsigned char c = static_cast<unsigned char>(buffer[position]);
        position = ApplyFirstRule(t, buffer, position, LetterRules[RuleListIndex(c)]);
    }
}

}  // namespace parlo
