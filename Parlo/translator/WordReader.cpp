#include "Parlo/translator/WordReader.h"

#include "Parlo/translator/CharacterClasses.h"
#include "Parlo/translator/LetterRuleMatcher.h"
#include "Parlo/translator/PhonemePlayer.h"
#include "Parlo/translator/TextReader.h"

#include <cstring>

namespace parlo {

namespace {

bool IsWordCharacter(unsigned char c) { return IsLetter(c) || c == '\''; }

// A blank, up to 1022 word characters, a blank and the terminating zero.
class WordBuffer {
public:
    void Start() { length_ = 0; }
    void Append(unsigned char c) { text_[1 + length_++] = static_cast<char>(ToUpper(c)); }
    bool IsFull() const { return length_ == WordBufferCapacity; }
    int Length() const { return length_; }
    const char* Close()
    {
        text_[0] = ' ';
        text_[1 + length_] = ' ';
        text_[2 + length_] = 0;
        return text_;
    }
    bool Is(const char* word) const { return std::strcmp(text_, word) == 0; }

private:
    char text_[WordBufferCapacity + 3] = {};
    int length_ = 0;
};

WordBuffer word;

// A word followed by "." may be a title; the known ones swallow the full stop.
void ExpandTitle()
{
    const char* expansion = nullptr;
    if (word.Is(" DR "))
        expansion = " DOCTOR ";
    else if (word.Is(" MR "))
        expansion = " MISTER ";
    else if (word.Is(" MRS "))
        expansion = " MISSUS ";

    if (expansion) {
        WordToPhonemes(expansion);
        AdvanceLookahead();
    } else if (word.Is(" PHD ")) {
        SpellLetters(" PHD ");
        AdvanceLookahead();
    } else {
        WordToPhonemes(word.Close());
    }
}

} // namespace

void ReadWord()
{
    word.Start();
    word.Append(CurrentChar());
    AdvanceLookahead();
    while (IsWordCharacter(CurrentChar())) {
        word.Append(CurrentChar());
        AdvanceLookahead();
        if (word.IsFull()) {
            WordToPhonemes(word.Close());
            word.Start(); // the word goes on in a fresh buffer
        }
    }
    const char* buffer = word.Close();

    if (IsDigit(CurrentChar())) {
        SpellLetters(buffer); // a word run into digits is spelled
        return;
    }
    if (word.Length() == 1)
        SpellCharacter(static_cast<unsigned char>(buffer[1]));
    else if (CurrentChar() == '.')
        ExpandTitle();
    else
        WordToPhonemes(buffer);

    // A hyphen between two words gives no pause.
    if (CurrentChar() == '-' && IsLetter(NextChar()))
        AdvanceLookahead();
}

} // namespace parlo
