// The ribbon's tooltips: a popup of the ribbon's own, in the colours of the
// current look, with a bold title and a description under it. It shows when
// the pointer rests on an element, right under that element (from the
// element's rectangle on the screen, kept on the screen), and goes when the
// pointer leaves the element or presses a button on it. The toolkit's own
// tooltips take the desktop theme's colours and, on the ribbon's drawn
// surfaces, appear where the pointer entered the window.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/timer.h>

class wxWindow;
class wxRibbonButtonBar;
class wxMouseEvent;

namespace platform::ribbon {

struct RibbonTip {
    std::string title;
    std::string description;  // empty: the title alone
};

// Where a popup of `size` goes under `anchor` (screen coordinates) within
// `area` (the screen's usable part): under the anchor's left edge, moved
// left to stay inside, and above the anchor when there is no room below.
wxPoint PlaceUnder(const wxRect& anchor, const wxSize& size, const wxRect& area);

class CRibbonToolTip {
public:
    explicit CRibbonToolTip(wxWindow* owner);
    ~CRibbonToolTip();
    CRibbonToolTip(const CRibbonToolTip&) = delete;
    CRibbonToolTip& operator=(const CRibbonToolTip&) = delete;

    // `window` shows `tip` when the pointer rests on it.
    void Attach(wxWindow* window, const RibbonTip& tip);
    // Each button of `bar` shows the tip that `tipOf` gives for its id.
    void AttachButtonBar(wxRibbonButtonBar* bar, std::function<RibbonTip(int id)> tipOf);
    // The tip `window` shows, or nullptr (for a button bar: none).
    const RibbonTip* TipOf(const wxWindow* window) const;

    void SetColours(const wxColour& background, const wxColour& border, const wxColour& text);
    // Hides the tip and forgets the one waiting to show.
    void Hide();

    bool IsShown() const;
    // What shows now, and where on the screen.
    const RibbonTip& GetShownTip() const { return m_shown; }
    wxRect GetShownRect() const;
    // The element's rectangle on the screen that the shown tip belongs to.
    wxRect GetShownAnchor() const { return m_shownAnchor; }

private:
    class Popup;
    struct Waiting {
        wxWindow* window = nullptr;
        wxRect anchor;  // screen coordinates
        RibbonTip tip;
    };

    // Passes the pointer's events on `window` to `onMouse`, and forgets
    // the window when it is destroyed.
    void Follow(wxWindow* window, std::function<void(wxMouseEvent&)> onMouse);
    void OnMouse(wxWindow* window, const wxRect& anchor, const RibbonTip& tip, wxMouseEvent& event);
    void OnButtonBarMouse(wxRibbonButtonBar* bar, wxMouseEvent& event);
    void Wait(wxWindow* window, const wxRect& anchor, const RibbonTip& tip);
    void ShowWaiting();
    void Forget(wxWindow* window);

    wxWindow* m_owner;
    // Cleared when this object goes: the elements' handlers then do nothing.
    std::shared_ptr<bool> m_alive;
    std::unique_ptr<Popup> m_popup;
    wxTimer m_timer;
    Waiting m_waiting;
    RibbonTip m_shown;
    wxRect m_shownAnchor;
    // The element pressed last (screen coordinates): no tip for it until the
    // pointer has left it.
    wxRect m_pressedAnchor;
    std::map<const wxWindow*, RibbonTip> m_tips;
    std::map<const wxWindow*, std::function<RibbonTip(int)>> m_buttonBars;
    wxColour m_background{0xFF, 0xFF, 0xFF};
    wxColour m_border{0x76, 0x76, 0x76};
    wxColour m_text{0x4C, 0x4C, 0x4C};
};

}  // namespace platform::ribbon
