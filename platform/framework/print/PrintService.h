#pragma once
// Whether printing can reach a print service. Without one, wx's GTK printing
// waits forever when asked to print, so the print commands ask first and
// report the missing service instead.

#include <string>

namespace platform::print {

bool PrintServiceAvailable();

// The message shown when a print command finds no print service.
std::string NoPrintServiceMessage();

}  // namespace platform::print
