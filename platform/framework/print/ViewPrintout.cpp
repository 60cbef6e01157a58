/*
 * Drives a view's print calls from wx's printout, for both printing and preview. Geometry works
 * out the sheet, the printable origin and the caps in the view's units once per job;
 * PrepareContext maps those units onto any context; EnsureBegun gives the view OnBeginPrinting the
 * first time a page is laid out or drawn. A page exists when the view's OnPrepareDC leaves
 * m_bContinuePrinting set, which is tested with all output clipped away; a page is drawn by
 * OnPrepareDC and then OnPrint. EndJob ends the view's part and drops the cached geometry and
 * measuring context.
 */
#include "platform/framework/print/ViewPrintout.h"

#include <algorithm>
#include <cmath>

#include <cairo-pdf.h>
#include <cairo.h>

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/time.h>

#include "platform/framework/docview/View.h"
#include "platform/framework/print/CairoCanvas.h"

namespace platform::print {

namespace {

// What a printout is told when nobody set it up (pages rendered outside a
// print job): A4 at a common printer resolution.
const wxSize kDefaultSheetMm(210, 297);
constexpr int kDefaultPrinterPpi = 300;
constexpr int kDefaultScreenPpi = 96;
// A layout that takes longer shows that it works and how far it got.
constexpr int kLayoutShownAfterMs = 500;

// 2540 hundredths of a millimetre make an inch: A4's width of 21000 at 96 units per inch is 793.7,
// rounded to 794.
int HundredthsMmToUnits(int hundredths, int unitsPerInch)
{
    return static_cast<int>(std::lround(hundredths * unitsPerInch / 2540.0));
}

// The printer's page as a graphics context over its own cairo surface: the
// toolkit's printer context loses its origin for text drawn after a filled
// rectangle (the line numbers landed at the corner of the sheet), while the
// graphics context draws exactly as the preview's memory context does.
class PrinterCanvas {
public:
    // Falls back to the printer's own context when it has no cairo context or no canvas could be
    // made over it; the state pushed here is popped by the destructor.
    explicit PrinterCanvas(wxDC& printer) : m_printer(printer)
    {
        void* cairo = printer.GetImpl() ? printer.GetImpl()->GetCairoContext() : nullptr;
        m_canvas = CanvasOverCairo(cairo, printer.GetSize());
        if (m_canvas)
            m_canvas->GetGraphicsContext()->PushState();
    }
    ~PrinterCanvas()
    {
        if (m_canvas && m_canvas->GetGraphicsContext())
            m_canvas->GetGraphicsContext()->PopState();
    }
    PrinterCanvas(const PrinterCanvas&) = delete;
    PrinterCanvas& operator=(const PrinterCanvas&) = delete;

    wxDC& Get() { return m_canvas ? static_cast<wxDC&>(*m_canvas) : m_printer; }
    wxSize Size() const { return m_printer.GetSize(); }

private:
    wxDC& m_printer;
    std::unique_ptr<wxDC> m_canvas;
};

}  // namespace

// The window is held by a weak reference, so GetView turns null once it is destroyed; a missing
// print info is replaced by a default one.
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

CView* ViewPrintout::GetView() const
{
    return m_viewWindow ? m_view : nullptr;
}

// Cached until EndJob. Example: an A4 sheet at 96 screen PPI and a 300 PPI printer gives 794 x
// 1123 units and 3.125 dots per unit, and a left margin of 423 hundredths becomes 16 units. Zero
// margins leave the whole sheet printable; the caps' sizes never drop below 1.
const ViewPrintout::PageGeometry& ViewPrintout::Geometry()
{
    if (m_geometry)
        return *m_geometry;
    int sheetWidthMm = 0, sheetHeightMm = 0, printerX = 0, printerY = 0, screenX = 0, screenY = 0;
    GetPageSizeMM(&sheetWidthMm, &sheetHeightMm);
    GetPPIPrinter(&printerX, &printerY);
    GetPPIScreen(&screenX, &screenY);
    if (sheetWidthMm <= 0 || sheetHeightMm <= 0) {
        sheetWidthMm = kDefaultSheetMm.x;
        sheetHeightMm = kDefaultSheetMm.y;
    }
    const int printerPpi = printerY > 0 ? printerY : kDefaultPrinterPpi;
    const int unitsPerInch = screenY > 0 ? screenY : kDefaultScreenPpi;

    auto geometry = std::make_unique<PageGeometry>();
    geometry->printerDotsPerUnit = double(printerPpi) / unitsPerInch;
    geometry->sheet = wxSize(HundredthsMmToUnits(sheetWidthMm * 100, unitsPerInch),
                             HundredthsMmToUnits(sheetHeightMm * 100, unitsPerInch));
    const std::string printer = m_info->m_pPD->GetDialogData().GetPrintData().GetPrinterName().utf8_string();
    const PaperMargins margins = PrinterPaperMargins(printer, sheetWidthMm * 100, sheetHeightMm * 100);
    const int left = HundredthsMmToUnits(margins.left, unitsPerInch);
    const int top = HundredthsMmToUnits(margins.top, unitsPerInch);
    const int right = HundredthsMmToUnits(margins.right, unitsPerInch);
    const int bottom = HundredthsMmToUnits(margins.bottom, unitsPerInch);
    geometry->printableOrigin = wxPoint(left, top);
    geometry->caps.logPixelsX = unitsPerInch;
    geometry->caps.logPixelsY = unitsPerInch;
    geometry->caps.horzRes = std::max(1, geometry->sheet.x - left - right);
    geometry->caps.vertRes = std::max(1, geometry->sheet.y - top - bottom);
    m_geometry = std::move(geometry);
    return *m_geometry;
}

void ViewPrintout::PrepareContext(wxDC& dc, wxSize device)
{
    const PageGeometry& geometry = Geometry();
    // The scale maps the sheet's units onto the device's size, e.g. 2480 dots over 794 units is
    // about 3.12; with no device size the printer's dots per unit are used. The device origin then
    // puts the view's (0, 0) at the printable area's corner.
    const double scaleX = device.x > 0 ? double(device.x) / geometry.sheet.x : geometry.printerDotsPerUnit;
    const double scaleY = device.y > 0 ? double(device.y) / geometry.sheet.y : geometry.printerDotsPerUnit;
    dc.SetLogicalOrigin(0, 0);
    dc.SetUserScale(scaleX, scaleY);
    dc.SetDeviceOrigin(static_cast<wxCoord>(std::lround(geometry.printableOrigin.x * scaleX)),
                       static_cast<wxCoord>(std::lround(geometry.printableOrigin.y * scaleY)));
    dc.SetFont(*wxNORMAL_FONT);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetTextForeground(*wxBLACK);
}

wxDC& ViewPrintout::PrinterResolutionContext()
{
    if (!m_printerResolution) {
        const PageGeometry& geometry = Geometry();
        // Dots per point are dots per unit times logPixelsX / 72: 3.125 x 96 / 72 is about 4.17.
        const double dotsPerPoint = geometry.printerDotsPerUnit * geometry.caps.logPixelsX / 72.0;
        // A PDF surface that writes nowhere, in the printer's dots as the
        // printer's own surface is.
        cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
            [](void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }, nullptr,
            geometry.sheet.x * 72.0 / geometry.caps.logPixelsX, geometry.sheet.y * 72.0 / geometry.caps.logPixelsY);
        // The PDF surface is sized in points (794 units x 72 / 96 = 595.5), and the shared pointer
        // destroys it through cairo on reset.
        m_printerResolutionSurface.reset(surface,
                                         [](void* s) { cairo_surface_destroy(static_cast<cairo_surface_t*>(s)); });
        cairo_t* cairo = cairo_create(surface);
        // Scaled down by the dots per point, the cairo context takes coordinates in the printer's
        // dots, 794 x 3.125 = 2481 of them across A4.
        cairo_scale(cairo, 1 / dotsPerPoint, 1 / dotsPerPoint);
        const wxSize dots(static_cast<int>(std::lround(geometry.sheet.x * geometry.printerDotsPerUnit)),
                          static_cast<int>(std::lround(geometry.sheet.y * geometry.printerDotsPerUnit)));
        m_printerResolution = CanvasOverCairo(cairo, dots);
        cairo_destroy(cairo);  // the canvas holds its own references
        // Set up as a job's page is (origin included), so that a text
        // measured here is drawn there without being laid out again.
        PrepareContext(*m_printerResolution, wxSize());
    }
    return *m_printerResolution;
}

// The preview, and anything laid out before the printer's context exists, measures on the
// printer-resolution surface; a print job measures on the output it draws on.
wxDC& ViewPrintout::MeasuringFor(wxDC& output)
{
    return m_info->m_bPreview || !GetDC() ? PrinterResolutionContext() : output;
}

// Begins the view's printing at most once until EndJob clears the flag, and never once the view's
// window is gone.
void ViewPrintout::EnsureBegun(wxDC& output)
{
    if (m_begun || !GetView())
        return;
    m_begun = true;
    CDC cdc(&output, &MeasuringFor(output), Geometry().caps);
    m_view->OnBeginPrinting(&cdc, m_info.get());
}

void ViewPrintout::EndJob()
{
    if (m_begun && GetView()) {
        wxDC& measuring = PrinterResolutionContext();
        CDC dc(&measuring, &measuring, Geometry().caps);
        m_view->OnEndPrinting(&dc, m_info.get());
    }
    m_begun = false;
    // A later job may be told another paper or printer.
    m_printerResolution.reset();
    m_printerResolutionSurface.reset();
    m_geometry.reset();
    m_pagesSkipped = 0;
}

void ViewPrintout::RestartJob()
{
    EndJob();
    // The maximum page goes back to open, so LastPageKnown turns false and the pages are found
    // again from the start.
    m_info->SetMaxPage(kOpenEndedMaxPage);
    m_info->m_nCurPage = 1;
    m_info->m_bContinuePrinting = TRUE;
}

// Walks forward while the next page starts at or before the position: with page 2 starting at 1000
// and page 3 at 2500, position 1800 stops at page 2. PageExists lays a page out before its start
// is read, and a start still unknown (negative) ends the walk.
int ViewPrintout::PageHolding(long position)
{
    int page = 1;
    while (PageExists(page + 1)) {
        const CView* view = GetView();
        const long next = view ? view->GetPrintPageStart(static_cast<UINT>(page + 1)) : -1;
        if (next < 0 || next > position)
            break;
        ++page;
    }
    return page;
}

void ViewPrintout::OnBeginPrinting()
{
    if (wxDC* dc = GetDC()) {
        PrinterCanvas canvas(*dc);
        PrepareContext(canvas.Get(), canvas.Size());
        EnsureBegun(canvas.Get());
    }
}

bool ViewPrintout::PageExists(int page)
{
    if (!GetView() || page < 1)
        return false;
    // Without a progress listener, or for a page past a last page already known, one call to
    // PageExistsNow answers.
    if (!m_layoutProgress || (LastPageKnown() && static_cast<UINT>(page) > m_info->GetMaxPage()))
        return PageExistsNow(page);
    // The first page whose start is not known yet.
    int unknown = 2;
    while (unknown < page && GetView()->GetPrintPageStart(static_cast<UINT>(unknown)) >= 0)
        ++unknown;
    // The pages from the first unknown start up to the one asked for are laid out in turn; one
    // that does not exist ends the search with false, and after 500 ms every further page is
    // reported to the listener.
    const wxLongLong started = wxGetLocalTimeMillis();
    for (; unknown < page; ++unknown) {
        if (!PageExistsNow(unknown))
            return false;
        if (wxGetLocalTimeMillis() - started >= kLayoutShownAfterMs)
            m_layoutProgress(unknown);
    }
    return PageExistsNow(page);
}

bool ViewPrintout::PageExistsNow(int page)
{
    // Laid out on the context that measures, with all output clipped away.
    std::unique_ptr<PrinterCanvas> canvas;
    // Printing lays out on the printer's canvas, prepared like a drawn page; the preview, or a job
    // with no context yet, uses the printer-resolution context, already prepared when it was made.
    if (GetDC() && !m_info->m_bPreview)
        canvas = std::make_unique<PrinterCanvas>(*GetDC());
    wxDC& output = canvas ? canvas->Get() : PrinterResolutionContext();
    if (canvas)
        PrepareContext(output, canvas->Size());
    EnsureBegun(output);
    CDC cdc(&output, &MeasuringFor(output), Geometry().caps);
    const UINT current = m_info->m_nCurPage;
    m_info->m_nCurPage = static_cast<UINT>(page);
    m_info->m_bContinuePrinting = TRUE;
    cdc.SaveDC();
    // An empty clip rectangle keeps whatever OnPrepareDC draws off the page, and SaveDC and
    // RestoreDC put the clip back afterwards.
    cdc.IntersectClipRect(0, 0, 0, 0);
    m_view->OnPrepareDC(&cdc, m_info.get());
    cdc.RestoreDC(-1);
    // The view clears m_bContinuePrinting for a page past the end; the current page and the flag
    // are then restored, so the test leaves the job as it found it.
    const bool exists = m_info->m_bContinuePrinting != FALSE;
    m_info->m_nCurPage = current;
    m_info->m_bContinuePrinting = TRUE;
    return exists;
}

void ViewPrintout::FindLastPage()
{
    // Asking for the last possible page makes the view lay out every page
    // unseen and settle the maximum page on the way.
    if (!LastPageKnown())
        PageExists(static_cast<int>(kOpenEndedMaxPage));
}

void ViewPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    const int first = static_cast<int>(m_info->GetMinPage());
    if (!m_info->m_bPreview && GetDC()) {
        FindLastPage();
        const int from = std::max(first, static_cast<int>(m_info->GetFromPage()));
        const int to = std::min(static_cast<int>(m_info->GetMaxPage()), static_cast<int>(m_info->GetToPage()));
        if (from > to) {
            // Not reached: a job whose range begins past the end is not sent.
            *minPage = *maxPage = *pageFrom = *pageTo = 0;
            return;
        }
        // The print loop gets the clamped range renumbered from 1: asked for pages 3 to 5 of 8, it
        // sees 1 to 3 and m_pagesSkipped is 2, which HasPage and OnPrintPage add back.
        m_pagesSkipped = static_cast<UINT>(from - 1);
        *minPage = *pageFrom = 1;
        *maxPage = *pageTo = to - from + 1;
        return;
    }
    if (!m_info->m_bPreview) {
        // Before the printer's context exists the pages are not known yet.
        *minPage = *pageFrom = 1;
        *maxPage = *pageTo = static_cast<int>(kOpenEndedMaxPage);
        return;
    }
    const int last = static_cast<int>(m_info->GetMaxPage());
    *minPage = first;
    *maxPage = last;
    *pageFrom = std::max(first, static_cast<int>(m_info->GetFromPage()));
    *pageTo = std::min(last, static_cast<int>(m_info->GetToPage()));
}

bool ViewPrintout::HasPage(int page)
{
    // m_pagesSkipped is non-zero only after GetPageInfo's printing branch, so preview numbers are
    // checked as they stand; while the maximum page is open, every page from the minimum up
    // passes.
    const UINT number = static_cast<UINT>(page) + m_pagesSkipped;
    return page >= 1 && number >= m_info->GetMinPage() && number <= m_info->GetMaxPage();
}

bool ViewPrintout::RenderPage(wxDC& dc, int page)
{
    return RenderPage(dc, dc.GetSize(), page);
}

bool ViewPrintout::RenderPage(wxDC& dc, wxSize deviceSize, int page)
{
    if (!GetView() || page < 1)
        return false;
    // The context is prepared and the job begun before the view sees the page, and OnPrepareDC can
    // refuse the page by clearing m_bContinuePrinting.
    PrepareContext(dc, deviceSize);
    EnsureBegun(dc);
    const DeviceCaps& caps = Geometry().caps;
    CDC cdc(&dc, &MeasuringFor(dc), caps);
    m_info->m_nCurPage = static_cast<UINT>(page);
    m_info->m_bContinuePrinting = TRUE;
    m_view->OnPrepareDC(&cdc, m_info.get());
    if (!m_info->m_bContinuePrinting)
        return false;
    m_info->m_rectDraw = CRect(0, 0, caps.horzRes, caps.vertRes);
    m_view->OnPrint(&cdc, m_info.get());
    return true;
}

bool ViewPrintout::RenderPreviewPage(wxDC& dc, int page)
{
    const wxSize target = dc.GetSize();
    const wxSize sheet = Geometry().sheet;
    if (target.x <= 0 || target.y <= 0 || sheet.x <= 0)
        return RenderPage(dc, page);
    // Example: a target 600 pixels wide over a sheet of 794 units is a scale of 0.756, so the page
    // is drawn at one pixel per unit into a 794-pixel bitmap and shrunk to 600; a scale of 1.5 is
    // drawn at 2 and shrunk; 2.005 is within 0.01 of 2 and drawn straight onto the target.
    const double scale = double(target.x) / sheet.x;
    // A page at 100 % (or 200 %) is its whole pixels less rounding.
    const double drawnScale = std::max(1.0, std::ceil(scale - 0.01));
    if (std::abs(scale - drawnScale) < 0.01)
        return RenderPage(dc, page);
    const wxSize drawnSize(static_cast<int>(std::lround(target.x * drawnScale / scale)),
                           static_cast<int>(std::lround(target.y * drawnScale / scale)));
    wxBitmap drawn(drawnSize, 24);
    bool exists = false;
    {
        // The memory context closes at the end of the block, before the bitmap is converted;
        // clearing it white gives the page its paper.
        wxMemoryDC memory(drawn);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        exists = RenderPage(memory, drawnSize, page);
    }
    if (!exists)
        return false;
    wxImage picture = drawn.ConvertToImage();
    picture.Rescale(target.x, target.y, wxIMAGE_QUALITY_HIGH);
    // The target's scale and origins are reset, so the picture lands at its top left pixel for
    // pixel.
    dc.SetUserScale(1, 1);
    dc.SetLogicalOrigin(0, 0);
    dc.SetDeviceOrigin(0, 0);
    dc.DrawBitmap(wxBitmap(picture), 0, 0);
    return true;
}

bool ViewPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc)
        return false;
    // A printed page is drawn on the printer's canvas, with the pages skipped before the range
    // added back to the loop's page number.
    if (m_info->m_bPreview)
        return RenderPreviewPage(*dc, page);
    PrinterCanvas canvas(*dc);
    return RenderPage(canvas.Get(), canvas.Size(), page + static_cast<int>(m_pagesSkipped));
}

}  // namespace platform::print
