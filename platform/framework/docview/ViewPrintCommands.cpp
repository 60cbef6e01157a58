// The class library's Print and Print Preview commands of a view, run by
// the printing layer. While the view's frame shows its print preview the
// commands are left to the frame, which hands them to the preview.
#include "platform/framework/docview/View.h"

#include <wx/event.h>

#include "platform/framework/core/CommandIds.h"
#include "platform/framework/docview/MDIChildWndEx.h"
#include "platform/framework/print/PrintJob.h"

namespace {

bool FrameShowsPreview(const CView* view)
{
    const CMDIChildWndEx* frame = view->GetParentFrame();
    return frame && frame->IsPrintPreview();
}

}  // namespace

void CView::OnFilePrint(wxCommandEvent& event)
{
    if (FrameShowsPreview(this)) {
        event.Skip();
        return;
    }
    platform::print::PrintViewDocument(this, event.GetId() == ID_FILE_PRINT_DIRECT ? TRUE : FALSE);
}

void CView::OnFilePrintPreview(wxCommandEvent& event)
{
    if (FrameShowsPreview(this)) {
        event.Skip();
        return;
    }
    AFXPrintPreview(this);
}
