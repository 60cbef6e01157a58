// The multi-document main frame: wx's document parent frame over the AUI
// multi-document frame (document tabs, tab groups), with a docking manager
// for the panes, a ribbon in place of the menu bar, a status bar, the
// accelerator table of the frame's resources and the workspace state.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/aui/aui.h>
#include <wx/aui/tabmdi.h>
#include <wx/docview.h>

#include "platform/framework/frame/DockingManager.h"

class CDockablePane;
class CMFCRibbonBar;
class CMFCRibbonStatusBar;
class CMFCVisualManager;

// Docking sides (the class library's CBRS_ALIGN_*).
enum : unsigned {
    CBRS_ALIGN_LEFT = 0x1000,
    CBRS_ALIGN_TOP = 0x2000,
    CBRS_ALIGN_RIGHT = 0x4000,
    CBRS_ALIGN_BOTTOM = 0x8000,
    CBRS_ALIGN_ANY = 0xF000,
    CBRS_LEFT = CBRS_ALIGN_LEFT,
    CBRS_TOP = CBRS_ALIGN_TOP,
    CBRS_RIGHT = CBRS_ALIGN_RIGHT,
    CBRS_BOTTOM = CBRS_ALIGN_BOTTOM,
    CBRS_FLOAT_MULTI = 0x0004,
};

// Window styles used by the frames (values of the original platform).
enum : long {
    FWS_ADDTOTITLE = 0x8000L,
    WS_OVERLAPPEDWINDOW_STYLE = 0x00CF0000L,
};

enum AFX_DOCK_TYPE { DT_UNDEFINED = 0, DT_IMMEDIATE = 1, DT_STANDARD = 2, DT_SMART = 0x80 };

// Document-tab settings (the class library's CMDITabInfo).
struct CMDITabInfo {
    enum Style { STYLE_3D = 0, STYLE_3D_ONENOTE = 4, STYLE_FLAT = 8 };
    enum Location { LOCATION_TOP, LOCATION_BOTTOM };
    int m_style = STYLE_3D_ONENOTE;
    Location m_tabLocation = LOCATION_TOP;
    bool m_bActiveTabCloseButton = false;
    bool m_bTabCustomTooltips = false;
    bool m_bTabIcons = false;
    bool m_bAutoColor = false;
    bool m_bDocumentMenu = false;  // drop-down list of the documents
    bool m_bEnableTabSwap = true;  // reorder by dragging
    bool m_bFlatFrame = true;
    int m_nTabBorderSize = 1;
};

using CMDIFrameWndBase = wxDocParentFrameAny<wxAuiMDIParentFrame>;

class CMDIFrameWndEx : public CMDIFrameWndBase {
public:
    CMDIFrameWndEx();
    ~CMDIFrameWndEx() override;

    // Creates the window with the title of string `resourceId`, the
    // accelerator table `resourceId` and the program icon; then runs
    // OnCreate, the application's PreLoadState and the workspace state.
    // False (and the window destroyed) when OnCreate returns -1.
    virtual bool LoadFrame(unsigned resourceId, long style = WS_OVERLAPPEDWINDOW_STYLE | FWS_ADDTOTITLE,
                           wxWindow* parent = nullptr);
    // Called by LoadFrame once the window exists: 0 to go on, -1 to fail.
    virtual int OnCreate();
    virtual bool PreCreateWindow() { return true; }
    bool Destroy() override;
    unsigned GetResourceId() const { return m_resourceId; }

    // ---- document tabs ----
    void EnableMDITabbedGroups(bool enable, const CMDITabInfo& params);
    bool AreMDITabs() const { return m_tabsEnabled; }
    const CMDITabInfo& GetMDITabInfo() const { return m_tabInfo; }
    wxAuiNotebook* GetDocumentTabs() const;
    wxAuiMDIChildFrame* MDIGetActive() const { return GetActiveChild(); }
    std::vector<wxAuiMDIChildFrame*> GetChildFrames() const;
    void UpdateMDITabbedBarsIcons();

    // ---- docking ----
    wxAuiManager& GetDockingManager() { return m_dockManager; }
    void SetDockingMode(AFX_DOCK_TYPE type);
    AFX_DOCK_TYPE GetDockingMode() const { return m_dockingMode; }
    bool EnableAutoHidePanes(unsigned alignment);
    unsigned GetAutoHideAlignment() const { return m_autoHideAlignment; }
    void EnableDocking(unsigned alignment);
    void DockPane(CDockablePane* pane, unsigned alignment = 0);
    void ShowPane(CDockablePane* pane, bool show, bool delay = false, bool activate = true);
    CDockablePane* FindPane(unsigned id) const;
    void RecalcLayout();

    // ---- ribbon and status bar ----
    // The ribbon and status bar register themselves when they are created.
    void AttachRibbon(CMFCRibbonBar* ribbon);
    void AttachStatusBar(CMFCRibbonStatusBar* statusBar);
    CMFCRibbonBar* GetRibbonBar() const { return m_ribbon; }
    CMFCRibbonStatusBar* GetRibbonStatusBar() const { return m_statusBarEx; }

    // ---- windows-management dialog ----
    void EnableWindowsDialog(unsigned commandId, const std::string& menuText, bool showAllways,
                             bool showHelpButton = false);
    void ShowWindowsDialog();
    unsigned GetWindowsDialogCommand() const { return m_windowsDialogCommand; }

    // ---- caption ----
    // The frame's own title (string `resourceId`).
    const wxString& GetFrameTitle() const { return m_frameTitle; }
    // With FWS_ADDTOTITLE the caption is the frame's title, " - " and the
    // active document's title (the frame's title alone without one). Runs
    // whenever the frame is idle, so a new or renamed document shows at once.
    virtual void OnUpdateFrameTitle(bool addToTitle);

    // ---- keyboard focus ----
    // As the class library does after a menu, a dialog, keytips or a message
    // box: the active view gets the focus back when it is nowhere useful (no
    // window, the ribbon, a popup, a tab label, the frame itself). Focus in a
    // dialog, a pane or a view stays where it is.
    void RestoreFocusToView();
    // The active view's window (null without a document).
    wxWindow* GetActiveViewWindow() const;
    bool IsFocusAstray() const;
    void RestoreFocusIfAstray();

    // ---- visual manager ----
    // Applies the current visual manager to tabs, panes, ribbon and status bar.
    void ApplyVisualManager();
    // The class library's RedrawWindow(... RDW_ALLCHILDREN | RDW_UPDATENOW).
    void RedrawAll();

    // ---- commands ----
    // Sends a command through the class library's route: active view, its
    // document, the child frame, this frame, the application.
    bool SendCommand(unsigned commandId);
    // Asks the route for the state of a command (enabled, checked).
    struct CommandState {
        bool handled = false;
        bool enabled = true;
        bool checked = false;
        bool radio = false;
    };
    CommandState QueryCommandState(unsigned commandId);

    // ---- workspace state (called by the application object) ----
    virtual void LoadWorkspaceState(class CWinAppEx& app);
    virtual void SaveWorkspaceState(class CWinAppEx& app);
    // Takes a stored docking layout only when it names no pane this frame
    // lacks and shows the ribbon and the documents area; otherwise (a damaged
    // value) the built-in layout stays. True when the stored one was taken.
    bool LoadDockingLayout(const wxString& layout);
    bool ShowsRibbonAndDocuments();

protected:
    void OnPaneMenuUpdate(wxUpdateUIEvent& event);  // checks panes that are visible
    void OnPaneToggle(wxCommandEvent& event);       // shows or hides a pane
    void OnStatusBarToggle(wxCommandEvent& event);
    void OnStatusBarUpdate(wxUpdateUIEvent& event);
    void OnCloseFrame(wxCloseEvent& event);
    void OnPaneButton(wxAuiManagerEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnPlacementChange(wxEvent& event);
    void OnIdleUpdateTitle(wxIdleEvent& event);
    bool IsUsableLayout(const wxString& layout);
    void OnChildFocus(wxChildFocusEvent& event);
    void OnActivateFrame(wxActivateEvent& event);
    void OnSizeFitDocks(wxSizeEvent& event);

    CDockingManager m_dockManager;

private:
    bool m_tabsEnabled = false;
    CMDITabInfo m_tabInfo;
    AFX_DOCK_TYPE m_dockingMode = DT_STANDARD;
    unsigned m_autoHideAlignment = 0;
    std::vector<CDockablePane*> m_panes;
    CMFCRibbonBar* m_ribbon = nullptr;
    CMFCRibbonStatusBar* m_statusBarEx = nullptr;
    unsigned m_windowsDialogCommand = 0;
    bool m_windowsDialogHelp = false;
    bool m_stateSaved = false;
    int m_lookListener = -1;
    unsigned m_resourceId = 0;
    long m_frameStyle = 0;
    wxString m_frameTitle;
    wxRect m_normalRect;  // the window's place when neither maximised nor minimised
};
