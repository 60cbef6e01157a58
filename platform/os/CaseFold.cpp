#include "platform/os/CaseFold.h"

#include <locale.h>
#include <wctype.h>

namespace platform::os {

char32_t FoldCase(char32_t character)
{
    // The C library's UTF-8 locale knows every letter's case; the process's
    // own locale may be plain "C", which knows only ASCII.
    static const locale_t unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (character > 0x10FFFF)
        return character;
    const auto wide = static_cast<wint_t>(character);
    return static_cast<char32_t>(unicode ? ::towlower_l(wide, unicode) : ::towlower(wide));
}

}  // namespace platform::os
