/*
 * Drives a view's printout the way the print preview does and turns its pages into images. The
 * constructor fixes an A4 sheet and caches its geometry. Render draws one page on a white bitmap
 * and crops the result to the printable area. RenderFrom repeats Render until a page is missing.
 * The free functions read those images, treating a pixel whose channel sum is under 384 as ink.
 */
#include "tests/editor/print/PageRendering.h"

#include <wx/dcmemory.h>

#include "platform/framework/docview/View.h"

namespace editor::test {

namespace {

const wxSize kA4Millimetres(210, 297);

}  // namespace

PageRendering::PageRendering(CView* view)
{
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    // The view prepares the job on info before the printout takes ownership of it, so whatever the
    // view sets there is in place when the printout is built.
    view->OnPreparePrinting(info.get());
    m_printout = std::make_unique<platform::print::ViewPrintout>(view, std::move(info), "test");
    m_printout->SetPageSizeMM(kA4Millimetres.x, kA4Millimetres.y);
    // Caps, sheet and origin are read only after SetPageSizeMM, so they describe the A4 sheet
    // rather than any earlier size.
    m_caps = m_printout->Geometry().caps;
    m_sheet = m_printout->Geometry().sheet;
    m_origin = m_printout->Geometry().printableOrigin;
}

bool PageRendering::Render(int page, wxImage* image)
{
    // The sheet at one pixel per unit of the view; the image returned is
    // the printable area, where the view's coordinates begin.
    wxBitmap bitmap(m_sheet.x, m_sheet.y, 24);
    bool exists = false;
    {
        // The DC lives in its own block so the bitmap is deselected from it before it is converted
        // below.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        exists = m_printout->RenderPage(dc, page);
    }
    if (image)
        *image = bitmap.ConvertToImage().GetSubImage(wxRect(m_origin, PageSize()));
    return exists;
}

std::vector<wxImage> PageRendering::RenderFrom(int first)
{
    std::vector<wxImage> pages;
    // The limit of 100 ends the loop even if Render never reports a missing page, so a first of 1
    // yields at most 99 images.
    for (int page = first; page < 100; ++page) {
        wxImage image;
        if (!Render(page, &image))
            break;
        pages.push_back(image);
    }
    return pages;
}

bool IsInk(const wxImage& image, int x, int y)
{
    // Ink means the three channels sum to less than 384: (100, 100, 100) sums to 300 and is ink,
    // while (128, 128, 128) sums to 384 and is not.
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128;
}

std::vector<std::pair<int, int>> InkRuns(const wxImage& image, int top, int bottom)
{
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    for (int y = top; y < bottom; ++y) {
        bool ink = false;
        // The row scan stops at its first ink pixel.
        for (int x = 0; x < image.GetWidth() && !ink; ++x)
            ink = IsInk(image, x, y);
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            runs.emplace_back(start, y);
            start = -1;
        }
    }
    // A run still open at bottom is closed there, so runs are half-open: ink in rows 5 to 7 with a
    // bottom of 8 gives (5, 8).
    if (start >= 0)
        runs.emplace_back(start, bottom);
    return runs;
}

int LeftmostInk(const wxImage& image, int top, int bottom)
{
    for (int x = 0; x < image.GetWidth(); ++x)
        for (int y = top; y < bottom; ++y)
            if (IsInk(image, x, y))
                return x;
    return -1;
}

bool SameRows(const wxImage& a, const wxImage& b, int top, int bottom)
{
    if (a.GetWidth() != b.GetWidth())
        return false;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y))
                return false;
    return true;
}

}  // namespace editor::test
