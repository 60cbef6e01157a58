#include "Parlo/translator/TextReader.h"

namespace parlo {

namespace {

constexpr int WindowSize = 4;

const unsigned char* readPosition = nullptr; // next character to enter the window
unsigned char window[WindowSize];

unsigned char TakeNextCharacter()
{
    if (!readPosition || *readPosition == 0)
        return 0; // never read past the terminating zero
    return *readPosition++;
}

} // namespace

void StartReading(const char* text)
{
    readPosition = reinterpret_cast<const unsigned char*>(text);
    for (unsigned char& slot : window)
        slot = TakeNextCharacter();
}

void AdvanceLookahead()
{
    for (int i = 0; i + 1 < WindowSize; ++i)
        window[i] = window[i + 1];
    // Once a zero has entered the window the text is exhausted.
    window[WindowSize - 1] = window[WindowSize - 2] == 0 ? 0 : TakeNextCharacter();
}

unsigned char CurrentChar() { return window[0]; }
unsigned char NextChar() { return window[1]; }
unsigned char NextNextChar() { return window[2]; }

} // namespace parlo
