// The toolkit's ribbon windows with the attributes they take from the theme
// (font, colours) worked out once for all of them.
//
// The ribbon measures its contents through a client device context, which
// takes the window's font and colours; a window without its own falls back
// to its default attributes, and for a control GTK answers that with a
// style look-up every time: an eighth of the start went there.
#pragma once

#include <wx/control.h>
#include <wx/window.h>

namespace platform::ribbon {

// The attributes of `control`'s kind, worked out from it on first use
// (after a theme change: again). GTK shades the background by the window's
// state, focused or not; the ribbon paints every pixel itself, so the shade
// of the first look-up serves.
const wxVisualAttributes& RibbonThemeAttributes(const wxControl& control);
// Forgets them, for a new theme.
void ForgetRibbonThemeAttributes();

template <class RibbonWindow>
class ThemeAttributesOnce : public RibbonWindow {
public:
    using RibbonWindow::RibbonWindow;

    wxVisualAttributes GetDefaultAttributes() const override { return RibbonThemeAttributes(*this); }
};

}  // namespace platform::ribbon
