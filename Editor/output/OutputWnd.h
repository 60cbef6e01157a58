// The output pane "Output": a dockable pane holding a tab control with one
// tab, "Build", whose page is the result-page control.
#pragma once

#include <wx/font.h>

#include "Editor/output/HtmlCtrl.h"
#include "platform/framework/pane/DockablePane.h"
#include "platform/framework/pane/TabCtrl.h"

class COutputWnd : public CDockablePane {
public:
    COutputWnd();
    ~COutputWnd() override;

    int OnCreate() override;
    void OnSize(unsigned sizeType, int cx, int cy) override;

    // Dispatches events until the result page has loaded completely, at
    // most 3000 passes of about 10 ms. Returns early, without touching the
    // pane again, when the result-page control is destroyed meanwhile.
    void WaitForPageLoaded();

    CHtmlCtrl& GetHtmlCtrl() { return m_wndHtml; }
    CMFCTabCtrl& GetTabCtrl() { return m_wndTabs; }
    const wxFont& GetPaneFont() const { return m_font; }

private:
    wxFont m_font;
    CMFCTabCtrl m_wndTabs;
    CHtmlCtrl m_wndHtml;
};
