// A tab control that holds child windows as pages (the class library's
// CMFCTabCtrl), over wxAuiNotebook.
#pragma once

#include <string>
#include <vector>

#include <wx/aui/auibook.h>

class CMFCTabCtrl : public wxAuiNotebook {
public:
    enum Style {
        STYLE_3D = 0,
        STYLE_FLAT = 1,
        STYLE_FLAT_SHARED_HORZ_SCROLL = 2,
        STYLE_3D_SCROLLED = 3,
        STYLE_3D_ONENOTE = 4,
        STYLE_3D_VS2005 = 5,
        STYLE_3D_ROUNDED = 6
    };
    enum Location { LOCATION_BOTTOM = 0, LOCATION_TOP = 1 };

    CMFCTabCtrl() = default;

    // An empty rectangle lets the parent size it later.
    bool Create(Style style, const wxRect& rect, wxWindow* parent, unsigned id, Location location = LOCATION_BOTTOM,
                bool closeButton = true);

    // Adds `page` (a child of this control) as a tab. A detachable tab may
    // be dragged out of the strip as far as wxAUI goes: into a tab group of
    // its own beside the others, or into another notebook that takes it.
    void AddTab(wxWindow* page, const std::string& label, unsigned imageIndex = 0, bool detachable = true);
    int GetTabsNum() const { return static_cast<int>(GetPageCount()); }
    std::string GetTabLabel(int index) const;
    bool IsTabDetachable(int index) const;

    Style GetTabStyle() const { return m_style; }
    // Gives the tabs, the strip behind them and the border around the pages
    // the look's colours; the arts would take them from the desktop theme.
    void SetLookColours(const wxColour& active, const wxColour& inactive, const wxColour& border);
    Location GetLocation() const { return m_location; }

private:
    void AllowDetaching(bool detachable);
    void OnBeginDrag(wxAuiNotebookEvent& event);

    Style m_style = STYLE_FLAT;
    Location m_location = LOCATION_BOTTOM;
    std::vector<bool> m_detachable;
};
