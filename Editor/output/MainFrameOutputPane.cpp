/*
 * Creates the docked output pane with its caption from the string table and gives it an icon,
 * drawn in the high-colour or the plain form, at the system's small-icon size.
 */
#include "Editor/mainframe/MainFrame.h"

#include <wx/icon.h>
#include <wx/settings.h>

#include "Editor/app/EditorApp.h"
#include "platform/framework/app/Resources.h"
#include "Editor/resources/resource.h"
#include "platform/framework/ribbon/ToolBarImages.h"

bool CMainFrame::CreateOutputPane()
{
    const std::string caption = platform::app::LoadString(IDS_OUTPUT_WND);
    if (!m_outputPane.Create(caption, this, platform::pane::PaneRect{0, 0, 100, 100}, true, ID_VIEW_OUTPUTWND,
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_BOTTOM | CBRS_FLOAT_MULTI,
                             AFX_CBRS_REGULAR_TABS, AFX_DEFAULT_DOCKING_PANE_STYLE))
        return false;
    SetOutputPaneIcon(theApp.m_highColorIcons);
    return true;
}

void CMainFrame::SetOutputPaneIcon(bool highColor)
{
    const wxSize small(wxSystemSettings::GetMetric(wxSYS_SMALLICON_X, this),
                       wxSystemSettings::GetMetric(wxSYS_SMALLICON_Y, this));
    CMFCToolBarImages images;
    // A non-positive metric, such as -1 when the system reports none, falls back to 16 by 16.
    images.SetImageSize(small.x > 0 && small.y > 0 ? small : wxSize(16, 16));
    wxIcon icon;
    // If loading fails the icon stays empty and is set as it is; the tabbed bars are refreshed
    // either way.
    if (images.Load(highColor ? IDI_OUTPUT_WND_HC : IDI_OUTPUT_WND) && images.GetImage(0).IsOk())
        icon.CopyFromBitmap(images.GetImage(0));
    m_outputPane.SetPaneIcon(icon);
    UpdateMDITabbedBarsIcons();
}
