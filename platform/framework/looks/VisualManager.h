// Visual managers: the look of the whole program (ribbon, tabs, panes,
// status bar). One manager is current at a time; selecting another one
// repaints every frame that applies it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/colour.h>

class wxAuiDockArt;
class wxAuiTabArt;
class wxRibbonArtProvider;

namespace platform::looks {

// The colours a look gives to the program's surfaces.
struct LookPalette {
    wxColour frameBackground;  // behind the ribbon, panes and tabs
    wxColour ribbonPrimary;    // ribbon colour scheme
    wxColour ribbonSecondary;
    wxColour ribbonTertiary;
    wxColour ribbonText;
    wxColour applicationButton;  // the round application button
    wxColour applicationButtonText;
    wxColour captionActive;  // pane captions
    wxColour captionActiveGradient;
    wxColour captionInactive;
    wxColour captionInactiveGradient;
    wxColour captionText;
    wxColour sash;
    wxColour border;
    wxColour tabActive;
    wxColour tabInactive;
    wxColour statusBar;
    wxColour statusText;
    wxColour menuBackground;  // application menu
    wxColour menuHighlight;
    wxColour menuText;
    int gradientType = 0;  // wxAUI_GRADIENT_*
    int borderSize = 1;
};

}  // namespace platform::looks

class CMFCVisualManager {
public:
    CMFCVisualManager();
    virtual ~CMFCVisualManager();

    virtual std::string GetName() const { return "Windows 2000"; }
    virtual platform::looks::LookPalette GetPalette() const;

    // Art for the parts drawn by wx (each call makes a new object).
    virtual wxAuiTabArt* CreateTabArt() const;
    virtual wxAuiDockArt* CreateDockArt() const;
    virtual wxRibbonArtProvider* CreateRibbonArt() const;

    // Selects the look as the current one (the class library's
    // SetDefaultManager with the manager's run-time class).
    template <class Manager>
    static void SetDefaultManager()
    {
        Select(std::make_unique<Manager>());
    }
    static void Select(std::unique_ptr<CMFCVisualManager> manager);
    static CMFCVisualManager* GetInstance();

    // Frames listen to changes of the current manager.
    using Listener = std::function<void()>;
    static int AddListener(Listener listener);
    static void RemoveListener(int token);
};

class CMFCVisualManagerOfficeXP : public CMFCVisualManager {
public:
    std::string GetName() const override { return "Office XP"; }
    platform::looks::LookPalette GetPalette() const override;
    wxAuiTabArt* CreateTabArt() const override;
};

class CMFCVisualManagerWindows : public CMFCVisualManager {
public:
    // Three-dimensional tabs in the XP theme: a process-wide switch.
    static bool m_b3DTabsXPTheme;
    std::string GetName() const override { return "Windows XP"; }
    platform::looks::LookPalette GetPalette() const override;
    wxAuiTabArt* CreateTabArt() const override;
    wxRibbonArtProvider* CreateRibbonArt() const override;
};

class CMFCVisualManagerOffice2003 : public CMFCVisualManager {
public:
    std::string GetName() const override { return "Office 2003"; }
    platform::looks::LookPalette GetPalette() const override;
    wxAuiTabArt* CreateTabArt() const override;
};

class CMFCVisualManagerVS2005 : public CMFCVisualManager {
public:
    std::string GetName() const override { return "Visual Studio 2005"; }
    platform::looks::LookPalette GetPalette() const override;
    wxAuiTabArt* CreateTabArt() const override;
};

class CMFCVisualManagerOffice2007 : public CMFCVisualManager {
public:
    // The class library's colour-style numbers: silver is 3, aqua 2.
    enum Style { Office2007_LunaBlue = 0, Office2007_ObsidianBlack = 1, Office2007_Aqua = 2, Office2007_Silver = 3 };
    static void SetStyle(Style style);
    static Style GetStyle();

    std::string GetName() const override;
    platform::looks::LookPalette GetPalette() const override;
    wxAuiTabArt* CreateTabArt() const override;
    wxRibbonArtProvider* CreateRibbonArt() const override;
};
