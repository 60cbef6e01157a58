#pragma once
// The current local date and time as the user's locale writes a date with a
// time (LC_TIME's "%c").

#include <ctime>
#include <string>

namespace platform::print {

std::string FormatLocalDateTime(std::time_t when);
std::string CurrentLocalDateTime();

}  // namespace platform::print
