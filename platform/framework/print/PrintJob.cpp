#include "platform/framework/print/PrintJob.h"
#include "platform/framework/core/ExactText.h"

#include <wx/print.h>
#include <wx/printdlg.h>

#include "platform/framework/core/CommandIds.h"
#include "platform/framework/core/MessageBox.h"
#include "platform/framework/docview/Document.h"
#include "platform/framework/docview/MDIChildWndEx.h"
#include "platform/framework/docview/View.h"
#include "platform/framework/print/PrintInfo.h"
#include "platform/framework/print/PrintService.h"
#include "platform/framework/print/PrinterSettings.h"
#include "platform/framework/print/ViewPrintout.h"

namespace {

wxString JobTitle(CView* view)
{
    CDocument* document = view->GetDocument();
    return document ? platform::core::DisplayTextFromBytes(document->GetTitle()) : wxString();
}

}  // namespace

BOOL DoPreparePrinting(CView*, CPrintInfo* info)
{
    if (!info)
        return FALSE;
    wxPrintDialogData& data = info->m_pPD->GetDialogData();
    data.SetPrintData(platform::print::AppPrinterSettings());
    if (info->m_bPreview)
        return TRUE;
    if (!platform::print::PrintServiceAvailable()) {
        AfxMessageBox(platform::print::NoPrintServiceMessage(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The print dialog is shown when the job is sent: on GTK it belongs to
    // the print operation, and one shown on its own started an operation
    // without pages that GTK ended as cancelled, so nothing ever printed.
    return TRUE;
}

namespace platform::print {

void SendPrintJob(CView* view, std::unique_ptr<CPrintInfo> info)
{
    if (!view || !info)
        return;
    // The range is the printout's to give (the pages from the first one
    // asked for to the last one that exists): a range left in the toolkit's
    // own settings as well would be applied a second time to those pages.
    wxPrintDialogData data(info->m_pPD->GetDialogData());
    const bool withDialog = !info->m_bDirect;
    data.SetAllPages(true);
    data.SetSelection(false);
    ViewPrintout printout(view, std::move(info), JobTitle(view));
    // A range that begins after the last page prints nothing and says
    // nothing; the toolkit's print loop cannot start a job of no pages, so
    // this is found before, at the printer's resolution, and forgotten again.
    if (const UINT from = printout.GetInfo().GetFromPage(); from > 1) {
        const bool exists = printout.PageExists(static_cast<int>(from));
        printout.EndJob();
        if (!exists)
            return;
    }
    wxPrinter printer(&data);
    if (!printer.Print(view->GetSafeHwnd(), &printout, withDialog) && wxPrinter::GetLastError() == wxPRINTER_ERROR)
        AfxMessageBox("Failed to print the document.", MB_OK | MB_ICONEXCLAMATION);
}

namespace {

void RunPrintJob(CView* view, BOOL direct)
{
    auto info = std::make_unique<CPrintInfo>();
    info->m_bDirect = direct;
    if (!view->OnPreparePrinting(info.get()))
        return;
    SendPrintJob(view, std::move(info));
}

}  // namespace

void PrintViewDocument(CView* view, BOOL direct)
{
    if (!view)
        return;
    if (CMDIChildWndEx* frame = view->GetParentFrame(); frame && frame->IsPrintPreview()) {
        frame->PostCommand(AFX_ID_PREVIEW_PRINT);
        return;
    }
    RunPrintJob(view, direct);
}

// Used by the preview's Print button, which already is the preview.
void PrintViewDocumentFromPreview(CView* view)
{
    RunPrintJob(view, FALSE);
}

}  // namespace platform::print
