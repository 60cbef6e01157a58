#include "print/ViewPrintout.h"

#include <algorithm>
#include <cmath>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "docview/View.h"

ViewPrintout::ViewPrintout(CView* view, std::unique_ptr<CPrintInfo> info, const wxString& title)
    : wxPrintout(title), m_view(view), m_viewWindow(view ? view->GetSafeHwnd() : nullptr), m_info(std::move(info))
{
    if (!m_info)
        m_info = std::make_unique<CPrintInfo>();
}

ViewPrintout::~ViewPrintout()
{
    EndJob();
}

void ViewPrintout::EndJob()
{
    if (m_begun && GetView()) {
        CDC dc(&MeasuringFallback(), &MeasuringFallback(), CapsFor(MeasuringFallback(), PaperMillimetres()));
        m_view->OnEndPrinting(&dc, m_info.get());
    }
    m_begun = false;
}

CView* ViewPrintout::GetView() const
{
    return m_viewWindow ? m_view : nullptr;
}

wxDC& ViewPrintout::MeasuringFallback()
{
    if (!m_fallbackDC) {
        auto memory = std::make_unique<wxMemoryDC>();
        wxBitmap bitmap(1, 1);
        memory->SelectObject(bitmap);
        m_fallbackDC = std::move(memory);
    }
    return *m_fallbackDC;
}

wxSize ViewPrintout::PaperMillimetres()
{
    int width = 0, height = 0;
    GetPageSizeMM(&width, &height);
    if (width <= 0 || height <= 0)
        return wxSize(210, 297);  // no printer told us: A4
    return wxSize(width, height);
}

DeviceCaps ViewPrintout::CapsFor(wxDC& dc, wxSize paperMillimetres)
{
    const wxSize ppi = dc.GetPPI();
    DeviceCaps caps;
    caps.logPixelsX = ppi.x > 0 ? ppi.x : 96;
    caps.logPixelsY = ppi.y > 0 ? ppi.y : 96;
    caps.horzRes = static_cast<int>(std::lround(paperMillimetres.x * caps.logPixelsX / 25.4));
    caps.vertRes = static_cast<int>(std::lround(paperMillimetres.y * caps.logPixelsY / 25.4));
    return caps;
}

void ViewPrintout::EnsureBegun(wxDC* dc)
{
    if (m_begun || !GetView())
        return;
    m_begun = true;
    wxDC& target = dc ? *dc : MeasuringFallback();
    CDC cdc(&target, &target, CapsFor(target, PaperMillimetres()));
    m_view->OnBeginPrinting(&cdc, m_info.get());
}

void ViewPrintout::OnBeginPrinting()
{
    EnsureBegun(GetDC());
}

void ViewPrintout::FindLastPage()
{
    EnsureBegun(GetDC());
    if (!GetView() || m_info->GetMaxPage() != kOpenEndedMaxPage)
        return;
    // Asking for the last possible page makes the view lay out every page
    // without drawing and settle the maximum page on the way.
    wxDC& dc = GetDC() ? *GetDC() : MeasuringFallback();
    CDC cdc(&dc, &dc, CapsFor(dc, PaperMillimetres()));
    const UINT current = m_info->m_nCurPage;
    m_info->m_nCurPage = kOpenEndedMaxPage;
    m_info->m_bContinuePrinting = TRUE;
    cdc.SaveDC();
    cdc.IntersectClipRect(0, 0, 0, 0);
    m_view->OnPrepareDC(&cdc, m_info.get());
    cdc.RestoreDC(-1);
    m_info->m_nCurPage = current;
    m_info->m_bContinuePrinting = TRUE;
}

void ViewPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    FindLastPage();
    const int first = static_cast<int>(m_info->GetMinPage());
    const int last = static_cast<int>(m_info->GetMaxPage());
    *minPage = first;
    *maxPage = last;
    *pageFrom = std::max(first, static_cast<int>(m_info->GetFromPage()));
    *pageTo = std::min(last, static_cast<int>(m_info->GetToPage()));
}

bool ViewPrintout::HasPage(int page)
{
    return page >= static_cast<int>(m_info->GetMinPage()) && page <= static_cast<int>(m_info->GetMaxPage());
}

bool ViewPrintout::RenderPage(wxDC& dc, int page)
{
    if (!GetView() || page < 1)
        return false;
    EnsureBegun(&dc);
    const DeviceCaps caps = CapsFor(dc, PaperMillimetres());
    // The whole page in our units, scaled onto the context.
    const wxSize deviceSize = dc.GetSize();
    dc.SetDeviceOrigin(0, 0);
    dc.SetLogicalOrigin(0, 0);
    if (caps.horzRes > 0 && caps.vertRes > 0)
        dc.SetUserScale(double(deviceSize.x) / caps.horzRes, double(deviceSize.y) / caps.vertRes);
    dc.SetFont(*wxNORMAL_FONT);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetTextForeground(*wxBLACK);

    CDC cdc(&dc, &dc, caps);
    m_info->m_nCurPage = static_cast<UINT>(page);
    m_info->m_bContinuePrinting = TRUE;
    m_view->OnPrepareDC(&cdc, m_info.get());
    if (!m_info->m_bContinuePrinting)
        return false;
    m_info->m_rectDraw = CRect(0, 0, caps.horzRes, caps.vertRes);
    m_view->OnPrint(&cdc, m_info.get());
    return true;
}

bool ViewPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    return dc && RenderPage(*dc, page);
}
