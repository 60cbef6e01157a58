#pragma once
// The print preview shown for a view's frame: a non-modal preview window
// whose Print button prints through the view's own print job, and the
// bookkeeping of which frame shows which preview.

#include <map>
#include <memory>

#include <wx/bitmap.h>
#include <wx/longlong.h>
#include <wx/print.h>

class CView;
class CMDIChildWndEx;
class wxPreviewFrame;
class wxStyledTextEvent;
class wxBusyCursor;

namespace platform::print {

class ViewPrintPreview : public wxPrintPreview {
public:
    ViewPrintPreview(CView* view, wxPrintout* previewPrintout, wxPrintout* printingPrintout, wxPrintDialogData* data);
    ~ViewPrintPreview() override;
    // Prints the document with the print dialog; reports a missing print service.
    bool Print(bool interactive) override;

    // How many pages stand side by side, the current one on the left: 1 or 2.
    void SetPagesShown(int pages);
    int GetPagesShown() const { return m_pagesShown; }

    // The last page is known only once the text's end has been laid out;
    // until then the preview offers pages up to the open-ended maximum and
    // a page past the end takes it to the last page instead.
    int GetMaxPage() const override;
    bool SetCurrentPage(int page) override;

    bool PaintPage(wxPreviewCanvas* canvas, wxDC& dc) override;
    bool UpdatePageRendering() override;
    void AdjustScrollbars(wxPreviewCanvas* canvas) override;
    void SetZoom(int percent) override;

private:
    // The paper and its printable part on the screen at the current zoom;
    // false until the first page has been laid out for the preview.
    bool PaperOnScreen(wxSize& paper, wxRect& printable) const;
    wxPoint FirstPaperPosition(const wxPreviewCanvas& canvas, wxSize paper) const;
    // The page drawn at the screen size, or an invalid bitmap past the end.
    const wxBitmap& RenderedPage(int page, wxSize size);
    // Shows the current page and, once it is known, the page count in the
    // control bar and the status bar; while the count is open only the
    // page number. The toolkit's own code writes the page number it was
    // asked for and its open-ended maximum; this puts the true ones back.
    void UpdatePageCount();
    void UpdatePageCountLater();

    // The text under the preview changed: the current page's first
    // character is followed through the change, and once the change is
    // done the pages are laid out again from the start and the page that
    // holds that character is shown.
    void OnTextModified(wxStyledTextEvent& event);
    // The text changed by an edit that reported no modifications.
    void OnTextChangedUnreported(wxCommandEvent& event);
    // Keeps the current page's first character and lays out again once the
    // command that changes the text is done.
    void MarkLayoutStale();
    void LayOutAgain();
    // Shows the page drawn anew, with its number in the control bar.
    void ShowPageAgain(int page);

    // A layout that takes a while shows the busy cursor and the page it
    // has reached in the status bar, until it ends.
    void ShowLayoutProgress(int page);
    void EndLayoutProgress();

    std::unique_ptr<wxBusyCursor> m_layoutBusy;
    wxLongLong m_layoutProgressShownAt = 0;
    wxWeakRef<wxWindow> m_text;
    long m_keptPosition = 0;
    bool m_layoutStale = false;

    wxWeakRef<wxWindow> m_viewWindow;
    CView* m_view;
    int m_pagesShown = 1;
    bool m_pageFieldsSized = false;
    bool m_pageCountUpdatePending = false;
    bool m_scrollbarsFitted = false;
    std::map<int, wxBitmap> m_renderedPages;
};

// The preview window a frame shows, or null.
wxPreviewFrame* PrintPreviewOf(const CMDIChildWndEx* frame);
// The preview that window shows, or null.
ViewPrintPreview* PrintPreviewJobOf(const CMDIChildWndEx* frame);
// Prints from the frame's preview (the preview's Print button).
void PrintFromPreview(CMDIChildWndEx* frame);
// Closes the frame's preview (the preview's Close button).
void ClosePrintPreview(CMDIChildWndEx* frame);

}  // namespace platform::print
