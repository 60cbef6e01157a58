/*
 * Opens a non-modal print preview for a view's frame, keeps a registry of which frame shows which
 * preview, and extends the toolkit's preview with a two-page display, an open-ended page count and
 * a fresh layout whenever the view's text changes. ViewPrintPreview listens to the view's text
 * control and remembers the first character of the current page. Once the edit is done it restarts
 * the printout's layout and shows the page that holds that character. Two-page painting draws
 * bitmaps cached per page, and the page number and count are written back after the toolkit has
 * written its own. OpenPrintPreview registers the window, binds the frame's Print and Close
 * commands, and undoes both when the window is destroyed.
 */
#include "platform/framework/print/PrintPreview.h"
#include "platform/framework/core/ExactText.h"

#include <algorithm>
#include <map>
#include <memory>

#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/print.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "platform/framework/app/WinAppEx.h"

#include "platform/framework/core/CommandIds.h"
#include "platform/framework/core/MessageBox.h"
#include "platform/framework/core/UnreportedTextChange.h"
#include "platform/framework/docview/Document.h"
#include "platform/framework/docview/MDIChildWndEx.h"
#include "platform/framework/docview/View.h"
#include "platform/framework/print/PrintInfo.h"
#include "platform/framework/print/PrintJob.h"
#include "platform/framework/print/PrintService.h"
#include "platform/framework/print/PrinterSettings.h"
#include "platform/framework/print/ViewPrintout.h"

namespace platform::print {

// Called by Print after the preview's own job has ended and its window has been asked to close.
void PrintViewDocumentFromPreview(CView* view);

namespace {

// The preview's own Print and Close commands, which reach the frame.
struct PreviewCommands {
    // The frame these commands act on, which is also the key into Previews(). Both handlers do
    // nothing once that frame has no live preview.
    CMDIChildWndEx* frame;
    void OnPrint(wxCommandEvent&) { PrintFromPreview(frame); }
    void OnClose(wxCommandEvent&) { ClosePrintPreview(frame); }
};

// One registry entry. The window is held weakly, so a destroyed window reads as null. The commands
// are shared with the destroy handler, so the object the frame's handlers are bound to lives until
// that handler unbinds them.
struct OpenPreview {
    wxWeakRef<wxPreviewFrame> window;
    ViewPrintPreview* preview;  // owned by the window
    std::shared_ptr<PreviewCommands> commands;
};

// Frame to open preview. The key may be null when the view has no parent frame. OpenPrintPreview
// adds entries and the window's destroy handler erases them.
std::map<const CMDIChildWndEx*, OpenPreview>& Previews()
{
    static std::map<const CMDIChildWndEx*, OpenPreview> previews;
    return previews;
}

// Room around and between the papers, in screen pixels.
constexpr int kPaperGap = 16;
// Two pages start small enough to stand side by side.
constexpr int kTwoPageZoom = 45;

// A document titled "Notes" gives "Notes - Print Preview". No document, or an empty title, gives
// "Print Preview".
wxString PreviewTitle(CView* view)
{
    CDocument* document = view->GetDocument();
    wxString title = document ? platform::core::DisplayTextFromBytes(document->GetTitle()) : wxString();
    return title.empty() ? wxString("Print Preview") : title + " - Print Preview";
}

// The editing control that holds the view's text: the view's window or
// one inside it.
wxStyledTextCtrl* TextControlOf(wxWindow* window)
{
    if (!window)
        return nullptr;
    if (auto* text = dynamic_cast<wxStyledTextCtrl*>(window))
        return text;
    // The search goes depth-first through the children, and the first control found is the one
    // used.
    for (wxWindow* child : window->GetChildren())
        if (wxStyledTextCtrl* text = TextControlOf(child))
            return text;
    return nullptr;
}

}  // namespace

// Hooks the preview printout's layout progress. When the view's window holds a text control, it
// also follows that control's changes. The control is held weakly, so the destructor unbinds only
// a control that still exists.
ViewPrintPreview::ViewPrintPreview(CView* view, wxPrintout* previewPrintout, wxPrintout* printingPrintout,
                                   wxPrintDialogData* data)
    : wxPrintPreview(previewPrintout, printingPrintout, data), m_viewWindow(view->GetSafeHwnd()), m_view(view)
{
    if (auto* printout = dynamic_cast<ViewPrintout*>(previewPrintout))
        printout->SetLayoutProgress([this](int page) { ShowLayoutProgress(page); });
    if (wxStyledTextCtrl* text = TextControlOf(view->GetSafeHwnd())) {
        m_text = text;
        text->Bind(wxEVT_STC_MODIFIED, &ViewPrintPreview::OnTextModified, this);
        text->Bind(platform::core::EVT_TEXT_CHANGED_UNREPORTED, &ViewPrintPreview::OnTextChangedUnreported, this);
    }
}

// Called for each page the printout lays out. The busy cursor starts on the first call and stays
// until EndLayoutProgress.
void ViewPrintPreview::ShowLayoutProgress(int page)
{
    if (!m_layoutBusy)
        m_layoutBusy = std::make_unique<wxBusyCursor>();
    // A few times a second: showing it costs a round trip to the display.
    const wxLongLong now = wxGetLocalTimeMillis();
    // With the time starting at 0, the first call always shows its page. Calls at 1000, 1050 and
    // 1120 ms show the first and the third.
    if (now - m_layoutProgressShownAt < 100)
        return;
    m_layoutProgressShownAt = now;
    auto* window = dynamic_cast<wxPreviewFrame*>(GetFrame());
    if (!window || !window->GetStatusBar())
        return;
    window->SetStatusText(wxString::Format(_("Laying out page %d..."), page));
    window->GetStatusBar()->Update();
}

void ViewPrintPreview::EndLayoutProgress()
{
    // Resetting the time lets the next layout show its first page at once.
    m_layoutBusy.reset();
    m_layoutProgressShownAt = 0;
}

ViewPrintPreview::~ViewPrintPreview()
{
    if (m_text) {
        m_text->Unbind(wxEVT_STC_MODIFIED, &ViewPrintPreview::OnTextModified, this);
        m_text->Unbind(platform::core::EVT_TEXT_CHANGED_UNREPORTED, &ViewPrintPreview::OnTextChangedUnreported, this);
    }
}

void ViewPrintPreview::OnTextModified(wxStyledTextEvent& event)
{
    // Skip lets the control's other handlers see the event too. Only insertions and deletions
    // matter; other modifications leave the layout alone.
    event.Skip();
    const int type = event.GetModificationType();
    const bool inserted = (type & wxSTC_MOD_INSERTTEXT) != 0;
    if (!inserted && (type & wxSTC_MOD_DELETETEXT) == 0)
        return;
    // Called before the adjustment below. The first change of a batch therefore first takes the
    // current page's start, then moves it through this change.
    MarkLayoutStale();
    const long position = event.GetPosition();
    const long length = event.GetLength();
    // With a kept position of 100: inserting 5 at 40 (or at 100) gives 105; deleting 10 at 40
    // gives 90; deleting 10 at 95, which covers 100, gives 95, the start of the deleted range.
    // Changes after the position leave it unchanged.
    if (inserted && position <= m_keptPosition)
        m_keptPosition += length;
    else if (!inserted && position + length <= m_keptPosition)
        m_keptPosition -= length;
    else if (!inserted && position < m_keptPosition)
        m_keptPosition = position;
}

void ViewPrintPreview::OnTextChangedUnreported(wxCommandEvent& event)
{
    event.Skip();
    // Where it changed is not known: the page shown is the one holding the
    // same position, or the last one when the text ends before it.
    MarkLayoutStale();
}

void ViewPrintPreview::MarkLayoutStale()
{
    // Only the first change before the relayout records the page start; later changes only move
    // it.
    if (m_layoutStale)
        return;
    m_layoutStale = true;
    const long start = m_view && m_viewWindow ? m_view->GetPrintPageStart(GetCurrentPage()) : -1;
    // A start of -1, or no view or view window, keeps position 0, the start of the text.
    m_keptPosition = std::max(0L, start);
    // Once the command that changes the text is done with it.
    if (wxFrame* window = GetFrame())
        window->CallAfter([this] { LayOutAgain(); });
}

void ViewPrintPreview::LayOutAgain()
{
    if (!m_layoutStale)
        return;
    // Clearing the flag first lets a change made during the relayout mark the layout stale and
    // queue another one.
    m_layoutStale = false;
    auto* printout = dynamic_cast<ViewPrintout*>(GetPrintout());
    if (!printout || !printout->GetView())
        return;
    // An unreported change can shrink the text below the kept position, so the position is clamped
    // to the text's length.
    if (auto* text = dynamic_cast<wxStyledTextCtrl*>(m_text.get()))
        m_keptPosition = std::min(m_keptPosition, static_cast<long>(text->GetLength()));
    // The job restarts and the cached bitmaps are dropped, since they show the old text.
    printout->RestartJob();
    m_renderedPages.clear();
    const int page = printout->PageHolding(m_keptPosition);
    EndLayoutProgress();
    ShowPageAgain(page);
}

void ViewPrintPreview::ShowPageAgain(int page)
{
    // Another page first, so that the same number is drawn anew too.
    wxPrintPreview::SetCurrentPage(0);
    wxPrintPreview::SetCurrentPage(page);
    UpdatePageCount();
}

bool ViewPrintPreview::Print(bool)
{
    // The view's window is gone, so there is nothing to print.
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
    // The frame is only asked to close here; the print itself goes through the view's own job, not
    // the toolkit's printing printout.
    if (wxFrame* window = GetFrame())
        window->Close(true);
    PrintViewDocumentFromPreview(m_view);
    return true;
}

int ViewPrintPreview::GetMaxPage() const
{
    // The count comes from the printout's print info rather than from the toolkit's own value; the
    // toolkit's value is used only for other printouts.
    if (auto* printout = dynamic_cast<ViewPrintout*>(GetPrintout()))
        return static_cast<int>(printout->GetInfo().GetMaxPage());
    return wxPrintPreview::GetMaxPage();
}

bool ViewPrintPreview::SetCurrentPage(int page)
{
    auto* printout = dynamic_cast<ViewPrintout*>(GetPrintout());
    // With no view printout, every page counts as existing.
    const bool exists = !printout || printout->PageExists(page);
    EndLayoutProgress();
    // For a page that does not exist: while the end is unknown the request fails; once it is known
    // the last page is shown instead, so asking for page 12 of a 9-page text shows 9.
    if (!exists) {
        UpdatePageCount();
        if (!printout->LastPageKnown())
            return false;
        page = static_cast<int>(printout->GetInfo().GetMaxPage());
    }
    const bool changed = wxPrintPreview::SetCurrentPage(page);
    UpdatePageCount();
    // The control bar writes the number it asked for once this returns.
    UpdatePageCountLater();
    return changed;
}

bool ViewPrintPreview::UpdatePageRendering()
{
    // The toolkit redraws and may write its own page numbers, so the true ones are put back
    // afterwards.
    const bool changed = wxPrintPreview::UpdatePageRendering();
    UpdatePageCount();
    return changed;
}

void ViewPrintPreview::UpdatePageCount()
{
    auto* window = dynamic_cast<wxPreviewFrame*>(GetFrame());
    auto* printout = dynamic_cast<ViewPrintout*>(GetPrintout());
    if (!window || !printout)
        return;
    const int page = GetCurrentPage();
    const bool known = printout->LastPageKnown();
    const int count = GetMaxPage();
    if (wxPreviewControlBar* bar = window->GetControlBar()) {
        if (!m_pageFieldsSized) {
            // The page field takes any page number up to the largest a job
            // can have, so that the toolkit never refuses one it writes, and
            // both fields have room for five digits.
            m_pageFieldsSized = true;
            bar->SetPageInfo(GetMinPage(), static_cast<int>(kOpenEndedMaxPage));
        }
        // Empty while the end is open; "/ 9" once nine pages are known.
        const wxString countLabel = known ? wxString::Format("/ %d", count) : wxString();
        // The page field is the bar's text control. The count label is a static text that is empty
        // or starts with "/", so the bar's other labels are left alone.
        for (wxWindow* child : bar->GetChildren()) {
            if (auto* field = dynamic_cast<wxTextCtrl*>(child)) {
                const wxString number = wxString::Format("%d", page);
                // Writes only when the value differs; ChangeValue sends no text-changed event.
                if (field->GetValue() != number)
                    field->ChangeValue(number);
            } else if (auto* label = dynamic_cast<wxStaticText*>(child);
                       label && label->GetLabel() != countLabel &&
                       (label->GetLabel().StartsWith("/") || label->GetLabel().empty())) {
                // Sized for the largest count so the label keeps its width as the count changes.
                label->SetMinSize(label->GetTextExtent(wxString::Format("/ %u", kOpenEndedMaxPage)));
                label->SetLabel(countLabel);
                bar->Layout();
            }
        }
    }
    const wxString status =
        known ? wxString::Format(_("Page %d of %d"), page, count) : wxString::Format(_("Page %d"), page);
    // Set only when the text differs, which avoids redrawing the status bar on every paint.
    if (window->GetStatusBar() && window->GetStatusBar()->GetStatusText() != status)
        window->SetStatusText(status);
}

void ViewPrintPreview::UpdatePageCountLater()
{
    // At most one deferred update waits at a time, and none without a frame.
    if (m_pageCountUpdatePending || !GetFrame())
        return;
    m_pageCountUpdatePending = true;
    GetFrame()->CallAfter([this] {
        m_pageCountUpdatePending = false;
        UpdatePageCount();
    });
}

void ViewPrintPreview::SetPagesShown(int pages)
{
    // Values outside the range are clamped, so 0 gives 1 and 3 gives 2. The scrollbars are fitted
    // again on the next two-page paint.
    m_pagesShown = std::clamp(pages, 1, 2);
    m_scrollbarsFitted = false;
    if (wxPreviewCanvas* canvas = GetCanvas())
        canvas->Refresh();
}

bool ViewPrintPreview::PaperOnScreen(wxSize& paper, wxRect& printable) const
{
    const wxPrintout* printout = GetPrintout();
    if (!printout)
        return false;
    int pageWidth = 0, pageHeight = 0, screenX = 0, screenY = 0, printerX = 0, printerY = 0;
    printout->GetPageSizePixels(&pageWidth, &pageHeight);
    printout->GetPPIScreen(&screenX, &screenY);
    printout->GetPPIPrinter(&printerX, &printerY);
    // Any size or resolution that is zero or negative, for instance before the first page is laid
    // out, gives false.
    if (pageWidth <= 0 || pageHeight <= 0 || screenX <= 0 || screenY <= 0 || printerX <= 0 || printerY <= 0)
        return false;
    const double zoom = GetZoom() / 100.0;
    // Printer pixels become screen pixels at the zoom. At 50%, with 96 dpi on screen and 600 dpi
    // on the printer, the scale is 0.08, so a page 4800 pixels wide is 384 pixels wide on screen.
    const double scaleX = zoom * screenX / printerX;
    const double scaleY = zoom * screenY / printerY;
    wxRect paperPixels = printout->GetPaperRectPixels();
    // Without a paper rectangle, the paper is taken to be the printable page.
    if (paperPixels.IsEmpty())
        paperPixels = wxRect(0, 0, pageWidth, pageHeight);
    paper = wxSize(int(paperPixels.width * scaleX), int(paperPixels.height * scaleY));
    // The paper rectangle's origin lies before the printable area, so its negation is the
    // printable part's offset on the paper. For example, x = -100 printer pixels at scale 0.08
    // gives an offset of 8.
    printable = wxRect(int(-paperPixels.x * scaleX), int(-paperPixels.y * scaleY), int(pageWidth * scaleX),
                       int(pageHeight * scaleY));
    return paper.x > 0 && paper.y > 0 && printable.width > 0 && printable.height > 0;
}

wxPoint ViewPrintPreview::FirstPaperPosition(const wxPreviewCanvas& canvas, wxSize paper) const
{
    const wxSize room = canvas.GetClientSize();
    // The row of papers is centred but kept at least kPaperGap from the edges. Two papers 384 wide
    // with a 16-pixel gap span 784, so in a canvas 1000 wide they start at 108.
    const int width = m_pagesShown * paper.x + (m_pagesShown - 1) * kPaperGap;
    return wxPoint(std::max(kPaperGap, (room.x - width) / 2), std::max(kPaperGap, (room.y - paper.y) / 2));
}

const wxBitmap& ViewPrintPreview::RenderedPage(int page, wxSize size)
{
    auto found = m_renderedPages.find(page);
    // A cached invalid bitmap marks a page past the end and is reused at any size. A valid bitmap
    // is reused only at the same size.
    if (found != m_renderedPages.end() && (!found->second.IsOk() || found->second.GetSize() == size))
        return found->second;
    wxBitmap bitmap(size);
    bool drawn = false;
    if (auto* printout = dynamic_cast<ViewPrintout*>(GetPrintout())) {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        drawn = printout->RenderPreviewPage(dc, page);
    }
    // Stored in the map, so the returned reference stays valid until the cache is cleared or this
    // page is stored again.
    return m_renderedPages[page] = drawn ? bitmap : wxBitmap();
}

bool ViewPrintPreview::PaintPage(wxPreviewCanvas* canvas, wxDC& dc)
{
    wxSize paper;
    wxRect printable;
    // For one page, or while the paper size is not yet known, the toolkit paints.
    if (m_pagesShown < 2 || !canvas || !PaperOnScreen(paper, printable)) {
        const bool painted = wxPrintPreview::PaintPage(canvas, dc);
        UpdatePageCount();
        return painted;
    }
    // The scrollbars are fitted once after each SetPagesShown, on the first two-page paint.
    if (!m_scrollbarsFitted) {
        m_scrollbarsFitted = true;
        AdjustScrollbars(canvas);
    }
    wxPoint at = FirstPaperPosition(*canvas, paper);
    // Draws the current page and the next one, left to right.
    for (int page = GetCurrentPage(); page < GetCurrentPage() + m_pagesShown; ++page) {
        const wxBitmap& rendered = RenderedPage(page, printable.GetSize());
        // Past the last page the place stays empty.
        if (!rendered.IsOk())
            break;
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        // A black shadow offset 4 pixels down and right, then the white paper over it, then the
        // page at its printable offset.
        dc.DrawRectangle(at.x + 4, at.y + 4, paper.x, paper.y);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(at.x, at.y, paper.x, paper.y);
        dc.DrawBitmap(rendered, at.x + printable.x, at.y + printable.y);
        at.x += paper.x + kPaperGap;
    }
    UpdatePageCount();
    return true;
}

void ViewPrintPreview::AdjustScrollbars(wxPreviewCanvas* canvas)
{
    wxSize paper;
    wxRect printable;
    if (m_pagesShown < 2 || !canvas || !PaperOnScreen(paper, printable)) {
        wxPrintPreview::AdjustScrollbars(canvas);
        return;
    }
    // Room for the papers with gaps at both sides and between them: two papers 384 wide need
    // 2*384+3*16 = 816.
    const int width = m_pagesShown * paper.x + (m_pagesShown + 1) * kPaperGap;
    const int height = paper.y + 2 * kPaperGap;
    if (canvas->GetVirtualSize() != wxSize(width, height))
        canvas->SetScrollbars(10, 10, width / 10, height / 10, 0, 0, true);
}

void ViewPrintPreview::SetZoom(int percent)
{
    // Bitmaps drawn at the old zoom are dropped before zooming.
    m_renderedPages.clear();
    wxPrintPreview::SetZoom(percent);
    AdjustScrollbars(GetCanvas());
}

wxPreviewFrame* PrintPreviewOf(const CMDIChildWndEx* frame)
{
    auto found = Previews().find(frame);
    return found == Previews().end() ? nullptr : found->second.window.get();
}

ViewPrintPreview* PrintPreviewJobOf(const CMDIChildWndEx* frame)
{
    // operator[] runs only after the lookup found the frame, so it adds no entry.
    return PrintPreviewOf(frame) ? Previews()[frame].preview : nullptr;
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

// The body of AFXPrintPreview.
BOOL OpenPrintPreview(CView* view)
{
    if (!view || !view->GetSafeHwnd())
        return FALSE;
    CMDIChildWndEx* frame = view->GetParentFrame();
    // A frame shows one preview at a time; a second request only raises the open one.
    if (wxPreviewFrame* open = PrintPreviewOf(frame)) {
        open->Raise();
        return TRUE;
    }

    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    // The stored page count; the view may change it while it prepares.
    if (CWinAppEx* app = AfxGetApp())
        info->m_nNumPreviewPages = app->GetPreviewPages();
    // The view fills in the job's settings; if it refuses, no preview opens.
    if (!view->OnPreparePrinting(info.get()))
        return FALSE;
    // Any count of 2 or more shows two pages side by side.
    const int pagesShown = info->m_nNumPreviewPages >= 2 ? 2 : 1;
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
    preview->SetPagesShown(pagesShown);
    if (pagesShown == 2)
        preview->SetZoom(kTwoPageZoom);

    wxWindow* owner = wxGetTopLevelParent(view->GetSafeHwnd());
    const wxSize windowSize = pagesShown == 2 ? wxSize(900, 800) : wxSize(700, 800);
    auto* window = new wxPreviewFrame(preview, owner, title, wxDefaultPosition, windowSize);
    // Non-modal: a modal preview that is destroyed leaves its owner disabled.
    window->InitializeWithModality(wxPreviewFrame_NonModal);

    // Shared by the registry entry and the destroy handler. The frame's handlers are bound to its
    // raw pointer.
    auto commands = std::make_shared<PreviewCommands>(PreviewCommands{frame});
    Previews()[frame] = OpenPreview{window, preview, commands};
    if (frame) {
        // The frame enters its print-preview state here, and the destroy handler takes it out
        // again.
        frame->SetPrintPreview(TRUE);
        frame->Bind(wxEVT_MENU, &PreviewCommands::OnPrint, commands.get(), AFX_ID_PREVIEW_PRINT);
        frame->Bind(wxEVT_MENU, &PreviewCommands::OnClose, commands.get(), AFX_ID_PREVIEW_CLOSE);
    }
    // The frame can be destroyed before the preview window; the weak reference keeps the destroy
    // handler away from it.
    wxWeakRef<wxWindow> frameAlive(frame);
    window->Bind(wxEVT_DESTROY, [frame, frameAlive, window, commands](wxWindowDestroyEvent& event) {
        event.Skip();
        // Acts only on the destruction of the preview window itself.
        if (event.GetEventObject() != window)
            return;
        if (frameAlive) {
            frame->SetPrintPreview(FALSE);
            frame->Unbind(wxEVT_MENU, &PreviewCommands::OnPrint, commands.get(), AFX_ID_PREVIEW_PRINT);
            frame->Unbind(wxEVT_MENU, &PreviewCommands::OnClose, commands.get(), AFX_ID_PREVIEW_CLOSE);
        }
        auto found = Previews().find(frame);
        // Erases the entry only when it still belongs to this window or its window is already
        // gone, so an entry for a newer preview of the same frame is kept.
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

}  // namespace platform::print

BOOL AFXPrintPreview(CView* view)
{
    return platform::print::OpenPrintPreview(view);
}
