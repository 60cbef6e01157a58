/*
 * Draws a ribbon check box itself: a square box, a tick when checked, and the label, all in the
 * colours given to SetColours. Mouse events keep hover and press flags that tint the box. A
 * release after a press toggles the value and sends a normal wxEVT_CHECKBOX event. Update-UI
 * handlers can also set the state through DoUpdateWindowUI. When the control is disabled, every
 * colour is mixed towards the background or the box colour.
 */
#include "platform/framework/ribbon/RibbonCheckBox.h"

#include <wx/dcbuffer.h>

namespace {

constexpr int kBoxSize = 13;
constexpr int kGap = 5;  // between the box and the label

// `colour` taken part of the way towards `towards` (0 to 1), as for a
// disabled element.
wxColour Towards(const wxColour& colour, const wxColour& towards, double share)
{
    auto mix = [share](unsigned char a, unsigned char b) {
        // The +0.5 rounds to nearest. For a=200, b=100, share=0.5: 200 - 50 + 0.5 = 150.5, which
        // gives 150. The negative difference is fine because the chars promote to int.
        return static_cast<unsigned char>(a + (b - a) * share + 0.5);
    };
    return wxColour(mix(colour.Red(), towards.Red()), mix(colour.Green(), towards.Green()),
                    mix(colour.Blue(), towards.Blue()));
}

}  // namespace

CRibbonCheckBox::CRibbonCheckBox(wxWindow* parent, const std::string& label)
    : wxControl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    // The paint style is what wxAutoBufferedPaintDC expects; OnPaint clears the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetLabel(wxString::FromUTF8(label));
    SetMinSize(DoGetBestSize());
    Bind(wxEVT_PAINT, &CRibbonCheckBox::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &CRibbonCheckBox::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CRibbonCheckBox::OnMouse, this);
    Bind(wxEVT_LEFT_DOWN, &CRibbonCheckBox::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &CRibbonCheckBox::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CRibbonCheckBox::OnMouse, this);
}

void CRibbonCheckBox::SetValue(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    Refresh();
}

void CRibbonCheckBox::SetColours(const wxColour& background, const wxColour& box, const wxColour& border,
                                 const wxColour& tick, const wxColour& text)
{
    m_background = background;
    m_box = box;
    m_border = border;
    m_tick = tick;
    m_text = text;
    Refresh();
}

wxRect CRibbonCheckBox::GetBoxRect() const
{
    // The box sits one pixel from the left edge and is centred vertically. With a client height of
    // 21, y = (21 - 13) / 2 = 4.
    return wxRect(1, (GetClientSize().y - kBoxSize) / 2, kBoxSize, kBoxSize);
}

wxSize CRibbonCheckBox::DoGetBestSize() const
{
    wxClientDC dc(const_cast<CRibbonCheckBox*>(this));
    dc.SetFont(GetFont());
    const wxSize text = dc.GetTextExtent(GetLabel());
    // The width is a 1-pixel margin, the box, the gap, the text and a 2-pixel margin, and the
    // height is at least 17. For 40x15 text: 1 + 13 + 5 + 40 + 2 = 61 wide and max(17, 19) = 19
    // high.
    return {1 + kBoxSize + kGap + text.x + 2, std::max(kBoxSize + 4, text.y + 4)};
}

void CRibbonCheckBox::DoUpdateWindowUI(wxUpdateUIEvent& event)
{
    wxControl::DoUpdateWindowUI(event);
    // The value changes only when an update handler actually set a check state.
    if (event.GetSetChecked())
        SetValue(event.GetChecked());
}

void CRibbonCheckBox::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(m_background));
    dc.Clear();
    const bool enabled = IsEnabled();
    const wxRect box = GetBoxRect();
    wxColour fill = m_box;
    // Hover tints the fill 15% towards the border colour, and a press tints it 35%.
    if (enabled && (m_hover || m_pressed))
        fill = Towards(m_box, m_border, m_pressed ? 0.35 : 0.15);
    dc.SetPen(wxPen(enabled ? m_border : Towards(m_border, m_background, 0.5)));
    dc.SetBrush(wxBrush(enabled ? fill : Towards(m_box, m_background, 0.5)));
    dc.DrawRectangle(box);
    if (m_checked) {
        // A tick of two strokes, two pixels thick.
        const wxColour tick = enabled ? m_tick : Towards(m_tick, m_box, 0.6);
        dc.SetPen(wxPen(tick, 2));
        // The points are offsets inside the 13-pixel box.
        const wxPoint points[] = {{box.x + 3, box.y + 6}, {box.x + 5, box.y + 9}, {box.x + 10, box.y + 3}};
        dc.DrawLines(3, points);
    }
    dc.SetFont(GetFont());
    dc.SetTextForeground(enabled ? m_text : Towards(m_text, m_background, 0.55));
    const wxSize text = dc.GetTextExtent(GetLabel());
    // GetRight is x + width - 1, so adding 1 puts the label exactly kGap pixels past the box.
    dc.DrawText(GetLabel(), box.GetRight() + 1 + kGap, (GetClientSize().y - text.y) / 2);
}

void CRibbonCheckBox::OnMouse(wxMouseEvent& event)
{
    // Entering and leaving are handled even when disabled, so the hover flag stays correct.
    // Leaving clears the press, so a release outside does not toggle.
    if (event.Entering() || event.Leaving()) {
        m_hover = event.Entering();
        if (event.Leaving())
            m_pressed = false;
        Refresh();
        return;
    }
    if (!IsEnabled())
        return;
    if (event.LeftDown() || event.LeftDClick()) {
        m_pressed = true;
        Refresh();
        return;
    }
    // The value flips before the event is sent, so handlers read the new state, with 1 for
    // checked. ProcessWindowEvent lets the event travel up to the parents.
    if (event.LeftUp() && m_pressed) {
        m_pressed = false;
        SetValue(!m_checked);
        wxCommandEvent click(wxEVT_CHECKBOX, GetId());
        click.SetEventObject(this);
        click.SetInt(m_checked ? 1 : 0);
        ProcessWindowEvent(click);
    }
}
