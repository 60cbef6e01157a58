/*
 * Builds a menu or update-UI event for one command id, offers it to this object's own handlers
 * only, and reports whether one took it.
 */
#include "platform/framework/core/CmdTarget.h"

wxIMPLEMENT_DYNAMIC_CLASS(CCmdTarget, wxEvtHandler);

BOOL CCmdTarget::OnCmdMsg(int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(this);
    return ProcessEventLocally(event) ? TRUE : FALSE;
}

BOOL CCmdTarget::OnUpdateCmdMsg(int id, bool* enabled, bool* checked)
{
    wxUpdateUIEvent event(id);
    event.SetEventObject(this);
    if (!ProcessEventLocally(event))
        return FALSE;
    // A handler that ran but set nothing leaves the command enabled and unchecked.
    if (enabled)
        *enabled = event.GetSetEnabled() ? event.GetEnabled() : true;
    if (checked)
        *checked = event.GetSetChecked() ? event.GetChecked() : false;
    return TRUE;
}
