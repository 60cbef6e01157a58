#pragma once
// Where a page has been drawn on so far, as boxes: a white fill where the
// sheet is still blank changes nothing on paper and can be left out. The
// editing component fills the background of every run of text, white on
// white, which was more than half of what a page handed the PDF.

#include <map>
#include <vector>

#include <wx/gdicmn.h>

namespace platform::print {

class PageInk {
public:
    void Add(const wxRect& box);
    // After a drawing whose extent is not known: the whole page may hold ink.
    void AddEverywhere() { m_everywhere = true; }
    bool Blank(const wxRect& box) const;

private:
    // Boxes by the horizontal bands they reach into, so that a question
    // looks only at the ink beside it.
    static int BandOf(int y);
    std::map<int, std::vector<wxRect>> m_bands;
    bool m_everywhere = false;
};

}  // namespace platform::print
