#include "looks/VisualManager.h"

#include <map>

#include <wx/aui/aui.h>
#include <wx/ribbon/art.h>

namespace {

struct ManagerState {
    std::unique_ptr<CMFCVisualManager> current;
    std::map<int, CMFCVisualManager::Listener> listeners;
    int nextToken = 1;
};

ManagerState& GetState()
{
    static ManagerState state;
    return state;
}

wxAuiDockArt* MakeDockArt(const LookPalette& palette)
{
    auto* art = new wxAuiDefaultDockArt;
    art->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, palette.frameBackground);
    art->SetColour(wxAUI_DOCKART_SASH_COLOUR, palette.sash);
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, palette.captionActive);
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR, palette.captionActiveGradient);
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, palette.captionInactive);
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, palette.captionInactiveGradient);
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, palette.captionText);
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, palette.captionText);
    art->SetColour(wxAUI_DOCKART_BORDER_COLOUR, palette.border);
    art->SetColour(wxAUI_DOCKART_GRIPPER_COLOUR, palette.border);
    art->SetMetric(wxAUI_DOCKART_GRADIENT_TYPE, palette.gradientType);
    art->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, palette.borderSize);
    return art;
}

template <class Art>
wxAuiTabArt* MakeTabArt(const LookPalette& palette)
{
    auto* art = new Art;
    art->SetColour(palette.tabInactive);
    art->SetActiveColour(palette.tabActive);
    return art;
}

}  // namespace

// ---------------------------------------------------------------- the base look (Windows 2000)

CMFCVisualManager::CMFCVisualManager() = default;
CMFCVisualManager::~CMFCVisualManager() = default;

LookPalette CMFCVisualManager::GetPalette() const
{
    LookPalette p;
    p.frameBackground = wxColour(0xD4, 0xD0, 0xC8);
    p.ribbonPrimary = wxColour(0xD4, 0xD0, 0xC8);
    p.ribbonSecondary = wxColour(0x80, 0x80, 0x80);
    p.ribbonTertiary = wxColour(0xFF, 0xFF, 0xFF);
    p.ribbonText = *wxBLACK;
    p.applicationButton = wxColour(0x80, 0x80, 0x80);
    p.applicationButtonText = *wxWHITE;
    p.captionActive = wxColour(0x0A, 0x24, 0x6A);
    p.captionActiveGradient = wxColour(0xA6, 0xCA, 0xF0);
    p.captionInactive = wxColour(0x80, 0x80, 0x80);
    p.captionInactiveGradient = wxColour(0xC0, 0xC0, 0xC0);
    p.captionText = *wxWHITE;
    p.sash = wxColour(0xD4, 0xD0, 0xC8);
    p.border = wxColour(0x40, 0x40, 0x40);
    p.tabActive = wxColour(0xD4, 0xD0, 0xC8);
    p.tabInactive = wxColour(0xC0, 0xBC, 0xB4);
    p.statusBar = wxColour(0xD4, 0xD0, 0xC8);
    p.statusText = *wxBLACK;
    p.menuBackground = wxColour(0xD4, 0xD0, 0xC8);
    p.menuHighlight = wxColour(0x0A, 0x24, 0x6A);
    p.menuText = *wxBLACK;
    p.gradientType = wxAUI_GRADIENT_HORIZONTAL;
    p.borderSize = 2;
    return p;
}

wxAuiTabArt* CMFCVisualManager::CreateTabArt() const
{
    return MakeTabArt<wxAuiSimpleTabArt>(GetPalette());
}

wxAuiDockArt* CMFCVisualManager::CreateDockArt() const
{
    return MakeDockArt(GetPalette());
}

wxRibbonArtProvider* CMFCVisualManager::CreateRibbonArt() const
{
    LookPalette p = GetPalette();
    auto* art = new wxRibbonAUIArtProvider;
    art->SetColourScheme(p.ribbonPrimary, p.ribbonSecondary, p.ribbonTertiary);
    return art;
}

void CMFCVisualManager::Select(std::unique_ptr<CMFCVisualManager> manager)
{
    GetState().current = std::move(manager);
    // Copy first: a listener may add or remove listeners.
    auto listeners = GetState().listeners;
    for (auto& [token, listener] : listeners)
        listener();
}

CMFCVisualManager* CMFCVisualManager::GetInstance()
{
    if (!GetState().current)
        GetState().current = std::make_unique<CMFCVisualManager>();
    return GetState().current.get();
}

int CMFCVisualManager::AddListener(Listener listener)
{
    int token = GetState().nextToken++;
    GetState().listeners[token] = std::move(listener);
    return token;
}

void CMFCVisualManager::RemoveListener(int token)
{
    GetState().listeners.erase(token);
}

// ---------------------------------------------------------------- Office XP

LookPalette CMFCVisualManagerOfficeXP::GetPalette() const
{
    LookPalette p = CMFCVisualManager::GetPalette();
    p.frameBackground = wxColour(0xF7, 0xF6, 0xF3);
    p.ribbonPrimary = wxColour(0xEE, 0xED, 0xE8);
    p.ribbonSecondary = wxColour(0x31, 0x6A, 0xC5);
    p.ribbonTertiary = wxColour(0xC1, 0xD2, 0xEE);
    p.applicationButton = wxColour(0x31, 0x6A, 0xC5);
    p.captionActive = wxColour(0xC1, 0xD2, 0xEE);
    p.captionActiveGradient = wxColour(0xC1, 0xD2, 0xEE);
    p.captionInactive = wxColour(0xDB, 0xD8, 0xD1);
    p.captionInactiveGradient = wxColour(0xDB, 0xD8, 0xD1);
    p.captionText = *wxBLACK;
    p.sash = wxColour(0xF7, 0xF6, 0xF3);
    p.border = wxColour(0x80, 0x80, 0x80);
    p.tabActive = *wxWHITE;
    p.tabInactive = wxColour(0xDB, 0xD8, 0xD1);
    p.statusBar = wxColour(0xEE, 0xED, 0xE8);
    p.menuBackground = wxColour(0xFC, 0xFC, 0xF9);
    p.menuHighlight = wxColour(0xC1, 0xD2, 0xEE);
    p.gradientType = wxAUI_GRADIENT_NONE;
    p.borderSize = 1;
    return p;
}

wxAuiTabArt* CMFCVisualManagerOfficeXP::CreateTabArt() const
{
    return MakeTabArt<wxAuiSimpleTabArt>(GetPalette());
}

// ---------------------------------------------------------------- Windows XP

bool CMFCVisualManagerWindows::m_b3DTabsXPTheme = false;

LookPalette CMFCVisualManagerWindows::GetPalette() const
{
    LookPalette p = CMFCVisualManager::GetPalette();
    p.frameBackground = wxColour(0xEC, 0xE9, 0xD8);
    p.ribbonPrimary = wxColour(0xEC, 0xE9, 0xD8);
    p.ribbonSecondary = wxColour(0x00, 0x54, 0xE3);
    p.ribbonTertiary = wxColour(0xFF, 0xC8, 0x3C);
    p.applicationButton = wxColour(0x3A, 0x9A, 0x2E);
    p.captionActive = wxColour(0x00, 0x54, 0xE3);
    p.captionActiveGradient = wxColour(0x3D, 0x95, 0xFF);
    p.captionInactive = wxColour(0x7A, 0x96, 0xDF);
    p.captionInactiveGradient = wxColour(0x9D, 0xB9, 0xEB);
    p.sash = wxColour(0xEC, 0xE9, 0xD8);
    p.border = wxColour(0x00, 0x3C, 0xA5);
    p.tabActive = *wxWHITE;
    p.tabInactive = wxColour(0xF4, 0xF3, 0xEE);
    p.statusBar = wxColour(0xEC, 0xE9, 0xD8);
    p.menuBackground = *wxWHITE;
    p.menuHighlight = wxColour(0x31, 0x6A, 0xC5);
    p.gradientType = wxAUI_GRADIENT_VERTICAL;
    return p;
}

wxAuiTabArt* CMFCVisualManagerWindows::CreateTabArt() const
{
    // The XP theme's tabs are three-dimensional only when switched on.
    if (m_b3DTabsXPTheme)
        return MakeTabArt<wxAuiGenericTabArt>(GetPalette());
    return MakeTabArt<wxAuiSimpleTabArt>(GetPalette());
}

// ---------------------------------------------------------------- Office 2003

LookPalette CMFCVisualManagerOffice2003::GetPalette() const
{
    LookPalette p = CMFCVisualManager::GetPalette();
    p.frameBackground = wxColour(0xC3, 0xDA, 0xF9);
    p.ribbonPrimary = wxColour(0x9E, 0xBE, 0xF5);
    p.ribbonSecondary = wxColour(0xF9, 0xC8, 0x5F);
    p.ribbonTertiary = wxColour(0xE3, 0xEF, 0xFF);
    p.ribbonText = wxColour(0x00, 0x15, 0x6E);
    p.applicationButton = wxColour(0xF9, 0x9B, 0x2E);
    p.captionActive = wxColour(0x59, 0x87, 0xD6);
    p.captionActiveGradient = wxColour(0x9E, 0xBE, 0xF5);
    p.captionInactive = wxColour(0x7D, 0xA2, 0xCE);
    p.captionInactiveGradient = wxColour(0xC3, 0xDA, 0xF9);
    p.sash = wxColour(0x9E, 0xBE, 0xF5);
    p.border = wxColour(0x00, 0x2D, 0x96);
    p.tabActive = wxColour(0xFF, 0xE3, 0x8C);
    p.tabInactive = wxColour(0xC3, 0xDA, 0xF9);
    p.statusBar = wxColour(0x9E, 0xBE, 0xF5);
    p.menuBackground = wxColour(0xF6, 0xF6, 0xF6);
    p.menuHighlight = wxColour(0xFF, 0xEE, 0xC2);
    p.gradientType = wxAUI_GRADIENT_VERTICAL;
    return p;
}

wxAuiTabArt* CMFCVisualManagerOffice2003::CreateTabArt() const
{
    return MakeTabArt<wxAuiGenericTabArt>(GetPalette());
}

// ---------------------------------------------------------------- Visual Studio 2005

LookPalette CMFCVisualManagerVS2005::GetPalette() const
{
    LookPalette p = CMFCVisualManager::GetPalette();
    p.frameBackground = wxColour(0xEF, 0xEB, 0xDE);
    p.ribbonPrimary = wxColour(0xE5, 0xE1, 0xD3);
    p.ribbonSecondary = wxColour(0x3D, 0x6A, 0x9F);
    p.ribbonTertiary = wxColour(0xF5, 0xF3, 0xEC);
    p.applicationButton = wxColour(0x3D, 0x6A, 0x9F);
    p.captionActive = wxColour(0x3D, 0x6A, 0x9F);
    p.captionActiveGradient = wxColour(0x99, 0xB4, 0xD1);
    p.captionInactive = wxColour(0xCC, 0xC7, 0xBA);
    p.captionInactiveGradient = wxColour(0xE5, 0xE1, 0xD3);
    p.captionText = *wxWHITE;
    p.sash = wxColour(0xEF, 0xEB, 0xDE);
    p.border = wxColour(0x7F, 0x9D, 0xB9);
    p.tabActive = *wxWHITE;
    p.tabInactive = wxColour(0xD4, 0xD0, 0xC0);
    p.statusBar = wxColour(0x00, 0x7A, 0xCC);
    p.statusText = *wxWHITE;
    p.menuBackground = wxColour(0xF9, 0xF8, 0xF7);
    p.menuHighlight = wxColour(0xC1, 0xD2, 0xEE);
    p.gradientType = wxAUI_GRADIENT_HORIZONTAL;
    return p;
}

wxAuiTabArt* CMFCVisualManagerVS2005::CreateTabArt() const
{
    return MakeTabArt<wxAuiGenericTabArt>(GetPalette());
}

// ---------------------------------------------------------------- Office 2007

namespace {
CMFCVisualManagerOffice2007::Style g_office2007Style = CMFCVisualManagerOffice2007::Office2007_LunaBlue;
}

void CMFCVisualManagerOffice2007::SetStyle(Style style)
{
    g_office2007Style = style;
}

CMFCVisualManagerOffice2007::Style CMFCVisualManagerOffice2007::GetStyle()
{
    return g_office2007Style;
}

std::string CMFCVisualManagerOffice2007::GetName() const
{
    switch (g_office2007Style) {
    case Office2007_ObsidianBlack: return "Office 2007 (Black Style)";
    case Office2007_Aqua: return "Office 2007 (Aqua Style)";
    case Office2007_Silver: return "Office 2007 (Silver Style)";
    default: return "Office 2007 (Blue Style)";
    }
}

LookPalette CMFCVisualManagerOffice2007::GetPalette() const
{
    LookPalette p = CMFCVisualManager::GetPalette();
    p.gradientType = wxAUI_GRADIENT_VERTICAL;
    p.borderSize = 1;
    p.ribbonText = wxColour(0x15, 0x42, 0x8B);
    p.captionText = wxColour(0x15, 0x42, 0x8B);
    p.statusText = wxColour(0x15, 0x42, 0x8B);
    p.menuText = *wxBLACK;
    p.applicationButtonText = *wxWHITE;
    switch (g_office2007Style) {
    case Office2007_ObsidianBlack:
        p.frameBackground = wxColour(0x53, 0x53, 0x53);
        p.ribbonPrimary = wxColour(0x3E, 0x3E, 0x3E);
        p.ribbonSecondary = wxColour(0xFF, 0xB7, 0x4D);
        p.ribbonTertiary = wxColour(0x6B, 0x6B, 0x6B);
        p.ribbonText = *wxWHITE;
        p.applicationButton = wxColour(0x2A, 0x2A, 0x2A);
        p.captionActive = wxColour(0x6B, 0x6B, 0x6B);
        p.captionActiveGradient = wxColour(0x3E, 0x3E, 0x3E);
        p.captionInactive = wxColour(0x5A, 0x5A, 0x5A);
        p.captionInactiveGradient = wxColour(0x45, 0x45, 0x45);
        p.captionText = *wxWHITE;
        p.sash = wxColour(0x53, 0x53, 0x53);
        p.border = wxColour(0x2A, 0x2A, 0x2A);
        p.tabActive = wxColour(0xDD, 0xDD, 0xDD);
        p.tabInactive = wxColour(0x8A, 0x8A, 0x8A);
        p.statusBar = wxColour(0x3E, 0x3E, 0x3E);
        p.statusText = *wxWHITE;
        p.menuBackground = wxColour(0xE9, 0xE9, 0xE9);
        p.menuHighlight = wxColour(0xFF, 0xD5, 0x8C);
        break;
    case Office2007_Silver:
        p.frameBackground = wxColour(0xD0, 0xD4, 0xDD);
        p.ribbonPrimary = wxColour(0xDD, 0xE1, 0xE8);
        p.ribbonSecondary = wxColour(0xFF, 0xD5, 0x8C);
        p.ribbonTertiary = wxColour(0xF2, 0xF3, 0xF6);
        p.ribbonText = wxColour(0x4C, 0x53, 0x5C);
        p.applicationButton = wxColour(0x8F, 0x96, 0xA3);
        p.captionActive = wxColour(0xC4, 0xC9, 0xD3);
        p.captionActiveGradient = wxColour(0xE8, 0xEA, 0xEF);
        p.captionInactive = wxColour(0xB9, 0xBE, 0xC9);
        p.captionInactiveGradient = wxColour(0xD0, 0xD4, 0xDD);
        p.captionText = wxColour(0x4C, 0x53, 0x5C);
        p.sash = wxColour(0xD0, 0xD4, 0xDD);
        p.border = wxColour(0x9A, 0xA0, 0xAC);
        p.tabActive = *wxWHITE;
        p.tabInactive = wxColour(0xC4, 0xC9, 0xD3);
        p.statusBar = wxColour(0xB9, 0xBE, 0xC9);
        p.statusText = wxColour(0x4C, 0x53, 0x5C);
        p.menuBackground = wxColour(0xF5, 0xF6, 0xF8);
        p.menuHighlight = wxColour(0xFF, 0xE6, 0xA0);
        break;
    case Office2007_Aqua:
        p.frameBackground = wxColour(0xB6, 0xCC, 0xD8);
        p.ribbonPrimary = wxColour(0xC9, 0xDE, 0xE8);
        p.ribbonSecondary = wxColour(0x4C, 0xA6, 0xC2);
        p.ribbonTertiary = wxColour(0xE6, 0xF2, 0xF6);
        p.ribbonText = wxColour(0x1E, 0x4E, 0x64);
        p.applicationButton = wxColour(0x2B, 0x8C, 0xAE);
        p.captionActive = wxColour(0x8F, 0xB2, 0xC6);
        p.captionActiveGradient = wxColour(0xC9, 0xDE, 0xE8);
        p.captionInactive = wxColour(0xA3, 0xBF, 0xCF);
        p.captionInactiveGradient = wxColour(0xB6, 0xCC, 0xD8);
        p.captionText = wxColour(0x1E, 0x4E, 0x64);
        p.sash = wxColour(0xB6, 0xCC, 0xD8);
        p.border = wxColour(0x5F, 0x8E, 0xA6);
        p.tabActive = wxColour(0xF0, 0xF8, 0xFB);
        p.tabInactive = wxColour(0x9F, 0xC2, 0xD3);
        p.statusBar = wxColour(0x8F, 0xB2, 0xC6);
        p.statusText = wxColour(0x1E, 0x4E, 0x64);
        p.menuBackground = wxColour(0xF2, 0xF8, 0xFA);
        p.menuHighlight = wxColour(0xBF, 0xE3, 0xEF);
        break;
    default:  // blue
        p.frameBackground = wxColour(0xBF, 0xDB, 0xFF);
        p.ribbonPrimary = wxColour(0xC4, 0xDD, 0xFF);
        p.ribbonSecondary = wxColour(0xFF, 0xC8, 0x5F);
        p.ribbonTertiary = wxColour(0xE3, 0xEF, 0xFF);
        p.applicationButton = wxColour(0x2C, 0x6A, 0xC8);
        p.captionActive = wxColour(0xA9, 0xC8, 0xEE);
        p.captionActiveGradient = wxColour(0xDF, 0xEC, 0xFC);
        p.captionInactive = wxColour(0xC4, 0xDA, 0xF4);
        p.captionInactiveGradient = wxColour(0xDF, 0xEC, 0xFC);
        p.sash = wxColour(0xBF, 0xDB, 0xFF);
        p.border = wxColour(0x65, 0x8B, 0xC4);
        p.tabActive = *wxWHITE;
        p.tabInactive = wxColour(0xD7, 0xE6, 0xF9);
        p.statusBar = wxColour(0xA9, 0xC8, 0xEE);
        p.menuBackground = wxColour(0xFA, 0xFC, 0xFF);
        p.menuHighlight = wxColour(0xFF, 0xE6, 0xA0);
        break;
    }
    return p;
}

wxAuiTabArt* CMFCVisualManagerOffice2007::CreateTabArt() const
{
    return MakeTabArt<wxAuiGenericTabArt>(GetPalette());
}

wxRibbonArtProvider* CMFCVisualManagerOffice2007::CreateRibbonArt() const
{
    LookPalette p = GetPalette();
    auto* art = new wxRibbonMSWArtProvider;
    art->SetColourScheme(p.ribbonPrimary, p.ribbonSecondary, p.ribbonTertiary);
    return art;
}
