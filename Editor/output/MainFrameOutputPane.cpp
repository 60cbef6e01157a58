#include "mainframe/MainFrame.h"

#include "app/EditorApp.h"
#include "app/Resources.h"
#include "resources/resource.h"

bool CMainFrame::CreateOutputPane()
{
    std::string caption = resources::LoadString(IDS_OUTPUT_WND);
    if (!m_outputPane.Create(caption, this, PaneRect{0, 0, 100, 100}, true, ID_VIEW_OUTPUTWND,
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_BOTTOM |
                                 CBRS_FLOAT_MULTI))
        return false;
    SetOutputPaneIcon(theApp.m_highColorIcons);
    return true;
}

void CMainFrame::SetOutputPaneIcon(bool /*highColor*/)
{
    UpdateMDITabbedBarsIcons();
}
