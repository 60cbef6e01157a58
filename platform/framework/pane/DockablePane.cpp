/*
 * Creates a pane as a wxPanel child of its frame, keeps the creation arguments for the getters,
 * and passes wx size events to the OnSize hook that derived panes override. Visibility, icon and
 * auto-hide changes go through the frame's wxAUI docking manager when the pane has a frame and the
 * manager knows it; otherwise they act on the plain window. Auto-hide adds a button pane on the
 * same edge one layer further out and hides the real pane; clicking the button reverses this.
 * Until Create succeeds m_frame is null, so SetAutoHideMode does nothing and the other methods act
 * on the window alone.
 */
#include "platform/framework/pane/DockablePane.h"

#include <wx/button.h>

#include "platform/framework/frame/MDIFrameWndEx.h"

CDockablePane::CDockablePane() = default;

CDockablePane::~CDockablePane() = default;

bool CDockablePane::Create(const std::string& caption, CMDIFrameWndEx* frame, const platform::pane::PaneRect& rect,
                           bool hasGripper, unsigned id, unsigned long style, unsigned tabbedStyle, unsigned paneStyle)
{
    // A null frame fails before any state is stored.
    if (!frame)
        return false;
    m_frame = frame;
    m_controlId = id;
    m_caption = caption;
    m_hasGripper = hasGripper;
    m_style = style;
    m_tabbedStyle = tabbedStyle;
    m_paneStyle = paneStyle;
    // PaneRect holds edges and wxRect wants origin and size: left 10, right 210 gives a width of
    // 200.
    wxRect area(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // Control identifiers of the design may lie beyond wx's window ids.
    if (!wxPanel::Create(frame, wxID_ANY, area.GetPosition(), area.GetSize(),
                         wxTAB_TRAVERSAL | wxCLIP_CHILDREN | wxNO_BORDER, wxString::FromUTF8(caption)))
        return false;
    // OnSize gets the client size, not the outer window size.
    Bind(wxEVT_SIZE, &CDockablePane::HandleSize, this);
    if (OnCreate() == -1) {
        // The pane object may be a member of its frame (and its children
        // members of the pane): destroying the window here would delete
        // them. It stays hidden and goes with its owner.
        Hide();
        return false;
    }
    // Unless the creation style carries WS_VISIBLE, the pane starts hidden.
    if (!(style & WS_VISIBLE))
        Hide();
    return true;
}

void CDockablePane::OnSize(unsigned /*sizeType*/, int /*cx*/, int /*cy*/) {}

void CDockablePane::HandleSize(wxSizeEvent& event)
{
    wxSize client = GetClientSize();
    OnSize(0, client.x, client.y);
    // Skip lets the panel's default size handling still run after the hook.
    event.Skip();
}

void CDockablePane::EnableDocking(unsigned alignment)
{
    m_dockingAlignment = alignment;
}

// The bits are tested in the order bottom, top, left, right, so a style with several alignment
// bits reports the first match; a style with none reports bottom.
unsigned CDockablePane::GetDockAlignment() const
{
    if (m_style & CBRS_ALIGN_BOTTOM)
        return CBRS_ALIGN_BOTTOM;
    if (m_style & CBRS_ALIGN_TOP)
        return CBRS_ALIGN_TOP;
    if (m_style & CBRS_ALIGN_LEFT)
        return CBRS_ALIGN_LEFT;
    if (m_style & CBRS_ALIGN_RIGHT)
        return CBRS_ALIGN_RIGHT;
    return CBRS_ALIGN_BOTTOM;
}

void CDockablePane::SetPaneIcon(const wxIcon& icon)
{
    m_icon = icon;
    if (m_frame) {
        // For a window it does not manage, GetPane returns an info that is not Ok; the icon is
        // then only stored in m_icon for a later auto-hide tab.
        wxAuiPaneInfo& info = m_frame->GetDockingManager().GetPane(this);
        if (info.IsOk() && icon.IsOk()) {
            wxBitmap bitmap;
            bitmap.CopyFromIcon(icon);
            info.Icon(bitmap);
        }
    }
}

bool CDockablePane::IsPaneVisible() const
{
    if (!m_frame)
        return IsShown();
    // The const_cast exists only because GetPane takes a non-const window; nothing is changed.
    wxAuiPaneInfo& info = m_frame->GetDockingManager().GetPane(const_cast<CDockablePane*>(this));
    return info.IsOk() ? info.IsShown() : IsShown();
}

void CDockablePane::ShowPane(bool show, bool delay, bool activate)
{
    if (m_frame)
        m_frame->ShowPane(this, show, delay, activate);
    else
        Show(show);
}

void CDockablePane::SetAutoHideMode(bool autoHide)
{
    // Asking for the current mode again is a no-op, so a second call never adds a second tab.
    if (!m_frame || autoHide == m_autoHide)
        return;
    wxAuiManager& manager = m_frame->GetDockingManager();
    wxAuiPaneInfo& info = manager.GetPane(this);
    if (!info.IsOk())
        return;
    // The mode is recorded only once the manager is known to hold the pane.
    m_autoHide = autoHide;
    if (autoHide) {
        // Folded into a tab on its frame edge; the tab brings the pane back.
        auto* tab = new wxButton(m_frame, wxID_ANY, wxString::FromUTF8(m_caption), wxDefaultPosition, wxDefaultSize,
                                 wxBU_EXACTFIT);
        if (m_icon.IsOk()) {
            wxBitmap bitmap;
            bitmap.CopyFromIcon(m_icon);
            tab->SetBitmap(bitmap);
        }
        // The tab calls back into this pane, which then detaches and destroys the tab.
        tab->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SetAutoHideMode(false); });
        wxAuiPaneInfo tabInfo;
        // The tab pane is named after the pane with "_autohide" added, sits on the same side one
        // layer outward, and is fixed in place.
        tabInfo.Name(info.name + "_autohide")
            .CaptionVisible(false)
            .PaneBorder(false)
            .Floatable(false)
            .Movable(false)
            .Resizable(false)
            .CloseButton(false)
            .Layer(info.dock_layer + 1)
            .Direction(info.dock_direction)
            .DockFixed();
        manager.AddPane(tab, tabInfo);
        m_autoHideTab = tab;
        info.Hide();
    } else {
        if (m_autoHideTab) {
            // Detaching comes before Destroy so the manager holds no entry for a destroyed window.
            manager.DetachPane(m_autoHideTab);
            m_autoHideTab->Destroy();
            m_autoHideTab = nullptr;
        }
        info.Show();
    }
    // One Update lays out both the tab change and the pane's show or hide.
    manager.Update();
}
