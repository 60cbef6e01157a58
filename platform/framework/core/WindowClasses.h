// Named window classes: CreateEx makes a window of a class by its name, as
// the design creates its component windows ("scintilla").
#pragma once

#include <functional>
#include <string>

#include <wx/gdicmn.h>

#include "platform/framework/core/WinTypes.h"

namespace platform::core {

using WindowFactory = std::function<wxWindow*(wxWindow* parent, int id, const wxRect& rect, DWORD style)>;

// Registers or replaces the factory of a class name; FALSE for an empty name.
BOOL RegisterWindowClass(const std::string& className, WindowFactory factory);
// Removes a class; FALSE when it was not registered.
BOOL UnregisterWindowClass(const std::string& className);
BOOL IsWindowClassRegistered(const std::string& className);
// Makes a window of the class, or null when the class is unknown or the
// factory fails.
wxWindow* CreateWindowOfClass(const std::string& className, wxWindow* parent, int id, const wxRect& rect, DWORD style);

}  // namespace platform::core
