// The user's measurement system: metric unless the locale says US customary.
#pragma once

bool UserLocaleIsMetric();
