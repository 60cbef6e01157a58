/*
 * Links the child frame to the class-library view and document and builds its numbered title.
 * GetActiveView and GetActiveDocument convert the frame's wx view and document through FromWx, so
 * each is null when the wx object is not the library's. The title comes from the document's title
 * and m_nWindow, which UpdateFrameCounts sets before it calls OnUpdateFrameTitle.
 */
#include "platform/framework/docview/MDIChildWndEx.h"

#include <string>

#include "platform/framework/core/ExactText.h"
#include "platform/framework/docview/Document.h"
#include "platform/framework/docview/View.h"

wxIMPLEMENT_DYNAMIC_CLASS(CMDIChildWndEx, wxAuiMDIChildFrame);

CMDIChildWndEx::CMDIChildWndEx() = default;

CMDIChildWndEx::~CMDIChildWndEx() = default;

BOOL CMDIChildWndEx::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

CView* CMDIChildWndEx::GetActiveView() const
{
    return CView::FromWx(GetView());
}

CDocument* CMDIChildWndEx::GetActiveDocument() const
{
    return CDocument::FromWx(GetDocument());
}

void CMDIChildWndEx::OnUpdateFrameTitle()
{
    CDocument* document = GetActiveDocument();
    if (!document)
        return;
    std::string title = document->GetTitle();
    if (m_nWindow > 0)
        title += ":" + std::to_string(m_nWindow);
    const wxString shown = platform::core::DisplayTextFromBytes(title);  // a name may be no UTF-8
    // The title is set only when it differs from the one shown.
    if (GetTitle() != shown)
        SetTitle(shown);
}

void CMDIChildWndEx::PostCommand(int id)
{
    // The event is created on the heap because wxQueueEvent takes ownership of it.
    wxQueueEvent(this, new wxCommandEvent(wxEVT_MENU, id));
}

BOOL CMDIChildWndEx::SendCommand(int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(this);
    // ProcessWindowEvent returns true only when a handler processed the event without skipping it.
    return ProcessWindowEvent(event) ? TRUE : FALSE;
}
