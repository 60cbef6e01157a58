// The visual styles 210 to 218 of the whole program.
#include "Editor/mainframe/MainFrame.h"

#include <wx/utils.h>

#include "Editor/app/EditorApp.h"
#include "platform/framework/looks/VisualManager.h"
#include "Editor/resources/resource.h"

// The id is stored before it is checked, so an id outside the known styles is still kept and
// saved; the busy cursor covers the switch and the full redraw.
void CMainFrame::OnVisualStyle(unsigned id)
{
    wxBusyCursor wait;
    theApp.m_applicationLook = static_cast<std::int32_t>(id);

    switch (id) {
    case ID_VIEW_APPLOOK_WIN_2000:
        CMFCVisualManager::SetDefaultManager<CMFCVisualManager>();
        break;
    case ID_VIEW_APPLOOK_OFF_XP:
        CMFCVisualManager::SetDefaultManager<CMFCVisualManagerOfficeXP>();
        break;
    case ID_VIEW_APPLOOK_WIN_XP:
        CMFCVisualManagerWindows::m_b3DTabsXPTheme = true;
        CMFCVisualManager::SetDefaultManager<CMFCVisualManagerWindows>();
        break;
    case ID_VIEW_APPLOOK_OFF_2003:
        CMFCVisualManager::SetDefaultManager<CMFCVisualManagerOffice2003>();
        break;
    case ID_VIEW_APPLOOK_VS_2005:
        CMFCVisualManager::SetDefaultManager<CMFCVisualManagerVS2005>();
        break;
    // The four Office 2007 ids and any unknown value end here, and all of them install the Office
    // 2007 manager; for example, 0 keeps the previous colour style but still gets that manager.
    default:
        switch (id) {
        case ID_VIEW_APPLOOK_OFF_2007_BLUE:
            CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_LunaBlue);
            break;
        case ID_VIEW_APPLOOK_OFF_2007_BLACK:
            CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_ObsidianBlack);
            break;
        case ID_VIEW_APPLOOK_OFF_2007_SILVER:
            CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_Silver);
            break;
        case ID_VIEW_APPLOOK_OFF_2007_AQUA:
            CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_Aqua);
            break;
        default:
            break;  // any other value: the colour style stays as it is
        }
        CMFCVisualManager::SetDefaultManager<CMFCVisualManagerOffice2007>();
        break;
    }

    // Smart docking is set again for every other style; for these three the mode is left as it
    // was, not changed back.
    if (id != ID_VIEW_APPLOOK_WIN_2000 && id != ID_VIEW_APPLOOK_OFF_XP && id != ID_VIEW_APPLOOK_WIN_XP)
        SetDockingMode(DT_SMART);

    RedrawAll();
    // Saved under the key the constructor reads, so the next start opens with this look.
    theApp.WriteInt("ApplicationLook", theApp.m_applicationLook);
}

void CMainFrame::OnUpdateVisualStyle(wxUpdateUIEvent& cmdUI)
{
    // The item is checked only when its id equals the stored look.
    cmdUI.Check(static_cast<std::int32_t>(cmdUI.GetId()) == theApp.m_applicationLook);
}
