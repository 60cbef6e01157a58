#include "print/PrintPreview.h"

#include <map>

#include <wx/cmndata.h>
#include <wx/frame.h>
#include <wx/print.h>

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

struct OpenPreview {
    wxWeakRef<wxPreviewFrame> window;
    ViewPrintPreview* preview;  // owned by the window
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

    Previews()[frame] = OpenPreview{window, preview};
    if (frame)
        frame->SetPrintPreview(TRUE);
    wxWeakRef<wxWindow> frameAlive(frame);
    window->Bind(wxEVT_DESTROY, [frame, frameAlive, window](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() != window)
            return;
        auto found = Previews().find(frame);
        if (found != Previews().end() && (!found->second.window || found->second.window.get() == window))
            Previews().erase(found);
        if (frameAlive)
            frame->SetPrintPreview(FALSE);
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
