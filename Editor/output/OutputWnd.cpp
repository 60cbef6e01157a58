#include "Editor/output/OutputWnd.h"

#include <wx/app.h>
#include <wx/settings.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "platform/framework/app/Resources.h"
#include "platform/framework/core/PendingEvents.h"
#include "Editor/output/PageWait.h"
#include "Editor/resources/resource.h"

namespace {

constexpr unsigned kTabCtrlId = 1;
constexpr wxWindowID kHtmlCtrlId = 2;

}  // namespace

COutputWnd::COutputWnd() = default;

COutputWnd::~COutputWnd()
{
    // The page is a member of this object, not the tab control's to delete.
    if (m_wndTabs.GetHandle()) {
        const int page = m_wndTabs.GetPageIndex(&m_wndHtml);
        if (page != wxNOT_FOUND)
            m_wndTabs.RemovePage(static_cast<size_t>(page));
    }
}

int COutputWnd::OnCreate()
{
    if (CDockablePane::OnCreate() == -1)
        return -1;
    m_font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);

    if (!m_wndTabs.Create(CMFCTabCtrl::STYLE_FLAT, wxRect(), this, kTabCtrlId, CMFCTabCtrl::LOCATION_BOTTOM, false))
        return -1;
    if (!m_wndHtml.Create(&m_wndTabs, kHtmlCtrlId, wxRect()))
        return -1;
    m_wndHtml.SetFont(m_font);

    m_wndTabs.AddTab(&m_wndHtml, platform::app::LoadString(IDS_BUILD_TAB), 0, true);
    const wxSize client = GetClientSize();
    OnSize(0, client.x, client.y);
    return 0;
}

void COutputWnd::OnSize(unsigned sizeType, int cx, int cy)
{
    CDockablePane::OnSize(sizeType, cx, cy);
    if (m_wndTabs.GetHandle())
        m_wndTabs.SetSize(wxDefaultCoord, wxDefaultCoord, cx, cy, wxSIZE_USE_EXISTING);
}

void COutputWnd::WaitForPageLoaded()
{
    // The wait dispatches every event, so the pane may be destroyed inside
    // it (the main window closed); then there is nothing left to wait for.
    wxWeakRef<CHtmlCtrl> control(&m_wndHtml);
    // Not wxApp::Yield: inside the running loop a Yield nested in another
    // (a second Compile inside the first one's wait) dispatches nothing.
    editor::output::WaitForPage({[] { platform::core::DispatchPendingEvents(); },
                                 [&control] { return !control || control->GetReadyState() == READYSTATE_COMPLETE; },
                                 [] { wxMilliSleep(10); }});
}
