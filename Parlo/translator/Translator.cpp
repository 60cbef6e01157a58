#include "Parlo/translator/Translator.h"

#include "Parlo/tables/LetterRules.h"
#include "Parlo/translator/CharacterClasses.h"
#include "Parlo/translator/LetterRuleMatcher.h"
#include "Parlo/translator/NumberSpeech.h"
#include "Parlo/translator/TextReader.h"
#include "Parlo/translator/WordReader.h"

namespace parlo {

namespace {

// A run of pause characters gives the one pause of its first character.
void ReadPunctuation()
{
    const char text[3] = {static_cast<char>(CurrentChar()), ' ', 0};
    ApplyFirstRule(text, 0, LetterRules[0]);
    AdvanceLookahead();
    while (IsPunctuation(CurrentChar()))
        AdvanceLookahead();
}

void ReadOtherChar()
{
    if (!IsWhiteSpace(CurrentChar()))
        SpellCharacter(CurrentChar());
    AdvanceLookahead();
}

void ScanText()
{
    while (CurrentChar() != 0) {
        const unsigned char c = CurrentChar();
        if (IsDigit(c))
            ReadNumber();
        else if (IsLetter(c) || c == '\'')
            ReadWord();
        else if (IsPunctuation(c))
            ReadPunctuation();
        else if (c == '$' && IsDigit(NextChar()))
            ReadMoney();
        else
            ReadOtherChar();
    }
}

} // namespace

void TranslateText(const char* text, PhonemeCallback callback)
{
    SetPhonemeCallback(callback);
    StartReading(text);
    ScanText();
}

} // namespace parlo
