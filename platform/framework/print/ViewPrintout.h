#pragma once
// wx's printout driving a view's print operations the way the class
// library's print loop does: the view prepares once, begins once, and for
// each page asked for decides in OnPrepareDC whether the page exists before
// printing it in OnPrint; it ends once, when the printout goes away.
//
// The page is drawn in units of the context's own resolution over the whole
// paper (a printer's dots; the screen's pixels in preview), scaled onto the
// context, so that layout and page breaks do not depend on the preview zoom.

#include <memory>

#include <wx/print.h>
#include <wx/weakref.h>

#include "print/DC.h"
#include "print/PrintInfo.h"

class CView;

class ViewPrintout : public wxPrintout {
public:
    ViewPrintout(CView* view, std::unique_ptr<CPrintInfo> info, const wxString& title);
    ~ViewPrintout() override;

    void OnPreparePrinting() override {}
    void OnBeginPrinting() override;
    void OnEndPrinting() override {}
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    CPrintInfo& GetInfo() { return *m_info; }
    CView* GetView() const;

    // Produces page `page` into `dc` as OnPrintPage does; false when the page
    // does not exist. Used by the preview and by anything that renders pages.
    bool RenderPage(wxDC& dc, int page);
    // Lays out every page invisibly, so that the maximum page is known.
    void FindLastPage();
    // Ends the view's part of the job now (it ends with the printout
    // otherwise), so that another job may begin on the same view.
    void EndJob();

    // Caps of a context for drawing a page of the given paper size in mm.
    static DeviceCaps CapsFor(wxDC& dc, wxSize paperMillimetres);

private:
    void EnsureBegun(wxDC* dc);
    wxDC& MeasuringFallback();
    wxSize PaperMillimetres();

    CView* m_view;
    wxWeakRef<wxWindow> m_viewWindow;  // the view is only used while its window lives
    std::unique_ptr<CPrintInfo> m_info;
    bool m_begun = false;
    std::unique_ptr<wxDC> m_fallbackDC;
};
