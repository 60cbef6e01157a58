// The child frame's print commands while it shows the print preview: they
// are handed to the preview (its own Print and Close commands).
#include "platform/framework/core/CommandIds.h"
#include "Editor/documents/ChildFrame.h"

void CChildFrame::OnPrintCommand(wxCommandEvent&)
{
    if (IsPrintPreview())
        PostCommand(AFX_ID_PREVIEW_PRINT);
}

void CChildFrame::OnPrintPreviewCommand(wxCommandEvent&)
{
    if (IsPrintPreview())
        PostCommand(AFX_ID_PREVIEW_CLOSE);
}

void CChildFrame::OnUpdatePrintPreviewCommand(wxUpdateUIEvent& event)
{
    event.Check(IsPrintPreview() != FALSE);
}
