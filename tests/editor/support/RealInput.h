// Real input through the X server for GUI tests: mouse clicks at a window's
// point, keys, and the close request a window manager's close box sends.
// Each waits until the toolkit has dispatched what it caused.
#pragma once

#include <wx/gdicmn.h>

class wxWindow;
class wxTopLevelWindow;

namespace editor::test {

// Moves the pointer to `at` (client coordinates of `window`) and clicks there.
// With `shift`, Shift is held down for the click.
void ClickAt(wxWindow* window, wxPoint at, bool shift = false);
// Clicks the middle of `window`.
void ClickOn(wxWindow* window, bool shift = false);
// Moves the pointer to a point of the screen.
void MovePointerTo(wxPoint screen);
// Types text into the window that has the keyboard.
void TypeText(const char* text);
// Asks `frame` to close as a window manager's close box does: the
// WM_DELETE_WINDOW message of the X protocol, sent to its X window.
void SendCloseBoxRequest(wxTopLevelWindow* frame);

}  // namespace editor::test
