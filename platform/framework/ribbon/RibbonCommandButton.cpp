/*
 * Draws a flat or round ribbon button itself and turns mouse enter, leave and left-button release
 * into a hover state, a hover callback and a click callback. The minimum size comes from
 * DoGetBestSize, which measures the picture, the label and the description lines that
 * GetDescriptionLines wraps to the maximum width. Setters that change the description or the width
 * recompute that size, while the colour and highlight setters only repaint. OnPaint lays text out
 * at the same left edge that TextLeft gives, so the wrapped lines it draws are the ones counted
 * for the size.
 */
#include "platform/framework/ribbon/RibbonCommandButton.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "platform/framework/ribbon/RibbonCategory.h"

CRibbonCommandButton::CRibbonCommandButton(wxWindow* parent, unsigned commandId, const std::string& label,
                                           const wxBitmap& picture, const wxSize& size, Shape shape)
    : wxControl(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_commandId(commandId), m_labelText(platform::ribbon::StripMnemonic(label)), m_picture(picture), m_shape(shape)
{
    // The paint handler covers the whole client area itself, which wxAutoBufferedPaintDC needs and
    // which keeps the system from erasing first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // A size given by the caller becomes the minimum, so sizers keep it; otherwise the measured
    // best size does.
    if (size != wxDefaultSize)
        SetMinSize(size);
    else
        SetMinSize(DoGetBestSize());
    Bind(wxEVT_PAINT, &CRibbonCommandButton::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &CRibbonCommandButton::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CRibbonCommandButton::OnMouse, this);
    // Only the left button's release clicks, and there is no pressed look.
    Bind(wxEVT_LEFT_UP, &CRibbonCommandButton::OnMouse, this);
}

void CRibbonCommandButton::SetDescription(const std::string& description)
{
    m_description = description;
    // A new description changes the number and width of text lines, so the minimum size is
    // measured again before the repaint.
    SetMinSize(DoGetBestSize());
    Refresh();
}

void CRibbonCommandButton::SetColours(const wxColour& background, const wxColour& highlight, const wxColour& text)
{
    m_background = background;
    m_highlight = highlight;
    m_text = text;
    Refresh();
}

void CRibbonCommandButton::SetHighlighted(bool highlighted)
{
    // An unchanged state skips the repaint, for example when the keyboard's choice stays on the
    // same row.
    if (m_hover == highlighted)
        return;
    m_hover = highlighted;
    Refresh();
}

void CRibbonCommandButton::Click()
{
    // With no action set, a click does nothing.
    if (m_onClick)
        m_onClick();
}

void CRibbonCommandButton::SetMaxWidth(int width)
{
    m_maxWidth = width;
    // Only the minimum size changes here; layout by the parent is what resizes the window.
    SetMinSize(DoGetBestSize());
}

int CRibbonCommandButton::TextLeft() const
{
    // Matches OnPaint: a 3-px margin, the picture, a 4-px gap and a 3-px indent; a 16-px picture
    // gives 26, no picture gives 6.
    return 6 + (m_picture.IsOk() ? m_picture.GetWidth() + 4 : 0);
}

std::vector<wxString> CRibbonCommandButton::GetDescriptionLines() const
{
    std::vector<wxString> lines;
    if (m_description.empty())
        return lines;
    const wxString text = wxString::FromUTF8(m_description);
    // With no width limit the whole description is one line, however long.
    if (m_maxWidth <= 0) {
        lines.push_back(text);
        return lines;
    }
    // wxClientDC takes a non-const window; it is used here only to measure text.
    wxClientDC dc(const_cast<CRibbonCommandButton*>(this));
    dc.SetFont(GetFont());
    // Width left for text: the limit minus the text's left edge, a 6-px right margin and 12 px for
    // an arrow, at least 20. A 200-px limit with a 16-px picture and an arrow gives 200 - 26 - 6 -
    // 12 = 156.
    const int room = std::max(20, m_maxWidth - TextLeft() - 6 - (m_arrow ? 12 : 0));
    // Whole words per line; a word wider than the line stands alone.
    wxString line;
    // Escape character 0 means backslashes are not special; two spaces in a row yield an empty
    // word.
    for (const wxString& word : wxSplit(text, ' ', 0)) {
        const wxString longer = line.empty() ? word : line + " " + word;
        // A line breaks only once it holds a word, so a word wider than the room ends up on a line
        // of its own.
        if (!line.empty() && dc.GetTextExtent(longer).x > room) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

wxSize CRibbonCommandButton::DoGetBestSize() const
{
    // A round button is always 45 by 45, whatever its label, description or width limit.
    if (m_shape == Round)
        return {45, 45};
    wxClientDC dc(const_cast<CRibbonCommandButton*>(this));
    dc.SetFont(GetFont());
    // 6 px of margin and a height of at least 20.
    int width = 6, height = 20;
    if (m_picture.IsOk()) {
        width += m_picture.GetWidth() + 4;
        height = std::max(height, m_picture.GetHeight() + 6);
    }
    if (!m_labelText.empty()) {
        wxSize text = dc.GetTextExtent(wxString::FromUTF8(m_labelText));
        int textWidth = text.x;
        int textHeight = text.y;
        // Each description line adds its height and a 2-px gap; the 8 added below matches the
        // label drawn at 3 and the lines starting 2 px under it.
        for (const wxString& line : GetDescriptionLines()) {
            wxSize description = dc.GetTextExtent(line);
            textWidth = std::max(textWidth, description.x);
            textHeight += description.y + 2;
        }
        width += textWidth + 6;
        height = std::max(height, textHeight + 8);
    }
    if (m_arrow)
        width += 12;
    // The limit clips the total width; the description has been wrapped to fit it, the label has
    // not.
    if (m_maxWidth > 0)
        width = std::min(width, m_maxWidth);
    // Never narrower than 20 px.
    return {std::max(width, 20), height};
}

void CRibbonCommandButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(m_background));
    // Clearing with the background colour first gives the painter and the highlight a known
    // ground.
    dc.Clear();
    // The painter draws over the cleared background, before the highlight and the contents.
    if (m_backgroundPainter)
        m_backgroundPainter(dc);
    // A round button is an ellipse outlined in the text colour, filled with the highlight while
    // hovered, its picture centred; no label or arrow is drawn.
    if (m_shape == Round) {
        wxColour fill = m_hover ? m_highlight : m_background;
        dc.SetPen(wxPen(m_text, 1));
        dc.SetBrush(wxBrush(fill));
        dc.DrawEllipse(1, 1, size.x - 2, size.y - 2);
        if (m_picture.IsOk())
            dc.DrawBitmap(m_picture, (size.x - m_picture.GetWidth()) / 2, (size.y - m_picture.GetHeight()) / 2, true);
        return;
    }
    if (m_hover) {
        // The border is the highlight colour darkened to lightness 80.
        dc.SetPen(wxPen(m_highlight.ChangeLightness(80)));
        dc.SetBrush(wxBrush(m_highlight));
        dc.DrawRectangle(0, 0, size.x, size.y);
    }
    int x = 3;
    if (m_picture.IsOk()) {
        dc.DrawBitmap(m_picture, x, (size.y - m_picture.GetHeight()) / 2, true);
        x += m_picture.GetWidth() + 4;
    }
    dc.SetTextForeground(m_text);
    dc.SetFont(GetFont());
    if (!m_labelText.empty()) {
        wxString label = wxString::FromUTF8(m_labelText);
        wxSize text = dc.GetTextExtent(label);
        // Without a description the label is centred vertically; with one, the label is bold at
        // the top and the wrapped lines follow.
        if (m_description.empty()) {
            dc.DrawText(label, x + 3, (size.y - text.y) / 2);
        } else {
            wxFont bold = GetFont().Bold();
            dc.SetFont(bold);
            dc.DrawText(label, x + 3, 3);
            dc.SetFont(GetFont());
            // The description starts below the label's regular-weight height, measured before
            // switching to bold.
            int y = 5 + text.y;
            for (const wxString& line : GetDescriptionLines()) {
                dc.DrawText(line, x + 3, y);
                y += dc.GetTextExtent(line).y + 2;
            }
        }
    }
    if (m_arrow) {
        // A filled downward triangle 6 px wide and 4 px high, inside the 12 px that DoGetBestSize
        // reserves on the right.
        wxPoint points[3] = {{size.x - 11, size.y / 2 - 2}, {size.x - 5, size.y / 2 - 2}, {size.x - 8, size.y / 2 + 2}};
        dc.SetPen(wxPen(m_text));
        dc.SetBrush(wxBrush(m_text));
        dc.DrawPolygon(3, points);
    }
}

void CRibbonCommandButton::OnMouse(wxMouseEvent& event)
{
    if (event.Entering()) {
        m_hover = true;
        Refresh();
        // The hover callback runs only when the mouse enters, not on SetHighlighted.
        if (m_onHover)
            m_onHover();
    } else if (event.Leaving()) {
        m_hover = false;
        Refresh();
    } else if (event.LeftUp()) {
        Click();
    }
}
