// Keytips of a ribbon: Alt or F10 shows the letters of the first level (the
// application button, the tabs, the quick access commands, the tab row); a
// letter runs its element or leads to the next level (a tab's elements, a
// collapsed panel's elements, the application menu, a sub-menu). Escape steps
// back a level. They end, as the class library's do, on any click, a focus
// change, the window's deactivation or a key that is no keytip of the level
// shown; that key reaches nothing else.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/gdicmn.h>
#include <wx/weakref.h>
#include <wx/window.h>

class CMFCRibbonBar;
class CMFCRibbonPanel;

class CRibbonKeytips : public wxEventFilter {
public:
    enum class Level { None, Top, Category, Panel, ApplicationMenu, SubMenu };

    explicit CRibbonKeytips(CMFCRibbonBar& ribbon);
    ~CRibbonKeytips() override;
    CRibbonKeytips(const CRibbonKeytips&) = delete;
    CRibbonKeytips& operator=(const CRibbonKeytips&) = delete;

    // Shows the keytips of a level; with `labels` false the level answers
    // keys without showing its letters (a menu opened with the mouse).
    void Show(Level level, bool labels = true);
    // Ends them; the view gets the keyboard back when nothing else took it.
    void Hide(bool restoreFocus = true);
    // The application menu changed what it shows (the mouse put a sub-menu
    // in the recent files' place): the level's keytips follow.
    void OnApplicationMenuChanged();
    bool IsShown() const { return m_level != Level::None; }
    // False for a level that answers keys without showing its letters.
    bool ShowsLabels() const { return m_labels; }
    Level GetLevel() const { return m_level; }

    struct Shown {
        std::string keys;
        std::string target;  // what it belongs to: "File", "Paste", ...
        wxRect rect;         // where it shows, in screen coordinates
    };
    std::vector<Shown> GetShown() const;

    // A key while keytips show: true when it was taken (always, then).
    bool OnKey(int keyCode);

    // Ends the keytips on clicks, focus changes and deactivation.
    int FilterEvent(wxEvent& event) override;

private:
    struct Target {
        std::string keys;
        std::string name;
        wxWindow* window = nullptr;
        wxRect rect;  // within `window`; empty means the whole window
        std::function<void()> action;
    };

    std::vector<Target> Collect(Level level);
    void CollectTop(std::vector<Target>& targets);
    void CollectCategory(std::vector<Target>& targets);
    void CollectPanel(const CMFCRibbonPanel& panel, std::vector<Target>& targets);
    void CollectApplicationMenu(std::vector<Target>& targets);
    void CollectSubMenu(std::vector<Target>& targets);
    std::function<void()> RunElement(unsigned id) const;
    void ShowLabels();
    void DestroyLabels();
    void StepBack();
    void CloseExpandedPanel();
    bool BelongsToKeytipSurface(wxWindow* window) const;
    bool IsActiveView(wxWindow* window) const;

    CMFCRibbonBar& m_ribbon;
    Level m_level = Level::None;
    bool m_labels = true;
    const CMFCRibbonPanel* m_expandedPanel = nullptr;
    wxWeakRef<wxWindow> m_focusBeforePanel;
    std::vector<Target> m_targets;
    std::vector<wxWindow*> m_labelWindows;
    bool m_filtering = false;
};
