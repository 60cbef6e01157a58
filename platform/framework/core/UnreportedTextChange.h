// The word a text control gets after its text was changed while it reported
// no modifications (a bulk edit that turned them off, as a file's load or a
// Replace All does): whatever follows the text learns that it changed,
// though not where.
#pragma once

#include <wx/event.h>

class wxWindow;

namespace platform::core {

wxDECLARE_EVENT(EVT_TEXT_CHANGED_UNREPORTED, wxCommandEvent);

// Sends that event to the control at once.
void SendUnreportedTextChange(wxWindow* text);

}  // namespace platform::core
