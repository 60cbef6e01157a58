/*
 * Gives each notebook page a lasting tab colour. ColourOf numbers pages in the order they are
 * first seen and takes colours in turn from a fixed list, wrapping round after the last. DrawTab
 * sets that colour, and a lighter shade for the active tab, on the wrapped art just before it
 * draws.
 */
#include "platform/framework/frame/AutoColourTabArt.h"

#include <iterator>

#include <wx/aui/auibook.h>

namespace {

// The round of tab colours, in the order new tabs take them.
const wxColour kTabColours[] = {
    {0x9D, 0xC3, 0xE6}, {0xF4, 0xD0, 0x7A}, {0xA8, 0xD5, 0x8E}, {0xF2, 0xA9, 0x7E},
    {0xC3, 0xA6, 0xE0}, {0x8E, 0xD3, 0xC9}, {0xF0, 0xA8, 0xC4}, {0xD6, 0xC8, 0x9E},
};

}  // namespace

CAutoColourTabArt::CAutoColourTabArt(wxAuiTabArt* lookArt) : m_art(lookArt) {}

wxAuiTabArt* CAutoColourTabArt::Clone()
{
    auto* copy = new CAutoColourTabArt(m_art->Clone());
    // The copy keeps the page-to-index map, so clones colour the same pages the same way.
    copy->m_colourIndex = m_colourIndex;
    return copy;
}

wxColour CAutoColourTabArt::ColourOf(const wxWindow* page)
{
    // emplace leaves an existing entry untouched; a new page gets the number of pages seen before
    // it. With 8 colours, the ninth page gets index 8, and 8 % 8 = 0 gives it the first page's
    // colour.
    auto [it, added] = m_colourIndex.emplace(page, m_colourIndex.size());
    (void)added;
    return kTabColours[it->second % std::size(kTabColours)];
}

void CAutoColourTabArt::DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& inRect,
                                int closeButtonState, wxRect* outTabRect, wxRect* outButtonRect, int* xExtent)
{
    const wxColour colour = ColourOf(page.window);
    m_art->SetColour(colour);
    // A lightness above 100 gives a lighter shade, so the active tab stands out from the others.
    m_art->SetActiveColour(colour.ChangeLightness(115));
    m_art->DrawTab(dc, wnd, page, inRect, closeButtonState, outTabRect, outButtonRect, xExtent);
}
