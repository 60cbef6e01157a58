// UTF-16 helpers for the layer's own use.
#pragma once
#include <string>
#include <string_view>

#include "platform/speech/com/CodePage.h"

namespace platform::speech {

std::string ToUtf8(const WCHAR* text);
std::string ToUtf8(std::u16string_view text);
std::u16string ToWide(std::string_view text);
// A copy in task memory, as the interfaces hand texts out.
WCHAR* TaskMemCopy(std::u16string_view text);
bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace platform::speech
