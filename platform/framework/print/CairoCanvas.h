#pragma once
// A device context that draws on a cairo context: a graphics context over
// it that knows the size of its page. Made over a cairo context it did not
// create, a graphics context knows no size, and a device context over it
// answers every DestroyClippingRegion by clipping to that size, 0 x 0: all
// that the editing component drew after clearing a clip of its own (around
// a control character or a byte that is no UTF-8) was lost.
//
// Its text is laid out once per call and with its glyphs where the font puts
// them (PangoText): the toolkit's own device context shaped each text three
// times (to draw it, to measure it for its bounding box, and for a solid
// background) and at whole-unit glyph positions.

#include <memory>

#include <wx/dc.h>
#include <wx/graphics.h>

namespace platform::print {

// Null when the toolkit has no cairo renderer.
std::unique_ptr<wxDC> CanvasOverCairo(void* cairo, wxSize deviceSize);

}  // namespace platform::print
