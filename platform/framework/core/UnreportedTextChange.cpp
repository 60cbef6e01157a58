#include "platform/framework/core/UnreportedTextChange.h"

#include <wx/window.h>

namespace platform::core {

wxDEFINE_EVENT(EVT_TEXT_CHANGED_UNREPORTED, wxCommandEvent);

void SendUnreportedTextChange(wxWindow* text)
{
    if (!text)
        return;
    wxCommandEvent event(EVT_TEXT_CHANGED_UNREPORTED, text->GetId());
    event.SetEventObject(text);
    // For the control's own listeners, not its parents'.
    event.StopPropagation();
    text->GetEventHandler()->ProcessEvent(event);
}

}  // namespace platform::core
