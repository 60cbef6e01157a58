#include "Parlo/translator/WordReader.h"

#include "Parlo/translator/CharacterClasses.h"
#include "Parlo/translator/LetterRuleMatcher.h"
#include "Parlo/translator/PhonemePlayer.h"

namespace parlo {

namespace {

bool IsWordCharacter(unsigned char c)
{
    return IsLetter(c) || c == '\'';
}

// A word followed by "." may be a title; the known ones swallow the full stop.
void ExpandTitle(Translation& t)
{
    const char* expansion = nullptr;
    if (t.word.Is(" DR "))
        expansion = " DOCTOR ";
    else if (t.word.Is(" MR "))
        expansion = " MISTER ";
    else if (t.word.Is(" MRS "))
        expansion = " MISSUS ";

    if (expansion) {
        WordToPhonemes(t, expansion);
        t.reader.Advance();
    } else if (t.word.Is(" PHD ")) {
        SpellLetters(t, " PHD ");
        t.reader.Advance();
    } else {
        WordToPhonemes(t, t.word.Close());
    }
}

}  // namespace

void ReadWord(Translation& t)
{
    t.word.Start();
    t.word.Append(static_cast<char>(ToUpper(t.reader.Current())));
    t.reader.Advance();
    while (IsWordCharacter(t.reader.Current())) {
        t.word.Append(static_cast<char>(ToUpper(t.reader.Current())));
        t.reader.Advance();
        if (t.word.IsFull()) {
            WordToPhonemes(t, t.word.Close());
            t.word.Start();  // the word goes on in a fresh buffer
        }
    }
    const char* buffer = t.word.Close();

    if (IsDigit(t.reader.Current())) {
        SpellLetters(t, buffer);  // a word run into digits is spelled
        return;
    }
    if (t.word.Length() == 1)
        SpellCharacter(t, static_cast<unsigned char>(buffer[1]));
    else if (t.reader.Current() == '.')
        ExpandTitle(t);
    else
        WordToPhonemes(t, buffer);

    // A hyphen between two words gives no pause.
    if (t.reader.Current() == '-' && IsLetter(t.reader.Next()))
        t.reader.Advance();
}

}  // namespace parlo
