#include "Editor/scintilla/StyledTextWindow.h"

namespace editor::scintilla {

StyledTextWindow::StyledTextWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                   long style)
    : wxStyledTextCtrl(parent, id, position, size, style)
{
    // A new theme or resolution changes the scroll bars' and borders' sizes.
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        Forget();
        event.Skip();
    });
    Bind(wxEVT_DPI_CHANGED, [this](wxDPIChangedEvent& event) {
        Forget();
        event.Skip();
    });
}

void StyledTextWindow::AlwaysShowScrollbars(bool horizontal, bool vertical)
{
    Forget();
    wxStyledTextCtrl::AlwaysShowScrollbars(horizontal, vertical);
}

// The toolkit counts a scroll bar when its policy shows it always, or when
// it is automatic and its range exceeds its page.
bool StyledTextWindow::ScrollBarTakesRoom(int orientation) const
{
    if (!m_scrollBar[orientation == wxHORIZONTAL ? ScrollDir_Horz : ScrollDir_Vert])
        return false;
    return GetScrollRange(orientation) > GetScrollThumb(orientation);
}

StyledTextWindow::Geometry StyledTextWindow::CurrentGeometry() const
{
    return {m_width, m_height, ScrollBarTakesRoom(wxHORIZONTAL), ScrollBarTakesRoom(wxVERTICAL)};
}

void StyledTextWindow::DoGetClientSize(int* width, int* height) const
{
    // The toolkit's own cache, where it holds, is the allocation itself. On
    // screen the scroll bars' sizes follow the window's state as well
    // (focused or not, pointer over them), which no geometry here shows.
    if (m_useCachedClientSize || IsShownOnScreen()) {
        m_measured = false;
        wxStyledTextCtrl::DoGetClientSize(width, height);
        return;
    }
    const Geometry geometry = CurrentGeometry();
    if (!m_measured || !(geometry == m_measuredFor)) {
        int measuredWidth = 0, measuredHeight = 0;
        wxStyledTextCtrl::DoGetClientSize(&measuredWidth, &measuredHeight);
        m_clientSize = wxSize(measuredWidth, measuredHeight);
        m_measuredFor = geometry;
        m_measured = true;
    }
    if (width)
        *width = m_clientSize.x;
    if (height)
        *height = m_clientSize.y;
}

}  // namespace editor::scintilla
