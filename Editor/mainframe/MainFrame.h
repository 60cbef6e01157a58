// The Editor's main window: document tabs, the ribbon, the status bar with
// one text pane, the docked output pane and the visual styles.
#pragma once

#include <string>

#include "platform/framework/frame/MDIFrameWndEx.h"
#include "Editor/output/OutputWnd.h"
#include "platform/framework/ribbon/RibbonBar.h"
#include "platform/framework/ribbon/RibbonElements.h"
#include "platform/framework/ribbon/RibbonStatusBar.h"
#include "platform/framework/ribbon/ToolBarImages.h"

class CMainFrame : public CMDIFrameWndEx {
public:
    CMainFrame();
    ~CMainFrame() override;

    bool PreCreateWindow() override;
    int OnCreate() override;

    void BuildRibbon();
    bool CreateOutputPane();
    void SetOutputPaneIcon(bool highColor);

    // Command handlers (and their update handlers).
    void OnWindowsDialog();
    void OnOnlineHelp();
    void OnVisualStyle(unsigned id);
    void OnUpdateVisualStyle(wxUpdateUIEvent& cmdUI);
    void OnCompile();

    // For the Compile command and the tests.
    CMFCRibbonStatusBarPane* GetStatusPane() const { return m_statusPane; }
    COutputWnd& GetOutputPane() { return m_outputPane; }
    CMFCRibbonBar& GetRibbon() { return m_ribbonBar; }
    CMFCRibbonStatusBar& GetStatusBar() { return m_statusBar; }
    CMFCRibbonCheckBox* GetOutputCheckBox() const { return m_outputCheckBox; }

    // The address of the online help page (host from the settings).
    static std::string OnlineHelpAddress();

protected:
    CMFCRibbonBar m_ribbonBar{true};
    CMFCRibbonApplicationButton m_applicationButton;
    CMFCToolBarImages m_panelImages;
    CMFCToolBarImages m_panelImagesExtra;
    CMFCRibbonStatusBar m_statusBar;
    CMFCRibbonStatusBarPane* m_statusPane = nullptr;
    COutputWnd m_outputPane;
    CMFCRibbonCheckBox* m_outputCheckBox = nullptr;

private:
    void BindCommands();
};
