// The main window's caption: the frame's title and the active document's.
#include "platform/framework/frame/MDIFrameWndEx.h"

#include <wx/docview.h>

#include "platform/framework/core/ExactText.h"
#include "platform/framework/docview/Document.h"

namespace {

wxString ActiveDocumentTitle(wxAuiMDIChildFrame* child)
{
    auto* docChild = dynamic_cast<wxDocChildFrameAnyBase*>(child);
    wxDocument* document = docChild ? docChild->GetDocument() : nullptr;
    if (!document)
        return child ? child->GetTitle() : wxString();
    // The document's own title, without the marks the toolkit adds to tabs.
    if (CDocument* ours = CDocument::FromWx(document))
        return platform::core::DisplayTextFromBytes(ours->GetTitle());
    return document->GetUserReadableName();
}

}  // namespace

void CMDIFrameWndEx::OnUpdateFrameTitle(bool addToTitle)
{
    if ((m_frameStyle & FWS_ADDTOTITLE) == 0)
        return;
    wxString caption = m_frameTitle;
    const wxString document = addToTitle ? ActiveDocumentTitle(MDIGetActive()) : wxString();
    if (!document.empty())
        caption += " - " + document;
    if (GetTitle() != caption)
        SetTitle(caption);
}

void CMDIFrameWndEx::OnIdleUpdateTitle(wxIdleEvent& event)
{
    event.Skip();
    if (!IsBeingDeleted())
        OnUpdateFrameTitle(true);
}
