/*
 * Implements the multi-document main frame. LoadFrame creates the window, puts the document
 * notebook in the centre of the docking manager and binds the frame's handlers, then runs OnCreate
 * and the application's state loading. Dockable panes, the ribbon and the status bar join through
 * DockPane, AttachRibbon and AttachStatusBar; m_panes and m_ribbon are what the focus, look and
 * workspace code later walk. After each resize the docks are fitted around the document area, and
 * focus that lands on the ribbon, a tab label or the bare frame is sent back to the active view.
 * Closing asks about modified documents, closes them and stores the workspace once.
 */
#include "platform/framework/frame/MDIFrameWndEx.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/iconbndl.h>
#include <wx/popupwin.h>

#include "platform/framework/app/Resources.h"
#include "platform/framework/app/WinAppEx.h"
#include "platform/framework/core/CommandIds.h"
#include "platform/framework/docview/DocumentClosing.h"
#include "platform/framework/docview/MDIChildWndEx.h"
#include "platform/framework/docview/View.h"
#include "platform/framework/frame/Accelerators.h"
#include "platform/framework/frame/AutoColourTabArt.h"
#include "platform/framework/looks/VisualManager.h"
#include "platform/framework/pane/DockablePane.h"
#include "platform/framework/pane/TabCtrl.h"
#include "platform/framework/ribbon/ToolBarImages.h"
#include "platform/framework/ribbon/RibbonBar.h"
#include "platform/framework/ribbon/RibbonStatusBar.h"
#include "platform/framework/windows/WindowsManagerDialog.h"

namespace {

// Pane names used both when panes are added and when a stored layout is checked, so a saved layout
// only matches while these stay the same.
constexpr const char* kClientPaneName = "documents";
constexpr const char* kRibbonPaneName = "ribbon";
// The least the document area keeps while docked panes can give way: the
// tab row and a few lines of a script.
const wxSize kUsableDocumentArea(200, 150);

// A dockable pane's name in the docking manager, made from its control id: id 120 gives "pane120".
// Stored layouts refer to panes by this name.
wxString PaneName(unsigned id)
{
    return wxString::Format("pane%u", id);
}

// The icon resource in the sizes a desktop asks for (window list, task bar,
// switcher).
wxIconBundle ResourceIcons(unsigned resourceId)
{
    // Sizes whose image fails to load are skipped, so the bundle may be empty; LoadFrame then
    // leaves the icons unset.
    wxIconBundle icons;
    for (int size : {16, 24, 32, 48, 64}) {
        // The image size is set before Load, and only image 0 of each load is used.
        CMFCToolBarImages images;
        images.SetImageSize(wxSize(size, size));
        if (!images.Load(resourceId) || !images.GetImage(0).IsOk())
            continue;
        wxIcon icon;
        icon.CopyFromBitmap(images.GetImage(0));
        icons.AddIcon(icon);
    }
    return icons;
}

// Windows' rule for a stored placement: the window is moved (and shrunk when
// it is larger) into the work area of the display it is most on, or of the
// nearest one. Nothing when no display is known or the size is unusable.
std::optional<wxRect> PlacementOnDisplay(const wxRect& stored)
{
    // Both the stored size and the chosen work area must reach this minimum.
    constexpr int kMinWidth = 200, kMinHeight = 150;
    if (stored.width < kMinWidth || stored.height < kMinHeight || wxDisplay::GetCount() == 0)
        return std::nullopt;
    // bestOverlap starts at -1, so the first display is always taken even when nothing overlaps,
    // and nearest then holds its distance.
    unsigned best = 0;
    long long bestOverlap = -1;
    long long nearest = -1;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxRect area = wxDisplay(i).GetClientArea();
        const wxRect overlap = area.Intersect(stored);
        // Area of the part of the stored rectangle on this display; 0 when they do not meet.
        const long long overlapArea = overlap.IsEmpty() ? 0 : 1LL * overlap.width * overlap.height;
        // Gap along x, 0 when the x ranges overlap: a window starting at x 2000 beside a work area
        // whose right edge is 1919 gives 2000 - 1919 = 81.
        const long long dx = std::max({0, area.x - stored.GetRight(), stored.x - area.GetRight()});
        const long long dy = std::max({0, area.y - stored.GetBottom(), stored.y - area.GetBottom()});
        // The squared distance orders displays just as the distance would.
        const long long distance = dx * dx + dy * dy;
        // A larger overlap always wins; among displays with no overlap the nearest one wins, so a
        // window lying off every display goes to the closest work area.
        if (overlapArea > bestOverlap || (overlapArea == 0 && bestOverlap == 0 && distance < nearest)) {
            best = i;
            bestOverlap = overlapArea;
            nearest = distance;
        }
    }
    const wxRect area = wxDisplay(best).GetClientArea();
    // A work area below the minimum gives no placement rather than a window smaller than the
    // minimum.
    if (area.width < kMinWidth || area.height < kMinHeight)
        return std::nullopt;
    wxRect placed = stored;
    // The size is shrunk before clamping, so the clamp's upper bound is never below its lower one.
    // With a 1920-wide work area at x 0 and a 2200-wide window at x -50, width becomes 1920 and x
    // is clamped between 0 and 1919 + 1 - 1920 = 0.
    placed.width = std::min(placed.width, area.width);
    placed.height = std::min(placed.height, area.height);
    placed.x = std::clamp(placed.x, area.x, area.GetRight() + 1 - placed.width);
    placed.y = std::clamp(placed.y, area.y, area.GetBottom() + 1 - placed.height);
    return placed;
}

}  // namespace

CMDIFrameWndEx::CMDIFrameWndEx() = default;

CMDIFrameWndEx::~CMDIFrameWndEx()
{
    // m_lookListener stays -1 until LoadFrame registers the listener, so a frame that was never
    // loaded removes nothing.
    if (m_lookListener >= 0)
        CMFCVisualManager::RemoveListener(m_lookListener);
    m_dockManager.UnInit();
    // The application no longer has a main window once it is gone.
    if (CWinAppEx* app = CWinAppEx::GetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

bool CMDIFrameWndEx::LoadFrame(unsigned resourceId, long style, wxWindow* parent)
{
    // An override returning false stops creation before any window exists.
    if (!PreCreateWindow())
        return false;
    CWinAppEx* app = CWinAppEx::GetApp();
    // The application's document manager is preferred; without one the global document manager is
    // used.
    wxDocManager* manager = app && app->GetDocManager() ? app->GetDocManager() : wxDocManager::GetDocumentManager();
    // A parent that is not a wxFrame gives no parent frame.
    wxFrame* parentFrame = dynamic_cast<wxFrame*>(parent);
    m_frameTitle = wxString::FromUTF8(platform::app::LoadString(resourceId));
    // The window starts at a fixed size; the state loaded at the end may replace it with a stored
    // placement.
    if (!Create(manager, parentFrame, wxID_ANY, m_frameTitle, wxDefaultPosition, wxSize(1100, 760),
                wxDEFAULT_FRAME_STYLE))
        return false;
    // Both are stored only once Create has succeeded; m_frameStyle decides whether
    // OnUpdateFrameTitle adds the document's title.
    m_resourceId = resourceId;
    m_frameStyle = style;

    m_dockManager.SetManagedWindow(this);
    // The notebook becomes the centre pane under kClientPaneName; IsUsableLayout and
    // ShowsRibbonAndDocuments look it up by that name.
    m_dockManager.AddPane(GetClientWindow(), wxAuiPaneInfo().Name(kClientPaneName).CenterPane().PaneBorder(false));
    if (auto* table = platform::app::FindAccelerators(resourceId))
        SetAcceleratorTable(platform::frame::BuildAcceleratorTable(*table));
    if (wxIconBundle icons = ResourceIcons(resourceId); !icons.IsEmpty())
        SetIcons(icons);

    Bind(wxEVT_MENU, &CMDIFrameWndEx::OnStatusBarToggle, this, ID_VIEW_STATUS_BAR);
    Bind(wxEVT_UPDATE_UI, &CMDIFrameWndEx::OnStatusBarUpdate, this, ID_VIEW_STATUS_BAR);
    Bind(wxEVT_CLOSE_WINDOW, &CMDIFrameWndEx::OnCloseFrame, this);
    Bind(wxEVT_CHAR_HOOK, &CMDIFrameWndEx::OnCharHook, this);
    // Both size and move events keep m_normalRect up to date while the window is in its normal
    // state.
    Bind(wxEVT_SIZE, &CMDIFrameWndEx::OnPlacementChange, this);
    Bind(wxEVT_MOVE, &CMDIFrameWndEx::OnPlacementChange, this);
    Bind(wxEVT_IDLE, &CMDIFrameWndEx::OnIdleUpdateTitle, this);
    Bind(wxEVT_CHILD_FOCUS, &CMDIFrameWndEx::OnChildFocus, this);
    Bind(wxEVT_ACTIVATE, &CMDIFrameWndEx::OnActivateFrame, this);
    // A second size handler; both size handlers call Skip, so neither stops the other or the
    // default layout.
    Bind(wxEVT_SIZE, &CMDIFrameWndEx::OnSizeFitDocks, this);
    // Pane buttons are reported by the docking manager, not by the frame, so this handler is bound
    // on the manager.
    m_dockManager.Bind(wxEVT_AUI_PANE_BUTTON, &CMDIFrameWndEx::OnPaneButton, this);
    // The returned id is kept so the destructor can remove the listener.
    m_lookListener = CMFCVisualManager::AddListener([this] { ApplyVisualManager(); });

    // On failure the docking manager lets go of the frame before it is destroyed.
    if (OnCreate() == -1) {
        m_dockManager.UnInit();
        Destroy();
        return false;
    }
    // State is loaded after OnCreate, so the panes and ribbon that OnCreate adds exist when their
    // layout is restored.
    if (app) {
        app->PreLoadState();
        app->LoadState(this);
    }
    // One last layout once everything is added and restored.
    m_dockManager.Update();
    return true;
}

int CMDIFrameWndEx::OnCreate()
{
    // The base adds nothing and always goes on.
    return 0;
}

bool CMDIFrameWndEx::Destroy()
{
    // The panes go with the frame; the docking manager must let go of them first.
    m_dockManager.UnInit();
    return CMDIFrameWndBase::Destroy();
}

// ---------------------------------------------------------------- document tabs

void CMDIFrameWndEx::EnableMDITabbedGroups(bool enable, const CMDITabInfo& params)
{
    // The settings are kept even when there is no notebook, so ApplyVisualManager can use them
    // later.
    m_tabsEnabled = enable;
    m_tabInfo = params;
    wxAuiNotebook* tabs = GetDocumentTabs();
    if (!tabs)
        return;
    // The style is built from nothing each time, so options turned off in params are cleared from
    // the notebook as well.
    long style = wxAUI_NB_SCROLL_BUTTONS;
    style |= params.m_tabLocation == CMDITabInfo::LOCATION_TOP ? wxAUI_NB_TOP : wxAUI_NB_BOTTOM;
    if (enable)
        style |= wxAUI_NB_TAB_SPLIT;  // tab groups, by dragging a tab to an edge
    if (params.m_bEnableTabSwap)
        style |= wxAUI_NB_TAB_MOVE;
    if (params.m_bActiveTabCloseButton)
        style |= wxAUI_NB_CLOSE_ON_ACTIVE_TAB;
    if (params.m_bDocumentMenu)
        style |= wxAUI_NB_WINDOWLIST_BUTTON;
    tabs->SetWindowStyleFlag(style);
    // The look is applied again because the tab art depends on m_tabsEnabled and m_bAutoColor.
    ApplyVisualManager();
}

wxAuiNotebook* CMDIFrameWndEx::GetDocumentTabs() const
{
    // The AUI parent frame's client window is the notebook that holds the document tabs.
    return GetClientWindow();
}

std::vector<wxAuiMDIChildFrame*> CMDIFrameWndEx::GetChildFrames() const
{
    // Pages that are not child frames are left out.
    std::vector<wxAuiMDIChildFrame*> children;
    if (auto* tabs = GetDocumentTabs())
        for (size_t i = 0; i < tabs->GetPageCount(); ++i)
            if (auto* child = dynamic_cast<wxAuiMDIChildFrame*>(tabs->GetPage(i)))
                children.push_back(child);
    return children;
}

void CMDIFrameWndEx::UpdateMDITabbedBarsIcons()
{
    // Only panes known to the docking manager that have a valid icon get one; the layout is
    // refreshed once after the loop.
    for (auto* pane : m_panes) {
        wxAuiPaneInfo& info = m_dockManager.GetPane(pane);
        if (info.IsOk() && pane->GetPaneIcon().IsOk()) {
            wxBitmap bitmap;
            bitmap.CopyFromIcon(pane->GetPaneIcon());
            info.Icon(bitmap);
        }
    }
    m_dockManager.Update();
}

// ---------------------------------------------------------------- docking

void CMDIFrameWndEx::SetDockingMode(AFX_DOCK_TYPE type)
{
    m_dockingMode = type;
    unsigned flags = wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_ALLOW_ACTIVE_PANE;
    // Smart and immediate modes add live resize; any other mode, DT_UNDEFINED included, gets a
    // rectangle hint.
    if (type == DT_SMART)
        flags |= wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_HINT_FADE | wxAUI_MGR_LIVE_RESIZE;
    else if (type == DT_IMMEDIATE)
        flags |= wxAUI_MGR_TRANSPARENT_DRAG | wxAUI_MGR_LIVE_RESIZE;
    else
        flags |= wxAUI_MGR_RECTANGLE_HINT;
    m_dockManager.SetFlags(flags);
}

bool CMDIFrameWndEx::EnableAutoHidePanes(unsigned alignment)
{
    // Only the alignment is recorded; DockPane reads it to decide whether panes get a pin button.
    m_autoHideAlignment = alignment;
    return true;
}

void CMDIFrameWndEx::EnableDocking(unsigned /*alignment*/)
{
    // wxAUI docks panes on any edge of the frame; each pane keeps the edges it accepts.
}

void CMDIFrameWndEx::DockPane(CDockablePane* pane, unsigned alignment)
{
    if (!pane)
        return;
    // m_panes lists each pane once, even when DockPane is called again for it.
    if (std::find(m_panes.begin(), m_panes.end(), pane) == m_panes.end())
        m_panes.push_back(pane);
    // An alignment of 0 uses the pane's own dock alignment.
    unsigned side = alignment ? alignment : pane->GetDockAlignment();
    unsigned allowed = pane->GetEnabledAlignment();
    unsigned style = pane->GetPaneStyle();

    wxAuiPaneInfo info;
    info.Name(PaneName(pane->GetControlId())).Caption(wxString::FromUTF8(pane->GetCaption()));
    // Every pane starts with the same best size; the pane's minimum size bounds how far
    // CDockingManager shrinks its dock.
    info.CaptionVisible(pane->HasGripper()).MinSize(pane->GetMinSize()).BestSize(wxSize(400, 180));
    info.Floatable((style & AFX_CBRS_FLOAT) != 0).CloseButton((style & AFX_CBRS_CLOSE) != 0);
    // A pin button appears only when the pane has the auto-hide style and EnableAutoHidePanes got
    // a non-zero alignment, so that call must come before DockPane.
    info.PinButton((style & AFX_CBRS_AUTOHIDE) != 0 && m_autoHideAlignment != 0);
    // Closing only hides the pane, so FindPane and the show and hide command keep working for it.
    info.Resizable((style & AFX_CBRS_RESIZE) != 0).DestroyOnClose(false);
    info.LeftDockable(allowed & CBRS_ALIGN_LEFT).RightDockable(allowed & CBRS_ALIGN_RIGHT);
    info.TopDockable(allowed & CBRS_ALIGN_TOP).BottomDockable(allowed & CBRS_ALIGN_BOTTOM);
    // When several sides are set, bottom wins, then top, then left, and no side gives right;
    // CBRS_ALIGN_ANY therefore docks at the bottom.
    if (side & CBRS_ALIGN_BOTTOM)
        info.Bottom();
    else if (side & CBRS_ALIGN_TOP)
        info.Top();
    else if (side & CBRS_ALIGN_LEFT)
        info.Left();
    else
        info.Right();
    // Layer 1 keeps the panes inside the ribbon's layer 10, so the ribbon stays outermost at the
    // top.
    info.Layer(1);
    if (pane->GetPaneIcon().IsOk()) {
        wxBitmap bitmap;
        bitmap.CopyFromIcon(pane->GetPaneIcon());
        info.Icon(bitmap);
    }
    m_dockManager.AddPane(pane, info);
    m_dockManager.Update();

    // The pane's control id is also the menu command that toggles it and whose check mark shows
    // whether it is visible.
    Bind(wxEVT_MENU, &CMDIFrameWndEx::OnPaneToggle, this, static_cast<int>(pane->GetControlId()));
    Bind(wxEVT_UPDATE_UI, &CMDIFrameWndEx::OnPaneMenuUpdate, this, static_cast<int>(pane->GetControlId()));
}

void CMDIFrameWndEx::ShowPane(CDockablePane* pane, bool show, bool /*delay*/, bool activate)
{
    if (!pane)
        return;
    // Auto-hide mode is left first, so the pane is shown docked.
    if (pane->IsAutoHideMode())
        pane->SetAutoHideMode(false);
    wxAuiPaneInfo& info = m_dockManager.GetPane(pane);
    // A pane that was never docked here is ignored.
    if (!info.IsOk())
        return;
    info.Show(show);
    m_dockManager.Update();
    // Focus is given only when showing and asked to, after the layout has made the pane visible.
    if (show && activate)
        pane->SetFocus();
}

CDockablePane* CMDIFrameWndEx::FindPane(unsigned id) const
{
    for (auto* pane : m_panes)
        if (pane->GetControlId() == id)
            return pane;
    return nullptr;
}

void CMDIFrameWndEx::RecalcLayout()
{
    // Update lays out the docks; the size event then makes OnSizeFitDocks fit them around the
    // document area again.
    m_dockManager.Update();
    SendSizeEvent();
}

void CMDIFrameWndEx::OnSizeFitDocks(wxSizeEvent& event)
{
    event.Skip();
    // The docking manager lays out first (it handles the size before the frame).
    CallAfter([this] { m_dockManager.FitDocksAround(GetClientWindow(), kUsableDocumentArea); });
}

void CMDIFrameWndEx::OnPaneMenuUpdate(wxUpdateUIEvent& event)
{
    CDockablePane* pane = FindPane(static_cast<unsigned>(event.GetId()));
    // An id with no pane shows unchecked.
    event.Check(pane && pane->IsPaneVisible());
}

void CMDIFrameWndEx::OnPaneToggle(wxCommandEvent& event)
{
    CDockablePane* pane = FindPane(static_cast<unsigned>(event.GetId()));
    // Ids without a pane go on to other handlers.
    if (!pane) {
        event.Skip();
        return;
    }
    ShowPane(pane, !pane->IsPaneVisible(), false, false);
}

void CMDIFrameWndEx::OnPaneButton(wxAuiManagerEvent& event)
{
    // A pin click on one of the frame's panes switches it to auto-hide, and the veto keeps the
    // docking manager from handling that button itself; other buttons and other windows go on
    // unchanged.
    if (event.GetButton() == wxAUI_BUTTON_PIN) {
        if (auto* pane = dynamic_cast<CDockablePane*>(event.GetPane()->window)) {
            pane->SetAutoHideMode(true);
            event.Veto();
            return;
        }
    }
    event.Skip();
}

// ---------------------------------------------------------------- ribbon and status bar

void CMDIFrameWndEx::AttachRibbon(CMFCRibbonBar* ribbon)
{
    m_ribbon = ribbon;
    if (!ribbon)
        return;
    // Layer 10, fixed and not resizable, so the ribbon stays the outermost top dock and
    // CDockingManager never changes its height; its minimum height is the ribbon's best height.
    m_dockManager.AddPane(ribbon, wxAuiPaneInfo()
                                      .Name(kRibbonPaneName)
                                      .Top()
                                      .Layer(10)
                                      .CaptionVisible(false)
                                      .PaneBorder(false)
                                      .Floatable(false)
                                      .Movable(false)
                                      .Dockable(false)
                                      .Resizable(false)
                                      .CloseButton(false)
                                      .MinSize(wxSize(-1, ribbon->GetBestSize().y))
                                      .DockFixed());
    m_dockManager.Update();
}

void CMDIFrameWndEx::AttachStatusBar(CMFCRibbonStatusBar* statusBar)
{
    m_statusBarEx = statusBar;
    // The frame lays the bar out as its status bar; m_statusBarEx keeps the typed pointer for
    // ApplyVisualManager.
    SetStatusBar(statusBar);
}

void CMDIFrameWndEx::OnStatusBarToggle(wxCommandEvent&)
{
    wxStatusBar* bar = GetStatusBar();
    if (!bar)
        return;
    // The frame resizes its client area first; the docks are then laid out in the new space.
    bar->Show(!bar->IsShown());
    SendSizeEvent();
    m_dockManager.Update();
}

void CMDIFrameWndEx::OnStatusBarUpdate(wxUpdateUIEvent& event)
{
    wxStatusBar* bar = GetStatusBar();
    event.Check(bar && bar->IsShown());
}

// ---------------------------------------------------------------- windows dialog

void CMDIFrameWndEx::EnableWindowsDialog(unsigned commandId, const std::string& /*menuText*/, bool /*showAllways*/,
                                         bool showHelpButton)
{
    // The menu item comes from the program's own menu resource.
    m_windowsDialogCommand = commandId;
    m_windowsDialogHelp = showHelpButton;
}

void CMDIFrameWndEx::ShowWindowsDialog()
{
    {
        // The dialog is destroyed at the end of this scope, before focus is checked, so the check
        // sees where focus lands once the dialog is gone.
        CMFCWindowsManagerDialog dialog(this, m_windowsDialogHelp);
        dialog.ShowModal();
    }
    RestoreFocusIfAstray();
}

// ---------------------------------------------------------------- keyboard focus

wxWindow* CMDIFrameWndEx::GetActiveViewWindow() const
{
    // Each step gives null when there is no active child, view or window.
    auto* child = dynamic_cast<CMDIChildWndEx*>(GetActiveChild());
    CView* view = child ? child->GetActiveView() : nullptr;
    return view ? view->GetSafeHwnd() : nullptr;
}

void CMDIFrameWndEx::RestoreFocusToView()
{
    if (auto* child = dynamic_cast<CMDIChildWndEx*>(GetActiveChild()))
        if (CView* view = child->GetActiveView(); view && view->GetSafeHwnd())
            view->SetFocus();
}

bool CMDIFrameWndEx::IsFocusAstray() const
{
    // Goes from the focused window out to the frame; the innermost match decides: the ribbon or a
    // tab control means astray, a child frame or one of the panes means the focus is useful.
    wxWindow* focus = wxWindow::FindFocus();
    // No focus at all counts as astray.
    if (!focus)
        return true;
    wxWindow* top = wxGetTopLevelParent(focus);
    if (dynamic_cast<wxPopupWindow*>(top))
        return true;  // a menu or label that is closing
    if (top != this)
        return false;  // a dialog of its own
    // A focused view inside a document meets its child frame before the frame and gives false; a
    // tab label gives true on the first step.
    for (wxWindow* window = focus; window && window != this; window = window->GetParent()) {
        if (window == static_cast<wxWindow*>(m_ribbon) || dynamic_cast<wxAuiTabCtrl*>(window))
            return true;
        if (dynamic_cast<wxAuiMDIChildFrame*>(window))
            return false;
        for (auto* pane : m_panes)
            if (window == pane)
                return false;
    }
    return true;  // the frame, the status bar or the tab area itself
}

void CMDIFrameWndEx::RestoreFocusIfAstray()
{
    if (IsFocusAstray())
        RestoreFocusToView();
}

void CMDIFrameWndEx::OnChildFocus(wxChildFocusEvent& event)
{
    event.Skip();
    // A document tab's label takes the focus from a click or from GTK when a
    // dialog ends; the class library's tabs never hold it: the view has it.
    if (dynamic_cast<wxAuiTabCtrl*>(event.GetWindow()))
        CallAfter([this] { RestoreFocusIfAstray(); });
}

void CMDIFrameWndEx::OnActivateFrame(wxActivateEvent& event)
{
    event.Skip();
    // The check runs after activation is handled, once the toolkit has placed the focus.
    if (event.GetActive())
        CallAfter([this] { RestoreFocusIfAstray(); });
}

// ---------------------------------------------------------------- looks

void CMDIFrameWndEx::ApplyVisualManager()
{
    // Without a visual manager nothing changes.
    CMFCVisualManager* look = CMFCVisualManager::GetInstance();
    if (!look)
        return;
    platform::looks::LookPalette palette = look->GetPalette();
    SetBackgroundColour(palette.frameBackground);
    if (auto* tabs = GetDocumentTabs()) {
        // When tab groups and auto colour are both on, the look's tab art is wrapped in
        // CAutoColourTabArt; the notebook takes ownership of the provider it is given.
        wxAuiTabArt* art = look->CreateTabArt();
        tabs->SetArtProvider(m_tabsEnabled && m_tabInfo.m_bAutoColor ? new CAutoColourTabArt(art) : art);
        tabs->SetBackgroundColour(palette.frameBackground);
        // The border around the tab groups: the size the look defines for them.
        if (m_tabsEnabled)
            if (wxAuiDockArt* groups = tabs->GetAuiManager().GetArtProvider())
                groups->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, std::max(0, m_tabInfo.m_nTabBorderSize));
    }
    m_dockManager.SetArtProvider(look->CreateDockArt());
    // Recurses through each pane's whole window tree, so tab controls nested at any depth get the
    // look's colours; std::function lets the lambda call itself.
    std::function<void(wxWindow*)> colourTabs = [&](wxWindow* window) {
        if (auto* tabs = dynamic_cast<CMFCTabCtrl*>(window))
            tabs->SetLookColours(palette.tabActive, palette.tabInactive, palette.border);
        for (auto* child : window->GetChildren())
            colourTabs(child);
    };
    for (auto* pane : m_panes) {
        pane->SetBackgroundColour(palette.frameBackground);
        colourTabs(pane);
    }
    if (m_ribbon)
        m_ribbon->ApplyLook(*look);
    if (m_statusBarEx)
        m_statusBarEx->ApplyLook(*look);
    // One layout at the end picks up the new dock art.
    m_dockManager.Update();
}

void CMDIFrameWndEx::RedrawAll()
{
    // Refresh only marks each window for repainting; Update then repaints the frame's invalid area
    // before returning.
    std::function<void(wxWindow*)> refresh = [&](wxWindow* window) {
        window->Refresh(true);
        for (auto* child : window->GetChildren())
            refresh(child);
    };
    refresh(this);
    Update();
}

// ---------------------------------------------------------------- commands

bool CMDIFrameWndEx::SendCommand(unsigned commandId)
{
    // ProcessWindowEvent returns whether some handler took the command.
    wxCommandEvent event(wxEVT_MENU, static_cast<int>(commandId));
    event.SetEventObject(this);
    return ProcessWindowEvent(event);
}

CMDIFrameWndEx::CommandState CMDIFrameWndEx::QueryCommandState(unsigned commandId)
{
    // enabled and checked keep their defaults unless a handler set them.
    wxUpdateUIEvent event(static_cast<int>(commandId));
    event.SetEventObject(this);
    CommandState state;
    state.handled = ProcessWindowEvent(event);
    if (event.GetSetEnabled())
        state.enabled = event.GetEnabled();
    if (event.GetSetChecked())
        state.checked = event.GetChecked();
    return state;
}

void CMDIFrameWndEx::OnCharHook(wxKeyEvent& event)
{
    // Keys the ribbon takes stop here; all others go on to normal handling.
    if (m_ribbon && m_ribbon->ProcessFrameKey(event))
        return;
    event.Skip();
}

// ---------------------------------------------------------------- workspace

void CMDIFrameWndEx::LoadWorkspaceState(CWinAppEx& app)
{
    // Placement holds five whitespace-separated integers: x, y, width, height and 1 when
    // maximised, as SaveWorkspaceState writes them.
    const std::string section = app.GetRegSectionPath() + "/MainFrame";
    std::istringstream placement(app.GetProfileString(section, "Placement"));
    int x = 0, y = 0, width = 0, height = 0, maximized = 0;
    // A missing or partial value fails the extraction and leaves the window as created.
    if (placement >> x >> y >> width >> height >> maximized) {
        // A stored place is brought onto a display's work area; one that
        // cannot be leaves the default place.
        if (auto rect = PlacementOnDisplay(wxRect(x, y, width, height)))
            SetSize(*rect);
        // Maximised after SetSize, so restoring the window returns it to the stored rectangle.
        if (maximized)
            Maximize(true);
    }
    std::string perspective = app.GetProfileString(section, "Docking");
    // An empty value keeps the built-in layout; LoadDockingLayout also keeps it when the value is
    // rejected.
    if (!perspective.empty())
        LoadDockingLayout(wxString::FromUTF8(perspective));
    // A missing value reads as 1, so the status bar is hidden only when 0 was stored.
    if (GetStatusBar() && app.GetProfileInt(section, "StatusBar", 1) == 0)
        GetStatusBar()->Show(false);
    if (m_ribbon)
        m_ribbon->LoadState(app, section);
    // The docking layout keeps an auto-hidden pane hidden; its edge tab is ours.
    std::istringstream autoHidden(app.GetProfileString(section, "AutoHidePanes"));
    // Ids are space-separated and reading stops at the first non-number; ids of unknown panes or
    // of panes without the auto-hide style are ignored.
    for (unsigned id = 0; autoHidden >> id;)
        if (CDockablePane* pane = FindPane(id); pane && (pane->GetPaneStyle() & AFX_CBRS_AUTOHIDE))
            pane->SetAutoHideMode(true);
}

bool CMDIFrameWndEx::IsUsableLayout(const wxString& layout)
{
    // The layout's own escapes, as the docking manager reads them.
    wxString parts = layout;
    // Escaped separators become control characters first, so the split on '|' below does not cut a
    // pane entry apart.
    parts.Replace("\\|", "\a");
    parts.Replace("\\;", "\b");
    // The first field must be the layout2 tag the docking manager writes; any other tag rejects
    // the layout.
    if (parts.BeforeFirst('|') != "layout2")
        return false;
    bool namesDocuments = false;
    // Without a ribbon its requirement counts as met.
    bool namesRibbon = m_ribbon == nullptr;
    for (wxString rest = parts.AfterFirst('|'); !rest.empty(); rest = rest.AfterFirst('|')) {
        wxString part = rest.BeforeFirst('|');
        part.Trim(true);
        // Empty parts and dock_size entries are not pane entries.
        if (part.empty() || part.StartsWith("dock_size"))
            continue;
        part.Replace("\a", "|");
        wxAuiPaneInfo stored;
        // Each pane entry is parsed, and its name must belong to a pane already added here.
        m_dockManager.LoadPaneInfo(part, stored);
        const wxAuiPaneInfo& known = m_dockManager.GetPane(stored.name);
        if (!known.IsOk())
            return false;  // a pane this frame does not have
        // Only entries that leave the documents area or the ribbon docked and shown meet the
        // requirement; a floating or hidden one fails the layout.
        if (stored.name == kClientPaneName)
            namesDocuments = !stored.IsFloating() && stored.IsShown();
        else if (stored.name == kRibbonPaneName)
            namesRibbon = !stored.IsFloating() && stored.IsShown();
    }
    return namesDocuments && namesRibbon;
}

bool CMDIFrameWndEx::ShowsRibbonAndDocuments()
{
    const wxAuiPaneInfo& documents = m_dockManager.GetPane(kClientPaneName);
    if (!documents.IsOk() || !documents.IsShown())
        return false;
    if (!m_ribbon)
        return true;
    const wxAuiPaneInfo& ribbon = m_dockManager.GetPane(kRibbonPaneName);
    return ribbon.IsOk() && ribbon.IsShown();
}

bool CMDIFrameWndEx::LoadDockingLayout(const wxString& layout)
{
    // The current layout is captured first so that a rejected or failed load can be undone.
    const wxString builtIn = m_dockManager.SavePerspective();
    // The string is checked before it is loaded, and the loaded result is checked again.
    if (IsUsableLayout(layout) && m_dockManager.LoadPerspective(layout, false) && ShowsRibbonAndDocuments())
        return true;
    m_dockManager.LoadPerspective(builtIn, false);
    return false;
}

void CMDIFrameWndEx::SaveWorkspaceState(CWinAppEx& app)
{
    const std::string section = app.GetRegSectionPath() + "/MainFrame";
    // While maximised or minimised, GetRect is not the normal place, so the rect last recorded in
    // normal state is stored; an empty one, when none was recorded, falls back to GetRect.
    wxRect rect = IsMaximized() || IsIconized() ? m_normalRect : GetRect();
    if (rect.IsEmpty())
        rect = GetRect();
    std::ostringstream placement;
    // The same order and separators LoadWorkspaceState reads back.
    placement << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height << ' ' << (IsMaximized() ? 1 : 0);
    app.WriteProfileString(section, "Placement", placement.str());
    // A frame without its ribbon or documents area keeps the stored layout,
    // so the next start is not as empty.
    if (ShowsRibbonAndDocuments())
        app.WriteProfileString(section, "Docking", m_dockManager.SavePerspective().utf8_string());
    app.WriteProfileInt(section, "StatusBar", GetStatusBar() && GetStatusBar()->IsShown() ? 1 : 0);
    app.WriteProfileInt(section, "DocumentTabs", static_cast<int>(GetChildFrames().size()));
    std::string autoHidden;
    // Ids of auto-hidden panes, space-separated as LoadWorkspaceState reads them; an empty string
    // when there are none.
    for (auto* pane : m_panes)
        if (pane->IsAutoHideMode())
            autoHidden += (autoHidden.empty() ? "" : " ") + std::to_string(pane->GetControlId());
    app.WriteProfileString(section, "AutoHidePanes", autoHidden);
    if (m_ribbon)
        m_ribbon->SaveState(app, section);
    // Context menu names joined with ';', under a section of their own.
    if (auto* menus = app.GetContextMenuManager()) {
        std::string names;
        for (const auto& name : menus->GetMenuNames())
            names += (names.empty() ? "" : ";") + name;
        app.WriteProfileString(app.GetRegSectionPath() + "/ContextMenuManager", "Menus", names);
    }
}

void CMDIFrameWndEx::OnPlacementChange(wxEvent& event)
{
    // Only a shown window in its normal state records its rect, so a maximised or minimised frame
    // keeps its last normal place.
    if (IsShown() && !IsMaximized() && !IsIconized())
        m_normalRect = GetRect();
    event.Skip();
}

void CMDIFrameWndEx::OnCloseFrame(wxCloseEvent& event)
{
    // Recorded before closing, so the saved state holds the last normal place.
    if (!IsMaximized() && !IsIconized())
        m_normalRect = GetRect();
    // Every modified document is asked before any closes: a Cancel keeps
    // them all and the frame. The application may go on as well, for files
    // handed to it while it asked; the workspace is stored only when the
    // frame really closes.
    CWinAppEx* app = CWinAppEx::GetApp();
    if (app)
        app->BeginEnding();
    const std::vector<wxDocument*> documents = platform::docview::OpenDocuments();
    // An event that cannot be vetoed skips the question and closes every document.
    const bool answered =
        !event.CanVeto() || (app ? app->SaveAllModified() : platform::docview::SaveModified(documents));
    if (answered) {
        if (app)
            app->CloseAllDocuments(false);
        else
            platform::docview::CloseWithoutQuestions(documents);
    }
    // Vetoed when the application goes on, or, without an application, when the user cancelled; a
    // close that cannot be vetoed always proceeds.
    if ((app ? app->GoOnInsteadOfEnding(answered) : !answered) && event.CanVeto()) {
        event.Veto();
        return;
    }
    if (wxDocManager* manager = GetDocumentManager())
        manager->Clear(true);  // no document is left: this lets go of the templates
    // m_stateSaved keeps a second close event from storing the state again.
    if (app && !m_stateSaved) {
        app->SaveState(this);
        m_stateSaved = true;
    }
    // Skip passes the event on to the default close handling.
    event.Skip();
}
