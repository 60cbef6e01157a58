/*
 * Builds the Editor's main window. The constructor only loads the saved look. OnCreate then
 * creates the base frame, binds the menu commands and applies that look. It goes on to set up the
 * document tabs, the ribbon, a status bar with one text pane and the docked output pane, in that
 * order. The online help command opens, on the desktop, an address made from the settings' host.
 */
#include "Editor/mainframe/MainFrame.h"

#include "Editor/app/EditorApp.h"
#include "platform/framework/app/Resources.h"
#include "Editor/app/ShellIntegration.h"
#include "platform/framework/looks/VisualManager.h"
#include "Editor/resources/resource.h"

namespace {

// The status pane's width is measured from a string of this many 'w' letters rather than from its
// current text.
constexpr int kStatusPaneLetters = 67;

}  // namespace

CMainFrame::CMainFrame()
{
    // "ApplicationLook" is the key OnVisualStyle writes back; without a saved value the Office
    // 2007 blue style is used.
    theApp.m_applicationLook = theApp.GetInt("ApplicationLook", ID_VIEW_APPLOOK_OFF_2007_BLUE);
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow()
{
    return CMDIFrameWndEx::PreCreateWindow();
}

void CMainFrame::BindCommands()
{
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnWindowsDialog(); }, ID_WINDOW_MANAGER);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnCompile(); }, ID_COMPILE);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnOnlineHelp(); }, ID_ONLINE_HELP);
    // One binding covers every id from WIN_2000 to OFF_2007_AQUA inclusive, so each style command
    // must keep its id inside that range to reach OnVisualStyle.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { OnVisualStyle(static_cast<unsigned>(event.GetId())); },
        ID_VIEW_APPLOOK_WIN_2000, ID_VIEW_APPLOOK_OFF_2007_AQUA);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateVisualStyle, this, ID_VIEW_APPLOOK_WIN_2000,
         ID_VIEW_APPLOOK_OFF_2007_AQUA);
    // ID_VIEW_OUTPUTWND: the pane toggle and its check (bound by DockPane for the pane's id).
}

int CMainFrame::OnCreate()
{
    if (CMDIFrameWndEx::OnCreate() == -1)
        return -1;
    BindCommands();
    // The look goes on before the tab settings, since the tabs' border size below is read from the
    // palette of the visual manager this call installs.
    OnVisualStyle(static_cast<unsigned>(theApp.m_applicationLook));
    CMDITabInfo tabs;
    tabs.m_style = CMDITabInfo::STYLE_3D_ONENOTE;
    tabs.m_tabLocation = CMDITabInfo::LOCATION_TOP;
    tabs.m_bActiveTabCloseButton = true;
    tabs.m_bTabCustomTooltips = false;
    tabs.m_bTabIcons = false;
    tabs.m_bAutoColor = true;
    tabs.m_bDocumentMenu = true;
    tabs.m_bEnableTabSwap = true;
    tabs.m_bFlatFrame = true;
    tabs.m_nTabBorderSize = CMFCVisualManager::GetInstance()->GetPalette().borderSize;
    EnableMDITabbedGroups(true, tabs);
    // A failed ribbon goes unnoticed, as the design has it.
    m_ribbonBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_RIBBON_BAR);
    BuildRibbon();
    // Unlike the ribbon, a status bar that fails to appear aborts the window's creation.
    if (!m_statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR))
        return -1;
    std::string paneLabel = platform::app::LoadString(IDS_STATUS_PANE1);
    m_statusPane = new CMFCRibbonStatusBarPane(ID_STATUSBAR_PANE1, "Ready", true);
    // The width text has to be set before OnCalcTextSize measures it.
    m_statusPane->SetAlmostLargeText(std::string(kStatusPaneLetters, 'w'));
    m_statusPane->OnCalcTextSize();
    m_statusBar.AddElement(m_statusPane, paneLabel, true);
    SetDockingMode(DT_SMART);
    EnableAutoHidePanes(CBRS_ALIGN_ANY);
    if (!CreateOutputPane())
        return -1;
    m_outputPane.EnableDocking(CBRS_ALIGN_ANY);
    m_outputPane.SetMinSize(wxSize(100, 100));
    EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&m_outputPane);
    EnableWindowsDialog(ID_WINDOW_MANAGER, platform::app::LoadString(IDS_WINDOWS_MANAGER), true, false);
    // The look chosen first applies to the parts made since as well.
    ApplyVisualManager();
    return 0;
}

void CMainFrame::OnWindowsDialog()
{
    ShowWindowsDialog();
}

std::string CMainFrame::OnlineHelpAddress()
{
    return CEditorApp::WebHost() + "index.php?art=help/help";
}

void CMainFrame::OnOnlineHelp()
{
    editor::app::OpenWithDesktop(OnlineHelpAddress());
}
