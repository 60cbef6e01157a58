#pragma once
// The pages of a print job as one PDF document, as the print service takes
// a job: each page drawn by the view's printout on a sheet of the job's
// paper, at the printer's resolution, exactly as the preview draws it.

#include <memory>
#include <string>

#include <wx/gdicmn.h>

typedef struct _cairo_surface cairo_surface_t;

namespace platform::print {

class ViewPrintout;

class PdfDocument {
public:
    // Sheets of width x height hundredths of a millimetre, as they lie on
    // the page (wider than high in landscape).
    PdfDocument(ViewPrintout& printout, int widthHundredthsMm, int heightHundredthsMm);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Adds the printout's page; false when it does not exist.
    bool AddPage(int page);
    // The document; empty when it has no page.
    std::string Finish();

private:
    ViewPrintout& m_printout;
    std::string m_pdf;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> m_surface;
    double m_dotsPerPoint = 1;
    wxSize m_device;
    int m_pages = 0;
};

}  // namespace platform::print
