// A check box of the ribbon, drawn by the ribbon itself in the colours of
// the current look: a native check box would take its box and tick from the
// desktop theme (a dark square on a light ribbon under a dark theme).
// Like the ribbon's other elements it never takes the keyboard.
#pragma once

#include <string>

#include <wx/colour.h>
#include <wx/control.h>

class CRibbonCheckBox : public wxControl {
public:
    CRibbonCheckBox(wxWindow* parent, const std::string& label);

    bool GetValue() const { return m_checked; }
    void SetValue(bool checked);

    // The surface behind it, the box, the box's border, the tick and the label.
    void SetColours(const wxColour& background, const wxColour& box, const wxColour& border, const wxColour& tick,
                    const wxColour& text);
    // Where the box is drawn, in client coordinates.
    wxRect GetBoxRect() const;

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

protected:
    wxSize DoGetBestSize() const override;
    // An update handler's Check() sets the box, as for a native check box.
    void DoUpdateWindowUI(wxUpdateUIEvent& event) override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    bool m_checked = false;
    bool m_hover = false;
    bool m_pressed = false;
    wxColour m_background{*wxWHITE};
    wxColour m_box{*wxWHITE};
    wxColour m_border{0x80, 0x80, 0x80};
    wxColour m_tick{*wxBLACK};
    wxColour m_text{*wxBLACK};
};
