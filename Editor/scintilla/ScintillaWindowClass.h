// Registration of the "scintilla" window class: done once by the program at
// start-up before any editor view is made.
#pragma once

#include "platform/framework/core/WinTypes.h"

namespace editor::scintilla {

inline constexpr const char* kScintillaWindowClass = "scintilla";

// Registers the class; TRUE when it is registered afterwards.
BOOL RegisterScintillaWindowClass();
BOOL UnregisterScintillaWindowClass();

}  // namespace editor::scintilla
