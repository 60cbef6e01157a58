#include "platform/framework/pane/TabCtrl.h"

#include <wx/aui/dockart.h>

bool CMFCTabCtrl::Create(Style style, const wxRect& rect, wxWindow* parent, unsigned id, Location location,
                         bool closeButton)
{
    m_style = style;
    m_location = location;
    long flags = location == LOCATION_BOTTOM ? wxAUI_NB_BOTTOM : wxAUI_NB_TOP;
    flags |= wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS;
    if (closeButton)
        flags |= wxAUI_NB_CLOSE_ON_ACTIVE_TAB;
    if (!wxAuiNotebook::Create(parent, static_cast<wxWindowID>(id), rect.GetPosition(), rect.GetSize(), flags))
        return false;
    if (style == STYLE_FLAT || style == STYLE_FLAT_SHARED_HORZ_SCROLL)
        SetArtProvider(new wxAuiSimpleTabArt);
    Bind(wxEVT_AUINOTEBOOK_BEGIN_DRAG, &CMFCTabCtrl::OnBeginDrag, this);
    return true;
}

void CMFCTabCtrl::SetLookColours(const wxColour& active, const wxColour& inactive, const wxColour& border)
{
    if (wxAuiDockArt* frame = GetAuiManager().GetArtProvider())
        frame->SetColour(wxAUI_DOCKART_BORDER_COLOUR, border);
    // A coloured copy of its own kind of art: the notebook hands each of its
    // tab strips a copy when the art is set, so changing it in place shows nowhere.
    if (wxAuiTabArt* current = GetArtProvider()) {
        wxAuiTabArt* art = current->Clone();
        art->SetColour(inactive);
        art->SetActiveColour(active);
        SetArtProvider(art);
    }
    Refresh();
}

void CMFCTabCtrl::AllowDetaching(bool detachable)
{
    // wxAUI has no tab torn off into a window of its own: the nearest is a
    // tab dragged into a tab group of its own or into another notebook.
    constexpr long kDetaching = wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_EXTERNAL_MOVE;
    const long style = GetWindowStyleFlag();
    const long wanted = detachable ? style | kDetaching : style & ~kDetaching;
    if (wanted != style)
        SetWindowStyleFlag(wanted);
}

void CMFCTabCtrl::OnBeginDrag(wxAuiNotebookEvent& event)
{
    // The style is the notebook's, the flag each tab's: the tab being
    // dragged decides.
    AllowDetaching(IsTabDetachable(event.GetSelection()));
    event.Skip();
}

void CMFCTabCtrl::AddTab(wxWindow* page, const std::string& label, unsigned /*imageIndex*/, bool detachable)
{
    if (!page)
        return;
    if (page->GetParent() != this)
        page->Reparent(this);
    AddPage(page, wxString::FromUTF8(label), GetPageCount() == 0);
    m_detachable.push_back(detachable);
    if (GetPageCount() == 1)
        AllowDetaching(detachable);
}

std::string CMFCTabCtrl::GetTabLabel(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= GetPageCount())
        return {};
    return GetPageText(static_cast<size_t>(index)).utf8_string();
}

bool CMFCTabCtrl::IsTabDetachable(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_detachable.size() && m_detachable[static_cast<size_t>(index)];
}
