// The application-wide managers of the class library's feature pack, as far
// as this program uses them: named context menus (kept for the workspace
// state), the keyboard manager and the tooltip parameters.
#pragma once

#include <map>
#include <string>
#include <vector>

class CContextMenuManager {
public:
    bool AddMenu(const std::string& name, unsigned menuResourceId);
    unsigned GetMenuByName(const std::string& name) const;  // 0 when unknown
    std::vector<std::string> GetMenuNames() const;

private:
    std::map<std::string, unsigned> m_menus;
};

class CKeyboardManager {
public:
    // Keyboard customisation is not offered; the accelerator tables of the
    // frames stay as the program defines them.
    bool IsCustomized() const { return false; }
};

struct CMFCToolTipInfo {
    bool m_bBoldLabel = true;
    bool m_bDrawDescription = true;
    bool m_bDrawIcon = true;
    bool m_bRoundedCorners = false;
    bool m_bDrawSeparator = false;
    bool m_bVislManagerTheme = false;  // take the look of the current visual manager
    int m_nMaxDescrWidth = 200;
};

class CTooltipManager {
public:
    static constexpr unsigned AFX_TOOLTIP_TYPE_ALL = 0xFFFF;

    void SetTooltipParams(unsigned typeMask, const std::string& tooltipClass, const CMFCToolTipInfo& params);
    const CMFCToolTipInfo& GetParams() const { return m_params; }
    const std::string& GetTooltipClass() const { return m_class; }
    unsigned GetTypeMask() const { return m_typeMask; }

private:
    unsigned m_typeMask = 0;
    std::string m_class;
    CMFCToolTipInfo m_params;
};
