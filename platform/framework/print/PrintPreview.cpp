#include "print/PrintPreview.h"

#include <map>
#include <memory>

#include <wx/cmndata.h>
#include <wx/frame.h>
#include <wx/print.h>

#include "core/CommandIds.h"
#include "core/MessageBox.h"
#include "docview/Document.h"
#include "docview/MDIChildWndEx.h"
#include "docview/View.h"
#include "print/PrintInfo.h"
#include "print/PrintJob.h"
#include "print/PrintService.h"
#include "print/PrinterSettings.h"
#include "print/ViewPrintout.h"

void PrintViewDocumentFromPreview(CView* view);

namespace {

// The preview's own Print and Close commands, which reach the frame.
struct PreviewCommands {
    CMDIChildWndEx* frame;
    void OnPrint(wxCommandEvent&) { PrintFromPreview(frame); }
    void OnClose(wxCommandEvent&) { ClosePrintPreview(frame); }
};

struct OpenPreview {
    wxWeakRef<wxPreviewFrame> window;
    ViewPrintPreview* preview;  // owned by the window
    std::shared_ptr<PreviewCommands> commands;
};

std::map<const CMDIChildWndEx*, OpenPreview>& Previews()
{
    static std::map<const CMDIChildWndEx*, OpenPreview> previews;
    return previews;
}

wxString PreviewTitle(CView* view)
{
    CDocument* document = view->GetDocument();
    wxString title = document ? wxString::FromUTF8(document->GetTitle()) : wxString();
    return title.empty() ? wxString("Print Preview") : title + " - Print Preview";
}

}  // namespace

ViewPrintPreview::ViewPrintPreview(CView* view, wxPrintout* previewPrintout, wxPrintout* printingPrintout,
                                   wxPrintDialogData* data)
    : wxPrintPreview(previewPrintout, printingPrintout, data), m_viewWindow(view->GetSafeHwnd()), m_view(view)
{
}

bool ViewPrintPreview::Print(bool)
{
    if (!m_viewWindow)
        return false;
    if (!PrintServiceAvailable()) {
        AfxMessageBox(NoPrintServiceMessage(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Printing ends the preview, as the preview's job and the print job
    // share the view's page starts.
    if (auto* previewPrintout = dynamic_cast<ViewPrintout*>(GetPrintout()))
        previewPrintout->EndJob();
    if (wxFrame* window = GetFrame())
        window->Close(true);
    PrintViewDocumentFromPreview(m_view);
    return true;
}

wxPreviewFrame* PrintPreviewOf(const CMDIChildWndEx* frame)
{
    auto found = Previews().find(frame);
    return found == Previews().end() ? nullptr : found->second.window.get();
}

void PrintFromPreview(CMDIChildWndEx* frame)
{
    if (PrintPreviewOf(frame))
        Previews()[frame].preview->Print(true);
}

void ClosePrintPreview(CMDIChildWndEx* frame)
{
    if (wxPreviewFrame* preview = PrintPreviewOf(frame))
        preview->Close(true);
}

BOOL AFXPrintPreview(CView* view)
{
    if (!view || !view->GetSafeHwnd())
        return FALSE;
    CMDIChildWndEx* frame = view->GetParentFrame();
    if (wxPreviewFrame* open = PrintPreviewOf(frame)) {
        open->Raise();
        return TRUE;
    }

    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    if (!view->OnPreparePrinting(info.get()))
        return FALSE;
    wxPrintDialogData data(info->m_pPD->GetDialogData());
    const wxString title = PreviewTitle(view);
    // The second printout only makes wx offer the Print button; printing
    // runs through the view's own print job.
    auto* preview = new ViewPrintPreview(view, new ViewPrintout(view, std::move(info), title),
                                         new ViewPrintout(view, nullptr, title), &data);
    if (!preview->IsOk()) {
        delete preview;
        return FALSE;
    }

    wxWindow* owner = wxGetTopLevelParent(view->GetSafeHwnd());
    auto* window = new wxPreviewFrame(preview, owner, title, wxDefaultPosition, wxSize(700, 800));
    // Non-modal: a modal preview that is destroyed leaves its owner disabled.
    window->InitializeWithModality(wxPreviewFrame_NonModal);

    auto commands = std::make_shared<PreviewCommands>(PreviewCommands{frame});
    Previews()[frame] = OpenPreview{window, preview, commands};
    if (frame) {
        frame->SetPrintPreview(TRUE);
        frame->Bind(wxEVT_MENU, &PreviewCommands::OnPrint, commands.get(), AFX_ID_PREVIEW_PRINT);
        frame->Bind(wxEVT_MENU, &PreviewCommands::OnClose, commands.get(), AFX_ID_PREVIEW_CLOSE);
    }
    wxWeakRef<wxWindow> frameAlive(frame);
    window->Bind(wxEVT_DESTROY, [frame, frameAlive, window, commands](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() != window)
            return;
        if (frameAlive) {
            frame->SetPrintPreview(FALSE);
            frame->Unbind(wxEVT_MENU, &PreviewCommands::OnPrint, commands.get(), AFX_ID_PREVIEW_PRINT);
            frame->Unbind(wxEVT_MENU, &PreviewCommands::OnClose, commands.get(), AFX_ID_PREVIEW_CLOSE);
        }
        auto found = Previews().find(frame);
        if (found != Previews().end() && (!found->second.window || found->second.window.get() == window))
            Previews().erase(found);
    });
    // The preview shows one view's pages and goes when that view goes.
    wxWeakRef<wxPreviewFrame> previewAlive(window);
    HWND viewWindow = view->GetSafeHwnd();
    viewWindow->Bind(wxEVT_DESTROY, [viewWindow, previewAlive](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == viewWindow && previewAlive)
            previewAlive->Destroy();
    });
    window->Centre(wxBOTH);
    window->Show();
    return TRUE;
}
