// Comparing pictures the GUI tests read back from the display.
#pragma once

#include <wx/image.h>

namespace editor::test {

// The share of pixels in which two pictures of one size differ.
double DifferingShare(const wxImage& a, const wxImage& b);

}  // namespace editor::test
