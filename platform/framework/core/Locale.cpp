#include "platform/framework/core/Locale.h"

#include <clocale>
#include <langinfo.h>

namespace platform::core {

bool UserLocaleIsMetric()
{
#ifdef __GLIBC__  // the measurement item is glibc's (an enumerator, not a macro)
    // Read LC_MEASUREMENT from the environment without changing the process locale.
    locale_t userLocale = newlocale(LC_MEASUREMENT_MASK, "", static_cast<locale_t>(0));
    if (userLocale == static_cast<locale_t>(0))
        return false;
    // 1 is metric, 2 US customary.
    const char* value = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, userLocale);
    const bool metric = value && value[0] == 1;
    freelocale(userLocale);
    return metric;
#else
    return false;
#endif
}

}  // namespace platform::core
