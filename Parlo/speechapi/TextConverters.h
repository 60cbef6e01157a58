// Conversions between the system code page and UTF-16 for the Speech API 5 path.
// Each converter keeps its result in a buffer of its own that the next call of the
// same converter frees: a result is valid until then. Calls must not overlap.
#pragma once
#include "platform/speech/com/CodePage.h"

namespace parlo {

const speech::WCHAR* AnsiToWide(const char* text);
const char* WideToAnsi(const speech::WCHAR* text);

}  // namespace parlo
