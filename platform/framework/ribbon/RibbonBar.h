// The ribbon bar: the application button and menu, the quick access
// commands, the category tabs with their panels (wxRibbonBar), elements in
// the tab row, and keytips (CRibbonKeytips).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/panel.h>

#include "platform/framework/core/CommandIds.h"

#include "platform/framework/ribbon/RibbonCategory.h"
#include "platform/framework/ribbon/RibbonElements.h"
#include "platform/framework/ribbon/RibbonKeytips.h"

class wxRibbonBar;
class wxRibbonButtonBar;
class wxRibbonPanel;
class wxRibbonButtonBarEvent;
class CRibbonCheckBox;
class CMDIFrameWndEx;
class CMFCVisualManager;
class CRibbonApplicationMenu;
class CRibbonCommandButton;
class CResourceMenu;
namespace platform::ribbon {
class CRibbonToolTip;
}

class CMFCRibbonBar : public wxPanel {
public:
    // `replaceFrameCaption` asks the ribbon to draw the window caption; the
    // desktop draws it here, so the argument has no effect.
    explicit CMFCRibbonBar(bool replaceFrameCaption = true);
    ~CMFCRibbonBar() override;

    bool Create(CMDIFrameWndEx* frame, unsigned long style = 0, unsigned id = AFX_IDW_RIBBON_BAR);

    // ---- building ----
    void SetApplicationButton(CMFCRibbonApplicationButton* button, const wxSize& size);
    CMFCRibbonMainPanel* AddMainCategory(const std::string& name, unsigned smallImagesId, unsigned largeImagesId,
                                         const wxSize& smallSize = {16, 16}, const wxSize& largeSize = {32, 32});
    CMFCRibbonCategory* AddCategory(const std::string& name, unsigned smallImagesId, unsigned largeImagesId,
                                    const wxSize& smallSize = {16, 16}, const wxSize& largeSize = {32, 32});
    // Elements in the tab row, to the right of the tabs; owned by the ribbon.
    void AddToTabs(CMFCRibbonBaseElement* element);
    void SetQuickAccessCommands(const std::vector<unsigned>& commands, bool recalcLayout = true);
    // Builds the windows from what was added. Done on the first idle time
    // after a change; callers that need the windows at once call it.
    void RecalcLayout();

    // ---- what was built ----
    CMFCRibbonApplicationButton* GetApplicationButton() const { return m_appButton; }
    wxSize GetApplicationButtonSize() const { return m_appButtonSize; }
    const std::string& GetMainCategoryName() const { return m_mainCategoryName; }
    const CMFCRibbonCategory* GetMainCategory() const { return m_mainCategory.get(); }
    CMFCRibbonMainPanel* GetMainPanel() const { return m_mainPanel.get(); }
    int GetCategoryCount() const { return static_cast<int>(m_categories.size()); }
    CMFCRibbonCategory* GetCategory(int index) const;
    CMFCRibbonCategory* GetActiveCategory() const;
    const std::vector<std::unique_ptr<CMFCRibbonBaseElement>>& GetTabElements() const { return m_tabElements; }
    // The windows of the tab-row elements, in the same order.
    const std::vector<wxWindow*>& GetTabElementWindows() const { return m_tabRowWindows; }
    const std::vector<unsigned>& GetQuickAccessCommands() const { return m_quickAccess; }
    // The first element with this command, anywhere in the ribbon.
    CMFCRibbonBaseElement* FindByID(unsigned id) const;
    wxRibbonBar* GetRibbonControl() const { return m_ribbon; }
    // The window showing an element (a check box, a tab-row button, ...).
    wxWindow* GetElementWindow(unsigned id) const;
    wxWindow* GetApplicationButtonWindow() const;
    // The button of a quick access command.
    wxWindow* GetQuickAccessWindow(unsigned id) const;
    // The window of a category's panel (it collapses when the ribbon is narrow).
    wxRibbonPanel* GetPanelWindow(const CMFCRibbonPanel* panel) const;

    // ---- running ----
    // Sends a command to the frame as the ribbon's controls do.
    void ExecuteCommand(unsigned id);
    void ShowApplicationMenu();
    void CloseApplicationMenu();
    CRibbonApplicationMenu* GetApplicationMenu() const { return m_appMenu; }
    // Opens the drop-down of an element (menu resource or sub-items).
    void ShowElementMenu(unsigned id);
    // Refreshes check boxes and enabled states from the frame's update
    // handlers now (the toolkit's update-UI events do it when idle).
    void UpdateCommandStates();

    // ---- keytips ----
    using Keytip = CRibbonKeytips::Shown;
    void ShowKeytips();  // the first level: application button, tabs, quick access, tab row
    void HideKeytips();
    bool AreKeytipsShown() const;
    std::vector<Keytip> GetVisibleKeytips() const;
    CRibbonKeytips& GetKeytips() const { return *m_keytips; }
    // A key while keytips show: true when it was taken.
    bool OnKeytipKey(int keyCode);
    // Keys of the frame pass here first (Alt and F10 toggle keytips; while
    // the application menu shows, its items answer their letters).
    bool ProcessFrameKey(const wxKeyEvent& event);

    // ---- workspace state: the quick access commands ----
    void SaveState(class CWinAppEx& app, const std::string& section) const;
    void LoadState(class CWinAppEx& app, const std::string& section);

    // ---- look ----
    void ApplyLook(const CMFCVisualManager& look);

    CMDIFrameWndEx* GetFrame() const { return m_frame; }
    // The tips of the ribbon's elements.
    platform::ribbon::CRibbonToolTip& GetToolTip() const { return *m_toolTip; }

private:
    void Realize();
    void BuildQuickAccessRow();
    void BuildCategories();
    void BuildTabRow();
    void PositionTabRow();
    // Gives the ribbon's pane in the frame the height its content asks for now.
    void FitDockedHeight();
    void OnButtonClicked(wxRibbonButtonBarEvent& event);
    void OnButtonDropdown(wxRibbonButtonBarEvent& event);
    void OnIdleTime(wxIdleEvent& event);
    // Arrow keys, Enter and Escape of the open application menu: true when taken.
    bool ProcessApplicationMenuKey(int keyCode);
    wxBitmap ImageFor(const CMFCRibbonCategory& category, int smallIndex, int largeIndex, bool large) const;
    std::unique_ptr<CResourceMenu> LoadMenuResource(unsigned menuId);

    CMDIFrameWndEx* m_frame = nullptr;
    CMFCRibbonApplicationButton* m_appButton = nullptr;
    wxSize m_appButtonSize{45, 45};
    std::string m_mainCategoryName;
    std::unique_ptr<CMFCRibbonCategory> m_mainCategory;
    std::unique_ptr<CMFCRibbonMainPanel> m_mainPanel;
    std::vector<std::unique_ptr<CMFCRibbonCategory>> m_categories;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_tabElements;
    std::vector<unsigned> m_quickAccess;

    bool m_dirty = true;
    wxWindow* m_appButtonWindow = nullptr;
    wxPanel* m_quickAccessRow = nullptr;
    wxRibbonBar* m_ribbon = nullptr;
    std::vector<wxWindow*> m_tabRowWindows;
    std::map<unsigned, wxWindow*> m_elementWindows;      // category elements by command
    std::map<unsigned, wxWindow*> m_quickAccessWindows;  // quick access buttons by command
    std::map<const CMFCRibbonPanel*, wxRibbonPanel*> m_panelWindows;
    std::vector<wxRibbonButtonBar*> m_buttonBars;
    std::vector<CRibbonCheckBox*> m_checkBoxes;
    std::vector<wxWindow*> m_checkBoxPanels;
    CRibbonApplicationMenu* m_appMenu = nullptr;
    std::unique_ptr<CRibbonKeytips> m_keytips;
    std::unique_ptr<platform::ribbon::CRibbonToolTip> m_toolTip;
};
