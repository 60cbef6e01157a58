#pragma once
// Renders the pages of a view's print job into bitmaps the way the print
// preview does, and reads ink back from them.

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "platform/framework/print/DC.h"
#include "platform/framework/print/PrintInfo.h"
#include "platform/framework/print/ViewPrintout.h"

class CView;

namespace editor::test {

// One print job over a view on A4 paper, drawn at one pixel per unit of the
// view's page, as the preview does at 100 %.
class PageRendering {
public:
    // Prepares the job as print preview does (no dialog): a selection in the
    // view makes it a job of the selection.
    explicit PageRendering(CView* view);

    // Page n into a fresh white bitmap; false when the page does not exist.
    bool Render(int page, wxImage* image = nullptr);
    // Every page from `first` on, until a page does not exist.
    std::vector<wxImage> RenderFrom(int first);

    CPrintInfo& Info() { return m_printout->GetInfo(); }
    const platform::print::DeviceCaps& Caps() const { return m_caps; }
    wxSize PageSize() const { return wxSize(m_caps.horzRes, m_caps.vertRes); }

private:
    std::unique_ptr<platform::print::ViewPrintout> m_printout;
    platform::print::DeviceCaps m_caps;
    wxSize m_sheet;
    wxPoint m_origin;
};

// Ink: a pixel darker than mid grey.
bool IsInk(const wxImage& image, int x, int y);
// Rows of the region [top, bottom) holding ink, as runs (first row, end row).
std::vector<std::pair<int, int>> InkRuns(const wxImage& image, int top, int bottom);
// Leftmost ink column in rows [top, bottom), or -1.
int LeftmostInk(const wxImage& image, int top, int bottom);
// The same pixels in the rows [top, bottom).
bool SameRows(const wxImage& a, const wxImage& b, int top, int bottom);

}  // namespace editor::test
