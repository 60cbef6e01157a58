#pragma once
// What the tests' PDF printer filed: the private print service of the test
// run (scripts/print-service) names its scheduler in CUPS_SERVER and the
// folder it files each job into in PRINT_PDF_FOLDER. Pages are read back
// with poppler's tools: their text, and their picture at a resolution.

#include <set>
#include <string>
#include <vector>

#include <wx/image.h>

namespace editor::test {

// The folder the PDF printer files jobs into; empty without a private print service.
std::string PrintedPdfFolder();

// The PDF files filed so far.
std::set<std::string> PrintedPdfs();

// Waits until a job not in `before` has been filed (the scheduler converts
// in processes of its own) and gives its path; empty after 60 seconds.
std::string WaitForPrintedPdf(const std::set<std::string>& before);

struct PdfWord {
    std::string text;
    double xMin, yMin, xMax, yMax;  // points from the sheet's top left
};

class PrintedPdf {
public:
    explicit PrintedPdf(std::string path);

    int PageCount() const;
    // The page's text laid out as on paper, one text line per line.
    std::vector<std::string> PageLines(int page) const;
    // The page's words with their boxes.
    std::vector<PdfWord> PageWords(int page) const;
    // The page as a picture of `dpi` pixels per inch.
    wxImage PagePicture(int page, int dpi) const;

private:
    std::string m_path;
};

}  // namespace editor::test
