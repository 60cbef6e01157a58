// What the display shows, read back for GUI tests that check colours: a
// rectangle of the screen as a picture, its commonest colour, and the
// contrast of two colours as readers see it.
#pragma once

#include <string>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

class wxWindow;

namespace editor::test {

// The pixels of `screen` (screen coordinates) as the display shows them now.
wxImage ScreenImage(const wxRect& screen);
// The pixels of a window's client rectangle `area` (client coordinates).
wxImage ScreenImageOf(const wxWindow* window, const wxRect& area);

// The colour most pixels of `image` have.
wxColour CommonestColour(const wxImage& image);
// Of the pixels of `image`, the one that stands out most from `background`.
wxColour MostContrastingColour(const wxImage& image, const wxColour& background);
// The contrast ratio of two colours, from 1 (alike) to 21 (black on white),
// by the relative luminance of each.
double ContrastRatio(const wxColour& a, const wxColour& b);
// "#RRGGBB", for messages that say which colour was found.
std::string Html(const wxColour& colour);

}  // namespace editor::test
