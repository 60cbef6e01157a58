/*
 * Turns a time into local broken-down time and writes it with strftime_l under a locale object
 * built from the environment's LC_TIME, falling back to the C locale, so the process-wide locale
 * is never changed.
 */
#include "platform/framework/print/LocalDateTime.h"

#include <clocale>
#include <locale.h>

namespace platform::print {

std::string FormatLocalDateTime(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    // The user's LC_TIME from the environment, without touching the
    // process's own locale.
    locale_t userLocale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (userLocale == static_cast<locale_t>(0))
        userLocale = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
    char buffer[256];
    // If the "%c" text does not fit the 256 bytes, strftime_l returns 0 and the result is an empty
    // string.
    const std::size_t length = strftime_l(buffer, sizeof buffer, "%c", &local, userLocale);
    freelocale(userLocale);
    return std::string(buffer, length);
}

std::string CurrentLocalDateTime()
{
    return FormatLocalDateTime(std::time(nullptr));
}

}  // namespace platform::print
