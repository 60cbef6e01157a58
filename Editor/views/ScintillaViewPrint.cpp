// Printing and page setup of the editor view: pages are found while they
// are produced, each page gets a header with the title and the time and a
// footer with its number, and the margins can be kept in the settings.
#include <string>

#include <wx/event.h>

#include "platform/framework/app/Resources.h"
#include "platform/framework/app/WinAppEx.h"
#include "platform/framework/core/MessageBox.h"
#include "platform/framework/docview/Document.h"
#include "platform/framework/print/DC.h"
#include "platform/framework/print/LocalDateTime.h"
#include "platform/framework/print/MarginUnits.h"
#include "platform/framework/print/PageSetupDialog.h"
#include "platform/framework/print/PrintInfo.h"
#include "platform/framework/print/PrintJob.h"
#include "platform/framework/print/PrinterSettings.h"
#include "Editor/resources/resource.h"
#include "Editor/views/ScintillaView.h"

namespace {

// Header and footer: black text at the left edge of the page and a rule;
// both are a band twice the text's height, which the text area leaves free.
struct Band {
    // Height of one line of the band's text, in the DC's units, measured with the font currently
    // selected.
    int textHeight;
    // For example, a text height of 30 gives a band of 60.
    int height;
};

// Only the height of the text extent is used. The width never limits the text.
Band MeasureBand(CDC* dc, const std::string& text)
{
    const int cy = dc->GetTextExtent(text).cy;
    return {cy, 2 * cy};
}

}  // namespace

// With a non-empty selection, the dialog offers the Selection option and starts with it chosen.
// Otherwise the flags are left as they are.
BOOL CScintillaView::OnPreparePrinting(CPrintInfo* info)
{
    if (m_scintilla.GetSelectionStart() != m_scintilla.GetSelectionEnd()) {
        info->m_pPD->m_pd.Flags &= ~PD_NOSELECTION;
        info->m_pPD->m_pd.Flags |= PD_SELECTION;
    }
    return DoPreparePrinting(this, info);
}

// Seeds the list of page starts with page 1: the selection's start when Selection was chosen,
// otherwise 0. Page N's start is m_pageStarts[N - 1].
void CScintillaView::OnBeginPrinting(CDC*, CPrintInfo* info)
{
    const bool selection = (info->m_pPD->m_pd.Flags & PD_SELECTION) != 0;
    m_pageStarts.push_back(selection ? static_cast<std::int32_t>(m_scintilla.GetSelectionStart()) : 0);
}

void CScintillaView::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    if (!info)
        return;
    // Printing stops past the last page. A page whose start is not yet known has the pages before
    // it laid out first, and printing stops if that fails.
    if (info->m_nCurPage > info->GetMaxPage())
        info->m_bContinuePrinting = FALSE;
    else if (info->m_nCurPage > m_pageStarts.size() && !PaginateUpTo(dc, info))
        info->m_bContinuePrinting = FALSE;
}

// Lays out, without drawing, every page from the last known one up to the wanted one, recording
// their starts. The DC's state, the drawing rectangle and the page number are then restored. It
// returns TRUE when the wanted page's start is known.
BOOL CScintillaView::PaginateUpTo(CDC* dc, CPrintInfo* info)
{
    // Nothing is known before the job has begun.
    if (m_pageStarts.empty())
        return FALSE;
    const CRect savedDraw = info->m_rectDraw;
    const UINT wanted = info->m_nCurPage;
    const int savedState = dc->SaveDC();
    // The empty clip makes GetClipBox in PrintOnePage report NULLREGION, so FormatRange only
    // measures.
    dc->IntersectClipRect(0, 0, 0, 0);

    // For example, with 3 starts known and page 5 wanted: page 3 adds the start of page 4, page 4
    // adds the start of page 5, and the loop ends with the page number at 5.
    info->m_nCurPage = static_cast<UINT>(m_pageStarts.size());
    while (info->m_nCurPage < wanted) {
        // Here the page number never exceeds the known count, so this call cannot re-enter
        // PaginateUpTo. It only checks the max page.
        OnPrepareDC(dc, info);
        // Unseen pages are laid out on the whole printable area of the device, HORZRES by VERTRES.
        info->m_rectDraw.SetRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
        const std::size_t known = m_pageStarts.size();
        OnPrint(dc, info);
        // No new start means OnPrint found the last page and set the max page, so the wanted page
        // does not exist.
        if (m_pageStarts.size() == known)
            break;
        ++info->m_nCurPage;
    }
    // Compared before the page number is restored; afterwards it always equals wanted.
    const BOOL reached = info->m_nCurPage == wanted ? TRUE : FALSE;

    dc->RestoreDC(savedState);
    info->m_rectDraw = savedDraw;
    info->m_nCurPage = wanted;
    return reached;
}

// Prints one page from its recorded start up to the end of the selection or of the text. The page
// number is 1-based.
void CScintillaView::OnPrint(CDC* dc, CPrintInfo* info)
{
    const std::size_t index = info->m_nCurPage - 1;
    // Page 0 is rejected by the first test before its index is used.
    if (info->m_nCurPage < 1 || index >= m_pageStarts.size())
        return;
    const long start = m_pageStarts[index];
    const long end = (info->m_pPD->m_pd.Flags & PD_SELECTION) ? static_cast<long>(m_scintilla.GetSelectionEnd())
                                                              : static_cast<long>(m_scintilla.GetTextLength());
    const long next = PrintOnePage(dc, info, start, end);
    // A page that takes in no text at all (margins that leave no room for a
    // line) would repeat forever: it is the last one.
    const bool last = next >= end || next <= start;
    if (last)
        info->SetMaxPage(info->m_nCurPage);
    // Only the last known page appends, so printing an earlier page again adds no duplicate start.
    if (!last && index + 1 == m_pageStarts.size())
        m_pageStarts.push_back(static_cast<std::int32_t>(next));
}

// Lays out and, when the clip is not empty, draws one page of text. It returns the position after
// the last character that fit, as FormatRange reports it.
long CScintillaView::PrintOnePage(CDC* dc, CPrintInfo* info, long start, long end)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    // When all four margins are zero, the text runs to the edges of the drawing rectangle.
    if (m_printMargins.left || m_printMargins.top || m_printMargins.right || m_printMargins.bottom) {
        const int unitsX = dc->GetDeviceCaps(LOGPIXELSX);
        const int unitsY = dc->GetDeviceCaps(LOGPIXELSY);
        const bool metric = m_metricUnits != FALSE;
        // The metric flag matches the units chosen in OnFilePageSetup.
        left = platform::print::MarginToDeviceUnits(m_printMargins.left, unitsX, metric);
        top = platform::print::MarginToDeviceUnits(m_printMargins.top, unitsY, metric);
        right = platform::print::MarginToDeviceUnits(m_printMargins.right, unitsX, metric);
        bottom = platform::print::MarginToDeviceUnits(m_printMargins.bottom, unitsY, metric);
    }
    const CRect& draw = info->m_rectDraw;
    Sci_RangeToFormat page{};
    // Right and bottom are brought in by one so that they are the last pixel inside the rectangle.
    page.rcPage = {draw.left, draw.top, draw.right - 1, draw.bottom - 1};
    page.rc = {draw.left + left, draw.top + top, draw.right - 1 - right, draw.bottom - 1 - bottom};
    page.hdc = dc->GetOutputDC();
    page.hdcTarget = dc->GetMeasuringDC();
    page.chrg = {start, end};
    // The header and footer run before FormatRange because they can shrink page.rc to keep the
    // text out of their bands.
    if (m_printHeader)
        DrawPageHeader(dc, info, page);
    if (m_printFooter)
        DrawPageFooter(dc, info, page);
    // A page laid out unseen (to find where the next one begins) is only
    // measured: drawing its text through an empty clip would show nothing
    // and cost as much again.
    CRect clip;
    const bool visible = dc->GetClipBox(&clip) != NULLREGION;
    return static_cast<long>(m_scintilla.FormatRange(visible, page));
}

// Draws the title and the current time from IDS_PRINT_HEADER at the top-left of the page, with a
// rule across it. The text area's top is pushed below the band only if the margin leaves less room
// than the band. For example, with a text height of 30: the text is drawn at top + 20, the rule at
// top + 55, and the text area starts no higher than top + 60.
void CScintillaView::DrawPageHeader(CDC* dc, CPrintInfo*, Sci_RangeToFormat& page)
{
    CDocument* document = GetDocument();
    const std::string text = platform::app::FormatString(
        IDS_PRINT_HEADER, document ? document->GetTitle() : std::string(), platform::print::CurrentLocalDateTime());
    dc->SetTextColor(0);
    const UINT previousAlign = dc->SetTextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const Band band = MeasureBand(dc, text);
    dc->TextOut(page.rcPage.left, page.rcPage.top + band.height / 3, text);
    const int ruleY = page.rcPage.top + band.height - 5;
    dc->MoveTo(page.rcPage.left, ruleY);
    dc->LineTo(page.rcPage.right, ruleY);
    // The text alignment is restored, but the text colour set above is left in place.
    dc->SetTextAlign(previousAlign);
    if (page.rc.top < page.rcPage.top + band.height)
        page.rc.top = page.rcPage.top + band.height;
}

// Draws the page number from IDS_PRINT_FOOTER at the bottom, with a rule above it. For example,
// with a text height of 30: the text is drawn at bottom - 40, the rule at bottom - 55, and the
// text area ends no lower than bottom - 60.
void CScintillaView::DrawPageFooter(CDC* dc, CPrintInfo* info, Sci_RangeToFormat& page)
{
    const std::string text = platform::app::FormatString(IDS_PRINT_FOOTER, std::to_string(info->m_nCurPage));
    dc->SetTextColor(0);
    const UINT previousAlign = dc->SetTextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const Band band = MeasureBand(dc, text);
    dc->TextOut(page.rcPage.left, page.rcPage.bottom - 2 * band.height / 3, text);
    const int ruleY = page.rcPage.bottom - band.height + 5;
    dc->MoveTo(page.rcPage.left, ruleY);
    dc->LineTo(page.rcPage.right, ruleY);
    dc->SetTextAlign(previousAlign);
    if (page.rc.bottom > page.rcPage.bottom - band.height)
        page.rc.bottom = page.rcPage.bottom - band.height;
}

// Drops every page start so the next job paginates from scratch, and releases the list's memory.
void CScintillaView::OnEndPrinting(CDC*, CPrintInfo*)
{
    m_pageStarts.clear();
    m_pageStarts.shrink_to_fit();
}

// Pages are 1-based. It returns -1 for page 0 and for any page whose start is not yet known.
long CScintillaView::GetPrintPageStart(UINT page) const
{
    return page >= 1 && page <= m_pageStarts.size() ? static_cast<long>(m_pageStarts[page - 1]) : -1;
}

// The current margins serve as the defaults, so a key missing from the settings keeps its present
// value.
void CScintillaView::LoadPrintMargins(LPCTSTR section)
{
    CWinAppEx* app = AfxGetApp();
    if (!app)
        return;
    m_printMargins.left = app->GetProfileInt(section, "LeftMargin", m_printMargins.left);
    m_printMargins.right = app->GetProfileInt(section, "RightMargin", m_printMargins.right);
    m_printMargins.top = app->GetProfileInt(section, "TopMargin", m_printMargins.top);
    m_printMargins.bottom = app->GetProfileInt(section, "BottomMargin", m_printMargins.bottom);
}

void CScintillaView::SavePrintMargins(LPCTSTR section)
{
    CWinAppEx* app = AfxGetApp();
    if (!app)
        return;
    app->WriteProfileInt(section, "LeftMargin", m_printMargins.left);
    app->WriteProfileInt(section, "RightMargin", m_printMargins.right);
    app->WriteProfileInt(section, "TopMargin", m_printMargins.top);
    app->WriteProfileInt(section, "BottomMargin", m_printMargins.bottom);
}

void CScintillaView::OnFilePageSetup(wxCommandEvent&)
{
    // Margins are in hundredths of a millimetre or thousandths of an inch, following
    // m_metricUnits.
    CPageSetupDialog dialog(PSD_MARGINS | (m_metricUnits ? PSD_INHUNDREDTHSOFMILLIMETERS : PSD_INTHOUSANDTHSOFINCHES));
    // Loaded before the dialog opens, so these values stay in m_printMargins even when the dialog
    // is cancelled.
    if (m_persistMargins)
        LoadPrintMargins("PageSetup");
    dialog.m_psd.rtMargin = m_printMargins;
    if (dialog.DoModal() != IDOK)
        return;
    // The printer chosen in the dialog becomes the application's printer only when OK was pressed.
    dialog.GetMargins(&m_printMargins);
    if (m_persistMargins)
        SavePrintMargins("PageSetup");
    platform::print::SelectAppPrinter(*dialog.m_psd.printer);
}
