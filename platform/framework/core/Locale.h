// The user's measurement system, from LC_MEASUREMENT (LC_ALL, LANG).
#pragma once

namespace platform::core {

// True when the user's locale measures in the metric system; false for US
// customary units, and false too when the locale cannot be read (as the
// design's locale query that fails).
bool UserLocaleIsMetric();

}  // namespace platform::core
