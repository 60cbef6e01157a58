#include "platform/framework/docview/MDIChildWndEx.h"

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

void CMDIChildWndEx::PostCommand(int id)
{
    wxQueueEvent(this, new wxCommandEvent(wxEVT_MENU, id));
}

BOOL CMDIChildWndEx::SendCommand(int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(this);
    return ProcessWindowEvent(event) ? TRUE : FALSE;
}
