#pragma once
// The translator's single pass over its text: a window of four characters,
// the current one and the three after it; past the end the window holds 0.

namespace parlo {

void StartReading(const char* text);
void AdvanceLookahead();
unsigned char CurrentChar();
unsigned char NextChar();
unsigned char NextNextChar();

} // namespace parlo
