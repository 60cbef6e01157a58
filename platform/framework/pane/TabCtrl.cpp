#include "pane/TabCtrl.h"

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
    return true;
}

void CMFCTabCtrl::AddTab(wxWindow* page, const std::string& label, unsigned /*imageIndex*/, bool detachable)
{
    if (!page)
        return;
    if (page->GetParent() != this)
        page->Reparent(this);
    AddPage(page, wxString::FromUTF8(label), GetPageCount() == 0);
    m_detachable.push_back(detachable);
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
