/*
 * TranslateText starts the reader on the text, and ScanText dispatches on the current character
 * until the terminating zero. Every branch consumes at least one character, so the loop always
 * moves on. Digits go to numbers, letters and apostrophes to words, punctuation to its pause rule,
 * and "$" followed by a digit to money. Any other character is spelled, unless it is white space,
 * which is skipped.
 */
#include "Parlo/translator/Translator.h"

#include "Parlo/tables/LetterRules.h"
#include "Parlo/translator/CharacterClasses.h"
#include "Parlo/translator/LetterRuleMatcher.h"
#include "Parlo/translator/NumberSpeech.h"
#include "Parlo/translator/PhonemePlayer.h"
#include "Parlo/translator/WordReader.h"

namespace parlo {

namespace {

// A run of pause characters gives the one pause of its first character.
void ReadPunctuation(Translation& t)
{
    // The mark followed by a blank lets rule list 0 test right context. At position 0 the left
    // context reads 0.
    const char text[3] = {static_cast<char>(t.reader.Current()), ' ', 0};
    ApplyFirstRule(t, text, 0, LetterRules[0]);
    t.reader.Advance();
    while (IsPunctuation(t.reader.Current()))
        t.reader.Advance();
}

void ReadOtherChar(Translation& t)
{
    // White space is consumed with no sound.
    if (!IsWhiteSpace(t.reader.Current()))
        SpellCharacter(t, t.reader.Current());
    t.reader.Advance();
}

void ScanText(Translation& t)
{
    while (t.reader.Current() != 0) {
        const unsigned char c = t.reader.Current();
        if (IsDigit(c))
            ReadNumber(t);
        else if (IsLetter(c) || c == '\'')
            ReadWord(t);
        else if (IsPunctuation(c))
            ReadPunctuation(t);
        else if (c == '$' && IsDigit(t.reader.Next()))
            ReadMoney(t);
        else
            ReadOtherChar(t);
    }
}

}  // namespace

void TranslateText(const char* text, PhonemeCallback callback, void* context)
{
    Translation t(callback, context);
    t.reader.Start(text);
    ScanText(t);
}

}  // namespace parlo
