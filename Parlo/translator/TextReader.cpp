#include "Parlo/translator/TextReader.h"

namespace parlo {

unsigned char TextReader::Take()
{
    if (!position_ || *position_ == 0)
        return 0;  // never read past the terminating zero
    return *position_++;
}

void TextReader::Start(const char* text)
{
    position_ = reinterpret_cast<const unsigned char*>(text);
    for (unsigned char& slot : window_)
        slot = Take();
}

void TextReader::Advance()
{
    for (int i = 0; i + 1 < WindowSize; ++i)
        window_[i] = window_[i + 1];
    // Once a zero has entered the window the text is exhausted.
    window_[WindowSize - 1] = window_[WindowSize - 2] == 0 ? 0 : Take();
}

}  // namespace parlo
