// The program's icon (resource 128) as a PNG file for the desktop, which
// shows it for the program's desktop entry.
#pragma once

#include <string>

namespace editor::app {

// Writes the icon below `dataHome` (icons/hicolor/48x48/apps/) when the file
// is missing or differs; gives its path, or an empty text when it cannot.
std::string StoreProgramIcon(const std::string& dataHome);

}  // namespace editor::app
