// The toolkit's Scintilla control, answering its client size, while it is not
// on screen, from what it last worked out for the same geometry.
//
// The component asks for the client size after every change of the text
// (to redraw and to set its scroll bars). GTK's toolkit caches the answer
// only between a size allocation and the next change of a scroll bar's
// visibility; before the window is first shown, as while a file loads into
// a new view, every answer looked up style properties of the scroll bars:
// a tenth of loading a big script.
#pragma once

#include <wx/stc/stc.h>

namespace editor::scintilla {

class StyledTextWindow : public wxStyledTextCtrl {
public:
    StyledTextWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style);

    void AlwaysShowScrollbars(bool horizontal, bool vertical) override;

protected:
    void DoGetClientSize(int* width, int* height) const override;

private:
    // What the client size depends on besides the theme.
    struct Geometry {
        int width = -1;
        int height = -1;
        bool horizontalBar = false;
        bool verticalBar = false;
        bool operator==(const Geometry&) const = default;
    };
    Geometry CurrentGeometry() const;
    bool ScrollBarTakesRoom(int orientation) const;
    void Forget() { m_measured = false; }

    mutable bool m_measured = false;
    mutable Geometry m_measuredFor;
    mutable wxSize m_clientSize;
};

}  // namespace editor::scintilla
