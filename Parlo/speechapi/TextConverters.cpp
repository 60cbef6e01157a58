/*
 * Converts between the system code page and UTF-16 by sizing a buffer for the worst case, letting
 * the platform conversion fill it, then trimming to its reported count minus the terminator; a
 * failed conversion yields an empty string.
 */
#include "Parlo/speechapi/TextConverters.h"

#include <cstring>

namespace parlo {

std::u16string AnsiToWide(const char* text)
{
    const std::size_t units = std::strlen(text) + 1;  // a byte never becomes more than one unit
    std::u16string wide(units, u'\0');
    const int made = platform::speech::MultiByteToWideChar(platform::speech::CP_ACP, 0, text, -1, wide.data(),
                                                           static_cast<int>(units));
    // "abc" reports 4 units, so the result keeps 3.
    wide.resize(made > 0 ? static_cast<std::size_t>(made) - 1 : 0);
    return wide;
}

std::string WideToAnsi(const platform::speech::WCHAR* text)
{
    const std::size_t bytes = 6 * platform::speech::WideLength(text) + 1;
    std::string narrow(bytes, '\0');
    const int made = platform::speech::WideCharToMultiByte(platform::speech::CP_ACP, 0, text, -1, narrow.data(),
                                                           static_cast<int>(bytes), nullptr, nullptr);
    narrow.resize(made > 0 ? static_cast<std::size_t>(made) - 1 : 0);
    return narrow;
}

}  // namespace parlo
