#include "platform/framework/print/PrintJob.h"
#include "platform/framework/core/ExactText.h"

#include <algorithm>

#include <wx/cmndata.h>
#include <wx/gdicmn.h>

#include "platform/framework/core/CommandIds.h"
#include "platform/framework/core/MessageBox.h"
#include "platform/framework/docview/Document.h"
#include "platform/framework/docview/MDIChildWndEx.h"
#include "platform/framework/docview/View.h"
#include "platform/framework/print/GtkPrintDialogs.h"
#include "platform/framework/print/JobEnd.h"
#include "platform/framework/print/PdfPages.h"
#include "platform/framework/print/PrintInfo.h"
#include "platform/framework/print/PrintQueue.h"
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

namespace {

// The pages a job asks for: all of them, or those of its ranges.
class WantedPages {
public:
    explicit WantedPages(const JobChoice& choice) : m_ranges(choice.ranges) {}
    bool Contains(int page) const
    {
        if (m_ranges.empty())
            return true;
        for (const auto& [first, last] : m_ranges)
            if (page >= first && (last == 0 || page <= last))
                return true;
        return false;
    }
    int Last() const
    {
        if (m_ranges.empty())
            return static_cast<int>(kOpenEndedMaxPage);
        int last = 0;
        for (const auto& range : m_ranges)
            last = std::max(last, range.second == 0 ? static_cast<int>(kOpenEndedMaxPage) : range.second);
        return last;
    }

private:
    std::vector<std::pair<int, int>> m_ranges;
};

// The job as the print information and the application's printer give it
// (a direct job, or one started with a range of pages).
JobChoice ChoiceOfJob(CPrintInfo& info)
{
    JobChoice choice;
    choice.printer = ChoiceOf(info.m_pPD->GetDialogData().GetPrintData());
    if (info.m_pPD->m_pd.Flags & PD_SELECTION)
        choice.pages = JobChoice::Pages::Selection;
    else if (info.m_pPD->m_pd.Flags & PD_PAGENUMS) {
        choice.pages = JobChoice::Pages::Ranges;
        const int last = info.m_pPD->m_pd.nToPage;
        choice.ranges.emplace_back(info.m_pPD->m_pd.nFromPage, last >= static_cast<int>(kOpenEndedMaxPage) ? 0 : last);
    }
    return choice;
}

// What the print dialog chose becomes the job's print information.
void ApplyToJob(const JobChoice& choice, CPrintInfo& info)
{
    DWORD& flags = info.m_pPD->m_pd.Flags;
    flags &= ~(PD_SELECTION | PD_PAGENUMS);
    if (choice.pages == JobChoice::Pages::Selection)
        flags |= PD_SELECTION;
    if (choice.pages == JobChoice::Pages::Ranges && !choice.ranges.empty()) {
        flags |= PD_PAGENUMS;
        WantedPages wanted(choice);
        int first = static_cast<int>(kOpenEndedMaxPage);
        for (const auto& range : choice.ranges)
            first = std::min(first, range.first);
        info.m_pPD->m_pd.nFromPage = static_cast<WORD>(first);
        info.m_pPD->m_pd.nToPage = static_cast<WORD>(wanted.Last());
    }
    ApplyChoice(choice.printer, info.m_pPD->GetDialogData().GetPrintData());
}

// The PDF of the pages asked for; empty when none of them exists.
std::string JobPages(ViewPrintout& printout, const JobChoice& choice, const Paper& sheet)
{
    PdfDocument pdf(printout, sheet.width, sheet.height);
    const WantedPages wanted(choice);
    const int last = wanted.Last();
    for (int page = 1; page <= last; ++page) {
        if (printout.LastPageKnown() && page > static_cast<int>(printout.GetInfo().GetMaxPage()))
            break;
        // Pages before the first one asked for are laid out unseen when a
        // later page is produced.
        if (wanted.Contains(page) && !pdf.AddPage(page))
            break;
    }
    return pdf.Finish();
}

}  // namespace

void SendPrintJob(CView* view, std::unique_ptr<CPrintInfo> info)
{
    if (!view || !info)
        return;
    JobChoice choice = ChoiceOfJob(*info);
    if (!info->m_bDirect) {
        const bool hasSelection = (info->m_pPD->m_pd.Flags & PD_SELECTION) != 0;
        switch (ShowPrintDialog(view->GetSafeHwnd(), hasSelection, choice)) {
        case PrintDialogAnswer::Cancel:
            return;
        case PrintDialogAnswer::Preview:
            AFXPrintPreview(view);
            return;
        case PrintDialogAnswer::Print:
            break;
        }
        // As the class library's print dialog does: the printer and set-up
        // chosen stay the application's.
        SelectAppPrinter(choice.printer);
        ApplyToJob(choice, *info);
    }

    const DestinationFacts destination = AskDestination(choice.printer.printer);
    if (!destination.exists || !destination.accepting) {
        ReportFailedPrint();
        return;
    }
    const std::string title = JobTitle(view).utf8_string();
    ViewPrintout printout(view, std::move(info), wxString::FromUTF8(title));
    Paper sheet = choice.printer.paper;
    if (choice.printer.landscape)
        std::swap(sheet.width, sheet.height);
    printout.SetPageSizeMM(sheet.width / 100, sheet.height / 100);
    printout.SetPPIScreen(wxGetDisplayPPI().x, wxGetDisplayPPI().y);
    const std::string pdf = JobPages(printout, choice, sheet);
    printout.EndJob();
    // A range that begins after the last page prints nothing and says nothing.
    if (pdf.empty())
        return;

    JobOptions options = choice.options;
    if (const std::string media = MediaName(destination.name, choice.printer.paper.width, choice.printer.paper.height);
        !media.empty())
        options.emplace_back("media", media);
    const int job = SendPdfJob(destination.name, title, options, pdf);
    if (job <= 0) {
        ReportFailedPrint();
        return;
    }
    FollowJob(destination.name, job);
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
