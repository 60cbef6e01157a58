// The windows-management dialog of a multi-document frame: lists the
// document windows; activates, saves, closes or minimises the selected ones.
#pragma once

#include <vector>

#include <wx/dialog.h>

class wxListBox;
class wxButton;
class wxAuiMDIChildFrame;
class CMDIFrameWndEx;

class CMFCWindowsManagerDialog : public wxDialog {
public:
    enum ButtonId { ID_ACTIVATE = 1001, ID_SAVE, ID_CLOSE_WINDOWS, ID_MINIMIZE, ID_HELP_BUTTON };

    CMFCWindowsManagerDialog(CMDIFrameWndEx* frame, bool showHelpButton);

    // The listed windows, in the order of the document tabs.
    const std::vector<wxAuiMDIChildFrame*>& GetListedWindows() const { return m_windows; }
    wxListBox* GetList() const { return m_list; }
    void SelectWindows(const std::vector<int>& indices);

    void ActivateSelected();
    void SaveSelected();
    void CloseSelected();
    void MinimizeSelected();

private:
    void FillList();
    std::vector<wxAuiMDIChildFrame*> Selected() const;
    void UpdateButtons();

    CMDIFrameWndEx* m_frame;
    wxListBox* m_list = nullptr;
    std::vector<wxAuiMDIChildFrame*> m_windows;
    std::vector<wxButton*> m_selectionButtons;
};
