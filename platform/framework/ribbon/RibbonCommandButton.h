// A flat, self-drawn button of the ribbon's own surfaces (application
// button, quick access commands, tab-row elements, application menu rows):
// a picture, a label and an optional description, highlighted under the
// mouse, in the colours of the current look.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/dc.h>

class CRibbonCommandButton : public wxControl {
public:
    enum Shape { Flat, Round };

    CRibbonCommandButton(wxWindow* parent, unsigned commandId, const std::string& label, const wxBitmap& picture,
                         const wxSize& size = wxDefaultSize, Shape shape = Flat);

    unsigned GetCommandId() const { return m_commandId; }
    const std::string& GetCaptionText() const { return m_labelText; }
    void SetDescription(const std::string& description);
    const std::string& GetDescription() const { return m_description; }
    // The widest the button may be: a longer description wraps onto further
    // lines (0: no limit).
    void SetMaxWidth(int width);
    // The description's lines as drawn.
    std::vector<wxString> GetDescriptionLines() const;
    void SetPicture(const wxBitmap& picture)
    {
        m_picture = picture;
        Refresh();
    }
    void SetDropdownArrow(bool arrow)
    {
        m_arrow = arrow;
        Refresh();
    }
    bool HasDropdownArrow() const { return m_arrow; }

    // Highlighted as under the mouse (the keyboard's choice in a menu).
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return m_hover; }

    void SetColours(const wxColour& background, const wxColour& highlight, const wxColour& text);
    // Paints what lies behind the button in place of its background colour
    // (a button on a surface the toolkit draws); the DC is the button's.
    void SetBackgroundPainter(std::function<void(wxDC&)> painter)
    {
        m_backgroundPainter = std::move(painter);
        Refresh();
    }
    void SetOnClick(std::function<void()> onClick) { m_onClick = std::move(onClick); }
    void SetOnHover(std::function<void()> onHover) { m_onHover = std::move(onHover); }
    // Runs the click action, as a mouse click does.
    void Click();

protected:
    wxSize DoGetBestSize() const override;

private:
    int TextLeft() const;  // where the label starts
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    unsigned m_commandId;
    std::string m_labelText;
    std::string m_description;
    int m_maxWidth = 0;
    wxBitmap m_picture;
    Shape m_shape;
    bool m_arrow = false;
    bool m_hover = false;
    wxColour m_background{0xF0, 0xF0, 0xF0};
    wxColour m_highlight{0xFF, 0xE6, 0xA0};
    wxColour m_text{*wxBLACK};
    std::function<void()> m_onClick;
    std::function<void()> m_onHover;
    std::function<void(wxDC&)> m_backgroundPainter;
};
