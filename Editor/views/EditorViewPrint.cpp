// The editor view's Print Preview command.
#include <wx/event.h>

#include "platform/framework/app/Resources.h"
#include "platform/framework/core/CommandIds.h"
#include "platform/framework/core/MessageBox.h"
#include "platform/framework/docview/MDIChildWndEx.h"
#include "platform/framework/print/PrintJob.h"
#include "Editor/views/EditorView.h"

void CEditorView::OnFilePrintPreviewEx(wxCommandEvent& event)
{
    // While the preview is shown the command belongs to the frame, which
    // closes the preview.
    if (CMDIChildWndEx* frame = GetParentFrame(); frame && frame->IsPrintPreview()) {
        event.Skip();
        return;
    }
    if (!AFXPrintPreview(this))
        AfxMessageBox(platform::app::LoadString(AFX_IDP_COMMAND_FAILURE), MB_OK | MB_ICONEXCLAMATION);
}
