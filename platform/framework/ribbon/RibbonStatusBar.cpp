/*
 * Each pane holds its text and a width, and the bar owns the panes and maps each visible one onto
 * a field of the underlying wxStatusBar. AddElement gives the pane a pointer back to the bar and
 * rebuilds all fields through Relayout, which numbers the visible panes in order and adds one
 * stretching field after them. SetText and Redraw push the text through RefreshPane, which does
 * nothing for a pane without a field. A width set by OnCalcTextSize is read only when Relayout
 * runs.
 */
#include "platform/framework/ribbon/RibbonStatusBar.h"

#include <wx/dcscreen.h>
#include <wx/settings.h>

#include "platform/framework/frame/MDIFrameWndEx.h"
#include "platform/framework/looks/VisualManager.h"

CMFCRibbonStatusBarPane::CMFCRibbonStatusBarPane(unsigned id, const std::string& text, bool isStatic)
    : m_id(id), m_text(text), m_static(isStatic)
{
}

void CMFCRibbonStatusBarPane::SetText(const std::string& text)
{
    m_text = text;
    if (m_bar)
        m_bar->RefreshPane(this, false);
}

void CMFCRibbonStatusBarPane::OnCalcTextSize()
{
    // With no sample text the width is -1, which Relayout turns into a stretching field.
    if (m_almostLargeText.empty()) {
        m_width = -1;
        return;
    }
    wxScreenDC dc;
    // Before AddElement the pane has no bar, so the default GUI font measures it.
    dc.SetFont(m_bar ? m_bar->GetFont() : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    // A little room for the field's border on each side.
    m_width = dc.GetTextExtent(wxString::FromUTF8(m_almostLargeText)).x + 8;
}

void CMFCRibbonStatusBarPane::Redraw()
{
    if (m_bar)
        m_bar->RefreshPane(this, true);
}

CMFCRibbonStatusBar::CMFCRibbonStatusBar() = default;

CMFCRibbonStatusBar::~CMFCRibbonStatusBar() = default;

bool CMFCRibbonStatusBar::Create(CMDIFrameWndEx* frame, unsigned long /*style*/, unsigned /*id*/)
{
    if (!frame)
        return false;
    // The frame's style and id arguments are ignored; only the size grip is removed from the
    // default style.
    if (!wxStatusBar::Create(frame, wxID_ANY, wxSTB_DEFAULT_STYLE & ~wxSTB_SIZEGRIP))
        return false;
    m_frame = frame;
    // The bar starts with a single field until panes are added.
    SetFieldsCount(1);
    frame->AttachStatusBar(this);
    return true;
}

void CMFCRibbonStatusBar::AddElement(CMFCRibbonStatusBarPane* pane, const std::string& label, bool visible)
{
    if (!pane)
        return;
    // The back pointer is set before Relayout so that later SetText calls reach this bar.
    pane->m_bar = this;
    m_panes.emplace_back(pane);
    // The three vectors grow together and share an index, so entry i of each describes the same
    // pane.
    m_labels.push_back(label);
    m_visible.push_back(visible);
    Relayout();
}

CMFCRibbonStatusBarPane* CMFCRibbonStatusBar::GetElement(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_panes.size())
        return nullptr;
    return m_panes[static_cast<size_t>(index)].get();
}

void CMFCRibbonStatusBar::Relayout()
{
    std::vector<int> widths;
    std::vector<int> styles;
    for (size_t i = 0; i < m_panes.size(); ++i) {
        if (!m_visible[i])
            continue;
        // Example: with three panes and the second hidden, the panes get fields 0 and 1 and the
        // filler gets field 2. The hidden pane keeps -1.
        m_panes[i]->m_field = static_cast<int>(widths.size());
        // A width of -1 makes wxStatusBar share the leftover width with the other -1 fields, the
        // filler included.
        widths.push_back(m_panes[i]->m_width > 0 ? m_panes[i]->m_width : -1);
        styles.push_back(wxSB_FLAT);
    }
    // The rest of the bar stays empty, as the pane keeps its own width.
    widths.push_back(-1);
    styles.push_back(wxSB_FLAT);
    SetFieldsCount(static_cast<int>(widths.size()), widths.data());
    SetStatusStyles(static_cast<int>(styles.size()), styles.data());
    for (auto& pane : m_panes)
        if (pane->m_field >= 0)
            SetStatusText(wxString::FromUTF8(pane->m_text), pane->m_field);
}

void CMFCRibbonStatusBar::RefreshPane(CMFCRibbonStatusBarPane* pane, bool now)
{
    // This skips hidden panes and panes whose field no longer exists.
    if (!pane || pane->m_field < 0 || pane->m_field >= GetFieldsCount())
        return;
    SetStatusText(wxString::FromUTF8(pane->m_text), pane->m_field);
    // Invalidating the field's rectangle and calling Update paints it at once instead of at the
    // next idle repaint.
    if (now) {
        wxRect rect;
        if (GetFieldRect(pane->m_field, rect))
            RefreshRect(rect, true);
        Update();
    }
}

void CMFCRibbonStatusBar::ApplyLook(const CMFCVisualManager& look)
{
    platform::looks::LookPalette palette = look.GetPalette();
    SetBackgroundColour(palette.statusBar);
    SetForegroundColour(palette.statusText);
    Refresh();
}

void CMFCRibbonStatusBar::OnPaint(wxPaintEvent& event)
{
    event.Skip();
}
