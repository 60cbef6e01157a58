#include "core/Locale.h"

#include <clocale>
#include <langinfo.h>

bool UserLocaleIsMetric()
{
#ifdef _NL_MEASUREMENT_MEASUREMENT
    // Read LC_MEASUREMENT from the environment without changing the process locale.
    locale_t userLocale = newlocale(LC_MEASUREMENT_MASK, "", static_cast<locale_t>(0));
    if (userLocale == static_cast<locale_t>(0))
        return true;
    const char* value = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, userLocale);
    const bool metric = !(value && value[0] == 2);
    freelocale(userLocale);
    return metric;
#else
    return true;
#endif
}
