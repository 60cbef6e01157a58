// Conversions between the system code page and UTF-16 for the speech-API paths.
// Each call returns its own text, so calls on different threads never share one.
#pragma once
#include <string>

#include "platform/speech/com/CodePage.h"

namespace parlo {

std::u16string AnsiToWide(const char* text);
std::string WideToAnsi(const platform::speech::WCHAR* text);

}  // namespace parlo
