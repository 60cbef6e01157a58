#pragma once
// wx's printout driving a view's print operations the way the class
// library's print loop does: the view prepares once, begins once, and for
// each page asked for decides in OnPrepareDC whether the page exists before
// printing it in OnPrint; it ends once, when the printout goes away.
//
// Units: every context the view draws on holds fonts at n points as
// n x screen-PPI / 72 of its units, whatever its resolution, so the view works
// in units of 1/screen-PPI inch and the context's scale maps them onto the
// printer's dots (or the preview's pixels): a font comes out at its point
// size on paper. The origin is the top left of the printable area, which is
// the sheet less the printer's own margins. Page breaks are measured on the
// printer's context when printing and on a context of the printer's
// resolution in preview, so that both break pages alike at any zoom.

#include <functional>
#include <memory>

#include <wx/print.h>
#include <wx/weakref.h>

#include "platform/framework/print/DC.h"
#include "platform/framework/print/PrintInfo.h"
#include "platform/framework/print/PrinterMargins.h"

class CView;

namespace platform::print {

class ViewPrintout : public wxPrintout {
public:
    ViewPrintout(CView* view, std::unique_ptr<CPrintInfo> info, const wxString& title);
    ~ViewPrintout() override;

    void OnPreparePrinting() override {}
    void OnBeginPrinting() override;
    void OnEndPrinting() override {}
    // Printing: once the printer's context exists, every page is laid out
    // invisibly so that the print loop knows how many pages to produce. The
    // preview lays out pages only as they are shown: its maximum page stays
    // open until the page on which the text ends has been produced.
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    CPrintInfo& GetInfo() { return *m_info; }
    CView* GetView() const;

    // Produces page `page` into `dc`, whose device area is the whole sheet,
    // as OnPrintPage does; false when the page does not exist.
    bool RenderPage(wxDC& dc, int page);
    bool RenderPage(wxDC& dc, wxSize deviceSize, int page);
    // A page of the preview at any zoom: drawn at a whole number of pixels
    // per unit of the view (at least one, as at 100 %) and the picture
    // scaled to the size of `dc`. The component lays the text out on the
    // measuring context but draws it run by run in the output's fonts,
    // whose hinted widths at other sizes are not the laid-out ones scaled:
    // words of another colour would run into each other.
    bool RenderPreviewPage(wxDC& dc, int page);
    // Whether the page exists, laying out the pages before it unseen when
    // their starts are not known yet, one after another: `progress` hears
    // of each page laid out once the work has taken half a second.
    bool PageExists(int page);
    void SetLayoutProgress(std::function<void(int page)> progress) { m_layoutProgress = std::move(progress); }
    // Lays out every page invisibly, so that the maximum page is known.
    void FindLastPage();
    bool LastPageKnown() const { return m_info->GetMaxPage() != kOpenEndedMaxPage; }
    // Ends the view's part of the job now (it ends with the printout
    // otherwise), so that another job may begin on the same view.
    void EndJob();
    // Forgets every page found so far, as after a change of the text: the
    // job begins again and its last page is open once more.
    void RestartJob();
    // The page on which the text position lies, laying out the pages up to
    // it; the last page for a position past the text's end.
    int PageHolding(long position);

    // The context that measures the pages of a preview.
    wxDC& PreviewMeasuringContext() { return PrinterResolutionContext(); }

    // The page as the view sees it: its caps (printable size and units per
    // inch), and the sheet with the printable area's place on it, in the same units.
    struct PageGeometry {
        DeviceCaps caps;
        wxSize sheet;
        wxPoint printableOrigin;
        double printerDotsPerUnit = 1;
    };
    const PageGeometry& Geometry();

private:
    // Scale and origin of `dc` for the view's units over the whole sheet.
    void PrepareContext(wxDC& dc, wxSize deviceSize);
    // The context that measures for pages drawn on `output`.
    wxDC& MeasuringFor(wxDC& output);
    wxDC& PrinterResolutionContext();
    void EnsureBegun(wxDC& output);
    bool PageExistsNow(int page);

    CView* m_view;
    wxWeakRef<wxWindow> m_viewWindow;  // the view is only used while its window lives
    std::unique_ptr<CPrintInfo> m_info;
    bool m_begun = false;
    // Printing: the toolkit's print loop on GTK produces only the first page
    // of a range that does not begin at page 1, so it is handed the job's
    // pages counted from the first one asked for.
    UINT m_pagesSkipped = 0;
    std::unique_ptr<PageGeometry> m_geometry;
    std::function<void(int page)> m_layoutProgress;
    // A vector surface of the printer's resolution, which measures text as
    // the printer's surface does (unhinted); nothing drawn on it is kept.
    std::unique_ptr<wxDC> m_printerResolution;
    std::shared_ptr<void> m_printerResolutionSurface;
};

}  // namespace platform::print
