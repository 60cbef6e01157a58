// A dockable pane: a window managed by the main frame's docking manager,
// with a caption, close and float buttons, resizing, docking on every side
// with a hint of the drop place, and auto-hide (the pin button folds the
// pane into a tab at its frame edge; the tab brings it back).
#pragma once

#include <string>

#include <wx/icon.h>
#include <wx/panel.h>

#include "platform/framework/core/WinTypes.h"

class CMDIFrameWndEx;

// Pane styles (the class library's AFX_CBRS_*).
enum : unsigned {
    AFX_CBRS_FLOAT = 0x1,
    AFX_CBRS_CLOSE = 0x2,
    AFX_CBRS_RESIZE = 0x4,
    AFX_CBRS_AUTOHIDE = 0x8,
    AFX_DEFAULT_DOCKING_PANE_STYLE = 0x0F,
    AFX_CBRS_REGULAR_TABS = 0x20,
    AFX_CBRS_OUTLOOK_TABS = 0x40,
};

// Further window styles a pane accepts; of all of them only WS_VISIBLE and
// the alignment bits change anything here.
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;

namespace platform::pane {

struct PaneRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace platform::pane

class CDockablePane : public wxPanel {
public:
    CDockablePane();
    ~CDockablePane() override;

    // Creates the pane window as a child of `frame` and runs OnCreate.
    // False when the window or OnCreate fails; the window then stays hidden
    // and goes with the object (which its owner, often a frame, destroys).
    virtual bool Create(const std::string& caption, CMDIFrameWndEx* frame, const platform::pane::PaneRect& rect,
                        bool hasGripper, unsigned id, unsigned long style, unsigned tabbedStyle = AFX_CBRS_REGULAR_TABS,
                        unsigned paneStyle = AFX_DEFAULT_DOCKING_PANE_STYLE);

    // Creation and sizing hooks of derived panes (the class library's
    // WM_CREATE and WM_SIZE handlers): 0 or -1; size type 0 is a normal size.
    virtual int OnCreate() { return 0; }
    virtual void OnSize(unsigned sizeType, int cx, int cy);

    void EnableDocking(unsigned alignment);
    unsigned GetEnabledAlignment() const { return m_dockingAlignment; }

    const std::string& GetCaption() const { return m_caption; }
    unsigned GetPaneStyle() const { return m_paneStyle; }
    unsigned GetTabbedStyle() const { return m_tabbedStyle; }
    unsigned long GetCreationStyle() const { return m_style; }
    bool HasGripper() const { return m_hasGripper; }
    unsigned GetDockAlignment() const;  // CBRS_ALIGN_* side it was created for

    // The small icon shown in the caption and on auto-hide tabs.
    void SetPaneIcon(const wxIcon& icon);
    const wxIcon& GetPaneIcon() const { return m_icon; }

    bool IsPaneVisible() const;
    void ShowPane(bool show, bool delay = false, bool activate = true);

    // Auto-hide: fold into a tab on the frame edge, or bring back.
    void SetAutoHideMode(bool autoHide);
    bool IsAutoHideMode() const { return m_autoHide; }

    CMDIFrameWndEx* GetFrame() const { return m_frame; }
    // The control identifier the pane was created with (also its command).
    unsigned GetControlId() const { return m_controlId; }

private:
    void HandleSize(wxSizeEvent& event);

    CMDIFrameWndEx* m_frame = nullptr;
    unsigned m_controlId = 0;
    std::string m_caption;
    unsigned m_paneStyle = 0;
    unsigned m_tabbedStyle = 0;
    unsigned long m_style = 0;
    bool m_hasGripper = true;
    unsigned m_dockingAlignment = 0;
    wxIcon m_icon;
    bool m_autoHide = false;
    wxWindow* m_autoHideTab = nullptr;
};
