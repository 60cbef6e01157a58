#include "platform/framework/print/PdfPages.h"

#include <cmath>

#include <cairo-pdf.h>
#include <cairo.h>

#include "platform/framework/print/CairoCanvas.h"
#include "platform/framework/print/ViewPrintout.h"

namespace platform::print {

namespace {

constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

PdfDocument::PdfDocument(ViewPrintout& printout, int widthHundredthsMm, int heightHundredthsMm)
    : m_printout(printout), m_surface(nullptr, cairo_surface_destroy)
{
    const double widthPt = widthHundredthsMm * kPointsPerHundredthMm;
    const double heightPt = heightHundredthsMm * kPointsPerHundredthMm;
    m_surface.reset(cairo_pdf_surface_create_for_stream(Append, &m_pdf, widthPt, heightPt));
    // Drawn in the printer's dots, as the pages are measured.
    const ViewPrintout::PageGeometry& geometry = printout.Geometry();
    m_dotsPerPoint = geometry.printerDotsPerUnit * geometry.caps.logPixelsX / 72.0;
    m_device = wxSize(static_cast<int>(std::lround(widthPt * m_dotsPerPoint)),
                      static_cast<int>(std::lround(heightPt * m_dotsPerPoint)));
}

PdfDocument::~PdfDocument() = default;

bool PdfDocument::AddPage(int page)
{
    if (!m_surface)
        return false;
    cairo_t* cairo = cairo_create(m_surface.get());
    cairo_scale(cairo, 1 / m_dotsPerPoint, 1 / m_dotsPerPoint);
    bool drawn = false;
    {
        std::unique_ptr<wxDC> canvas = CanvasOverCairo(cairo, m_device);
        // At exactly the scale the pages are measured at (no device size
        // given), so that a text measured is drawn without being laid out
        // again; the sheet's rounding to whole dots is below a dot.
        drawn = canvas && m_printout.RenderPage(*canvas, wxSize(), page);
    }
    // A page that does not exist has drawn nothing and adds no sheet.
    if (drawn) {
        cairo_show_page(cairo);
        ++m_pages;
    }
    cairo_destroy(cairo);
    return drawn;
}

std::string PdfDocument::Finish()
{
    m_surface.reset();  // writes the rest of the document
    return m_pages > 0 ? std::move(m_pdf) : std::string();
}

}  // namespace platform::print
