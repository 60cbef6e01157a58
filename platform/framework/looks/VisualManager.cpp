/*
 * Turns each look's row of LookPaletteTable into wx colours and builds AUI tab art, dock art and
 * ribbon art from them. Each manager class overrides GetPalette and picks the art classes, while
 * inherited Create* methods call GetPalette virtually and so use the subclass palette. One
 * process-wide state holds the selected manager and the change listeners. Select replaces the
 * manager and then calls every listener; GetInstance makes the base manager when none is selected.
 * Each Create* returns a newly allocated art object and keeps no pointer to it.
 */
#include "platform/framework/looks/VisualManager.h"

#include <cstdint>

#include <map>

#include <wx/aui/aui.h>
#include <wx/ribbon/art.h>

#include "platform/framework/looks/LookPaletteTable.h"

using platform::looks::Look;
using platform::looks::LookPalette;
using platform::looks::LookPaletteTable;
using platform::looks::PaletteRow;

namespace {

// current stays null until Select or GetInstance. Listeners are keyed by token in a map, so they
// run in the order they were added. nextToken only grows, so a removed token is not handed out
// again.
struct ManagerState {
    std::unique_ptr<CMFCVisualManager> current;
    std::map<int, CMFCVisualManager::Listener> listeners;
    int nextToken = 1;
};

ManagerState& GetState()
{
    // Built on first use and shared by every manager.
    static ManagerState state;
    return state;
}

wxColour Colour(std::uint32_t rgb)
{
    // Each cast keeps the low 8 bits, so 0x336699 gives red 0x33, green 0x66, blue 0x99.
    return wxColour(static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                    static_cast<unsigned char>(rgb));
}

// The palette of a look, from its row of the table.
LookPalette PaletteOf(Look look)
{
    // The table must not be empty; a look without a row falls back to the first row.
    const auto table = LookPaletteTable();
    const PaletteRow* row = &table.front();
    // The scan does not stop early, so with duplicate rows the last one wins.
    for (const PaletteRow& candidate : table)
        if (candidate.look == look)
            row = &candidate;
    LookPalette p;
    p.frameBackground = Colour(row->frameBackground);
    p.ribbonPrimary = Colour(row->ribbonPrimary);
    p.ribbonSecondary = Colour(row->ribbonSecondary);
    p.ribbonTertiary = Colour(row->ribbonTertiary);
    p.ribbonText = Colour(row->ribbonText);
    p.applicationButton = Colour(row->applicationButton);
    p.applicationButtonText = Colour(row->applicationButtonText);
    p.captionActive = Colour(row->captionActive);
    p.captionActiveGradient = Colour(row->captionActiveGradient);
    p.captionInactive = Colour(row->captionInactive);
    p.captionInactiveGradient = Colour(row->captionInactiveGradient);
    p.captionText = Colour(row->captionText);
    p.sash = Colour(row->sash);
    p.border = Colour(row->border);
    p.tabActive = Colour(row->tabActive);
    p.tabInactive = Colour(row->tabInactive);
    p.statusBar = Colour(row->statusBar);
    p.statusText = Colour(row->statusText);
    p.menuBackground = Colour(row->menuBackground);
    p.menuHighlight = Colour(row->menuHighlight);
    p.menuText = Colour(row->menuText);
    // The two ints are passed through unchanged to the dock art's SetMetric.
    p.gradientType = row->gradientType;
    p.borderSize = row->borderSize;
    return p;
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
    // Active and inactive captions share one text colour, and the gripper takes the border colour.
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, palette.captionText);
    art->SetColour(wxAUI_DOCKART_BORDER_COLOUR, palette.border);
    art->SetColour(wxAUI_DOCKART_GRIPPER_COLOUR, palette.border);
    art->SetMetric(wxAUI_DOCKART_GRADIENT_TYPE, palette.gradientType);
    art->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, palette.borderSize);
    return art;
}

template <class Art>
wxRibbonArtProvider* MakeRibbonArt(const LookPalette& palette)
{
    auto* art = new Art;
    art->SetColourScheme(palette.ribbonPrimary, palette.ribbonSecondary, palette.ribbonTertiary);
    // The scheme leaves a disabled button's label in the label colour: it
    // takes the look's disabled text, half way from its text to its ribbon.
    const auto halfWay = [](unsigned char from, unsigned char to) {
        // Adding in unsigned avoids overflow: text 0x00 and ribbon 0xFF give 0x7F.
        return static_cast<unsigned char>((unsigned{from} + unsigned{to}) / 2);
    };
    const wxColour& text = palette.ribbonText;
    const wxColour& ribbon = palette.ribbonPrimary;
    art->SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR,
                   wxColour(halfWay(text.Red(), ribbon.Red()), halfWay(text.Green(), ribbon.Green()),
                            halfWay(text.Blue(), ribbon.Blue())));
    return art;
}

template <class Art>
wxAuiTabArt* MakeTabArt(const LookPalette& palette)
{
    auto* art = new Art;
    // The plain colour is for inactive tabs; the active tab has its own.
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
    // Subclasses without their own Create* methods still get their palette through this virtual
    // call.
    return PaletteOf(Look::Windows2000);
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
    return MakeRibbonArt<wxRibbonAUIArtProvider>(GetPalette());
}

void CMFCVisualManager::Select(std::unique_ptr<CMFCVisualManager> manager)
{
    // The previous manager is destroyed here. Selecting null leaves no manager, and the next
    // GetInstance makes a new base one.
    GetState().current = std::move(manager);
    // Copy first: a listener may add or remove listeners.
    auto listeners = GetState().listeners;
    for (auto& [token, listener] : listeners)
        listener();
}

CMFCVisualManager* CMFCVisualManager::GetInstance()
{
    // Lazy default, so callers never see null.
    if (!GetState().current)
        GetState().current = std::make_unique<CMFCVisualManager>();
    return GetState().current.get();
}

int CMFCVisualManager::AddListener(Listener listener)
{
    // Tokens start at 1; RemoveListener needs the returned value.
    int token = GetState().nextToken++;
    GetState().listeners[token] = std::move(listener);
    return token;
}

void CMFCVisualManager::RemoveListener(int token)
{
    // An unknown or already removed token is ignored.
    GetState().listeners.erase(token);
}

// ---------------------------------------------------------------- Office XP

LookPalette CMFCVisualManagerOfficeXP::GetPalette() const
{
    return PaletteOf(Look::OfficeXP);
}

wxAuiTabArt* CMFCVisualManagerOfficeXP::CreateTabArt() const
{
    return MakeTabArt<wxAuiSimpleTabArt>(GetPalette());
}

// ---------------------------------------------------------------- Windows XP

bool CMFCVisualManagerWindows::m_b3DTabsXPTheme = false;

LookPalette CMFCVisualManagerWindows::GetPalette() const
{
    return PaletteOf(Look::WindowsXP);
}

wxAuiTabArt* CMFCVisualManagerWindows::CreateTabArt() const
{
    // The XP theme's tabs are three-dimensional only when switched on.
    if (m_b3DTabsXPTheme)
        return MakeTabArt<wxAuiGenericTabArt>(GetPalette());
    return MakeTabArt<wxAuiSimpleTabArt>(GetPalette());
}

wxRibbonArtProvider* CMFCVisualManagerWindows::CreateRibbonArt() const
{
    // The XP theme's raised, rounded surfaces rather than the flat ones.
    return MakeRibbonArt<wxRibbonMSWArtProvider>(GetPalette());
}

// ---------------------------------------------------------------- Office 2003

LookPalette CMFCVisualManagerOffice2003::GetPalette() const
{
    return PaletteOf(Look::Office2003);
}

wxAuiTabArt* CMFCVisualManagerOffice2003::CreateTabArt() const
{
    return MakeTabArt<wxAuiGenericTabArt>(GetPalette());
}

// ---------------------------------------------------------------- Visual Studio 2005

LookPalette CMFCVisualManagerVS2005::GetPalette() const
{
    return PaletteOf(Look::VisualStudio2005);
}

wxAuiTabArt* CMFCVisualManagerVS2005::CreateTabArt() const
{
    return MakeTabArt<wxAuiGenericTabArt>(GetPalette());
}

// ---------------------------------------------------------------- Office 2007

namespace {
// One style is shared by every Office 2007 manager. SetStyle only stores it and calls no listener;
// GetName and GetPalette read it at each call.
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
    // Any style not listed, including the default, reads as blue.
    switch (g_office2007Style) {
    case Office2007_ObsidianBlack:
        return "Office 2007 (Black Style)";
    case Office2007_Aqua:
        return "Office 2007 (Aqua Style)";
    case Office2007_Silver:
        return "Office 2007 (Silver Style)";
    default:
        return "Office 2007 (Blue Style)";
    }
}

LookPalette CMFCVisualManagerOffice2007::GetPalette() const
{
    // Same mapping as GetName, so a style's name and colours agree.
    switch (g_office2007Style) {
    case Office2007_ObsidianBlack:
        return PaletteOf(Look::Office2007Black);
    case Office2007_Silver:
        return PaletteOf(Look::Office2007Silver);
    case Office2007_Aqua:
        return PaletteOf(Look::Office2007Aqua);
    default:
        return PaletteOf(Look::Office2007Blue);
    }
}

wxAuiTabArt* CMFCVisualManagerOffice2007::CreateTabArt() const
{
    return MakeTabArt<wxAuiGenericTabArt>(GetPalette());
}

wxRibbonArtProvider* CMFCVisualManagerOffice2007::CreateRibbonArt() const
{
    return MakeRibbonArt<wxRibbonMSWArtProvider>(GetPalette());
}
