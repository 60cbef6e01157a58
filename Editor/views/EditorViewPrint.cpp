// The editor view's Print Preview command.
#include <wx/event.h>

#include "app/Resources.h"
#include "core/CommandIds.h"
#include "core/MessageBox.h"
#include "docview/MDIChildWndEx.h"
#include "print/PrintJob.h"
#include "views/EditorView.h"

void CEditorView::OnFilePrintPreviewEx(wxCommandEvent& event)
{
    // While the preview is shown the command belongs to the frame, which
    // closes the preview.
    if (CMDIChildWndEx* frame = GetParentFrame(); frame && frame->IsPrintPreview()) {
        event.Skip();
        return;
    }
    if (!AFXPrintPreview(this))
        AfxMessageBox(resources::LoadString(AFX_IDP_COMMAND_FAILURE), MB_OK | MB_ICONEXCLAMATION);
}
