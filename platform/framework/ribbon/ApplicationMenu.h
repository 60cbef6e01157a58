// The application menu that the application button opens: the main panel's
// commands on the left, the recent-files list (or the sub-menu of the
// command under the mouse) on the right, and the bottom buttons.
#pragma once

#include <string>
#include <vector>

#include <wx/popupwin.h>

class CMFCRibbonBar;
class CMFCRibbonMainPanel;
class CMFCRibbonButton;
class CRibbonCommandButton;
class wxPanel;
class wxStaticText;
class wxBoxSizer;
namespace platform::looks {
struct LookPalette;
}  // namespace platform::looks

class CRibbonApplicationMenu : public wxPopupTransientWindow {
public:
    CRibbonApplicationMenu(CMFCRibbonBar* ribbon, const CMFCRibbonMainPanel& panel,
                           const std::vector<std::string>& recentFiles, const platform::looks::LookPalette& palette);

    struct Row {
        unsigned id;       // 0 for a label or separator
        std::string kind;  // "button", "separator", "label", "recent", "bottom"
        std::string label;
        std::string description;
        CRibbonCommandButton* window;  // null for separators and labels
    };
    // What the menu shows now, top to bottom: the main column, then the right
    // side (recent files or a sub-menu), then the bottom buttons.
    const std::vector<Row>& GetMainRows() const { return m_mainRows; }
    const std::vector<Row>& GetSideRows() const { return m_sideRows; }
    const std::vector<Row>& GetBottomRows() const { return m_bottomRows; }
    std::string GetSideCaption() const;
    unsigned GetShownSubMenu() const { return m_subMenuOf; }

    // Shows the sub-menu of a main-panel button in place of the recent files.
    void ShowSubMenu(unsigned buttonId);
    void ShowRecentFiles();
    // Clicks a row of the menu by command id (main, side or bottom).
    bool ClickCommand(unsigned id);
    bool ClickRecentFile(size_t index);

    // The keyboard's highlight: arrow keys move it over the commands (the
    // main column, then the bottom buttons), Enter runs the highlighted one.
    void MoveHighlight(int step);
    unsigned GetHighlightedCommand() const;
    bool RunHighlighted();

    // Opens under the application button.
    void ShowBelow(wxWindow* anchor);

protected:
    void OnDismiss() override;

private:
    void Run(unsigned id);
    void OpenRecent(const std::string& path);
    CRibbonCommandButton* MakeRow(wxWindow* parent, unsigned id, const std::string& label, const wxBitmap& picture);

    CMFCRibbonBar* m_ribbon;
    const CMFCRibbonMainPanel& m_panel;
    std::vector<std::string> m_recentFiles;
    wxPanel* m_root = nullptr;
    wxPanel* m_side = nullptr;
    wxBoxSizer* m_sideSizer = nullptr;
    wxStaticText* m_sideCaption = nullptr;
    std::vector<Row> m_mainRows;
    std::vector<Row> m_sideRows;
    std::vector<Row> m_bottomRows;
    std::vector<CRibbonCommandButton*> CommandRows() const;

    unsigned m_subMenuOf = 0;
    int m_highlighted = -1;  // index into CommandRows()
    wxColour m_background, m_highlight, m_text;
};
