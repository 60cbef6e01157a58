/*
 * The tips of plain windows (Attach) and of individual button-bar buttons (AttachButtonBar) follow
 * the pointer through mouse handlers bound by Follow. Each event passes the element's screen
 * rectangle to OnMouse, which hides the tip on a leave or a press and otherwise calls Wait to
 * start a one-shot timer. When the timer fires, ShowWaiting shows the popup only if the pointer is
 * still inside that rectangle. The popup is created on first use, sizes itself from the title and
 * the description lines, and places itself through PlaceUnder. The bound handlers hold a shared
 * flag instead of relying on this object, so they stay harmless after it is destroyed.
 */
#include "platform/framework/ribbon/RibbonToolTip.h"

#include <algorithm>
#include <vector>

#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/popupwin.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

#include "platform/os/LibrarySymbols.h"

namespace platform::ribbon {

namespace {

constexpr int kDelayMs = 400;  // the pointer's rest before a tip shows
constexpr int kPadding = 6;    // around the text
constexpr int kLineGap = 3;    // between the title and the description
constexpr int kDistance = 2;   // between the element and its tip

// Lets pointer input through the window to whatever lies under it, as a
// tip must not catch a click meant for the element below it. GTK and cairo
// come with the toolkit; their functions are looked up so that nothing more
// is linked.
void LetInputThrough(wxWindow* window)
{
    using Create = void* (*)();
    using Destroy = void (*)(void*);
    using Combine = void (*)(void*, void*);
    // The symbols are looked up once per process. If any one is missing, `found` stays false and
    // the popup keeps taking pointer input.
    static Create create = nullptr;
    static Destroy destroy = nullptr;
    static Combine combine = nullptr;
    static const bool found = platform::os::BindLoadedSymbol("cairo_region_create", create) &&
                              platform::os::BindLoadedSymbol("cairo_region_destroy", destroy) &&
                              platform::os::BindLoadedSymbol("gtk_widget_input_shape_combine_region", combine);
    if (!found || !window->GetHandle())
        return;
    // An empty region as the widget's input shape leaves no part of the popup taking pointer
    // input.
    void* nothing = create();
    combine(window->GetHandle(), nothing);
    destroy(nothing);
}

std::vector<wxString> DescriptionLines(const RibbonTip& tip)
{
    std::vector<wxString> lines;
    if (!tip.description.empty())
        for (const wxString& line : wxSplit(wxString::FromUTF8(tip.description), '\n', 0))
            lines.push_back(line);
    return lines;
}

}  // namespace

wxPoint PlaceUnder(const wxRect& anchor, const wxSize& size, const wxRect& area)
{
    // Example: for anchor (100, 50, 80×20), a size of 200×60 and area (0, 0, 1920×1040), the
    // bottom is 69, so y = 72 and x = max(0, min(100, 1720)) = 100. An anchor at x = 1800 is moved
    // to 1720.
    wxPoint at(anchor.GetLeft(), anchor.GetBottom() + 1 + kDistance);
    at.x = std::max(area.GetLeft(), std::min(at.x, area.GetRight() + 1 - size.x));
    // Example: for an anchor at top 990 and bottom 1009, y = 1012 and 1012 + 60 exceeds 1040, so y
    // becomes 990 − 2 − 60 = 928.
    if (at.y + size.y > area.GetBottom() + 1)
        at.y = anchor.GetTop() - kDistance - size.y;
    // If the tip fits neither below nor above, it is pinned to the top of the area.
    at.y = std::max(at.y, area.GetTop());
    return at;
}

// ---------------------------------------------------------------- the popup

class CRibbonToolTip::Popup : public wxPopupWindow {
public:
    explicit Popup(wxWindow* owner) : wxPopupWindow(owner, wxBORDER_NONE)
    {
        // OnPaint covers every pixel, so no background erase is needed.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &Popup::OnPaint, this);
        LetInputThrough(this);
    }

    void ShowTip(const RibbonTip& tip, const wxRect& anchor, const wxColour& background, const wxColour& border,
                 const wxColour& text)
    {
        m_tip = tip;
        m_background = background;
        m_border = border;
        m_text = text;
        const wxSize size = Measure();
        const int display = wxDisplay::GetFromPoint(anchor.GetPosition());
        // A point on no display falls back to the first display's usable area.
        const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
        SetSize(wxRect(PlaceUnder(anchor, size, area), size));
        Show();
        Raise();
        Refresh();
    }

private:
    wxFont TitleFont() const { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold(); }
    wxFont TextFont() const { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }

    // This must lay out the text exactly as OnPaint does. Example: a title of 120×16 and lines of
    // 180×14 and 90×14 give 180 × (16 + 3 + 14 + 3 + 14 = 50), which becomes 192×62 with the
    // padding.
    wxSize Measure()
    {
        wxClientDC dc(this);
        dc.SetFont(TitleFont());
        wxSize extent = dc.GetTextExtent(wxString::FromUTF8(m_tip.title));
        dc.SetFont(TextFont());
        for (const wxString& line : DescriptionLines(m_tip)) {
            const wxSize more = dc.GetTextExtent(line);
            extent.x = std::max(extent.x, more.x);
            extent.y += kLineGap + more.y;
        }
        return {extent.x + 2 * kPadding, extent.y + 2 * kPadding};
    }

    void OnPaint(wxPaintEvent&)
    {
        wxAutoBufferedPaintDC dc(this);
        const wxSize size = GetClientSize();
        dc.SetPen(wxPen(m_border));
        dc.SetBrush(wxBrush(m_background));
        // The border pen and background brush fill the whole client area before the text is drawn.
        dc.DrawRectangle(0, 0, size.x, size.y);
        dc.SetTextForeground(m_text);
        dc.SetFont(TitleFont());
        const wxString title = wxString::FromUTF8(m_tip.title);
        dc.DrawText(title, kPadding, kPadding);
        int y = kPadding + dc.GetTextExtent(title).y;
        dc.SetFont(TextFont());
        for (const wxString& line : DescriptionLines(m_tip)) {
            y += kLineGap;
            dc.DrawText(line, kPadding, y);
            y += dc.GetTextExtent(line).y;
        }
    }

    RibbonTip m_tip;
    wxColour m_background, m_border, m_text;
};

// ---------------------------------------------------------------- the tips

CRibbonToolTip::CRibbonToolTip(wxWindow* owner) : m_owner(owner), m_alive(std::make_shared<bool>(true))
{
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ShowWaiting(); });
}

CRibbonToolTip::~CRibbonToolTip()
{
    // The elements' handlers outlive this object (their windows are
    // destroyed after it): from now on they do nothing.
    *m_alive = false;
    m_timer.Stop();
    // A wx window is ended with Destroy, so the pointer is released first to keep the unique_ptr
    // from deleting it as well.
    if (m_popup)
        m_popup.release()->Destroy();
}

void CRibbonToolTip::Attach(wxWindow* window, const RibbonTip& tip)
{
    if (!window)
        return;
    // A second Attach only replaces the tip: no second set of handlers is bound, and the handler
    // looks the tip up at event time.
    const bool known = m_tips.count(window) != 0;
    m_tips[window] = tip;
    if (!known)
        Follow(window, [this, window](wxMouseEvent& event) {
            auto it = m_tips.find(window);
            if (it != m_tips.end())
                OnMouse(window, window->GetScreenRect(), it->second, event);
        });
}

void CRibbonToolTip::AttachButtonBar(wxRibbonButtonBar* bar, std::function<RibbonTip(int id)> tipOf)
{
    if (!bar)
        return;
    const bool known = m_buttonBars.count(bar) != 0;
    m_buttonBars[bar] = std::move(tipOf);
    if (!known)
        Follow(bar, [this, bar](wxMouseEvent& event) { OnButtonBarMouse(bar, event); });
}

void CRibbonToolTip::Follow(wxWindow* window, std::function<void(wxMouseEvent&)> onMouse)
{
    // The handler holds its own copy of the shared flag, which outlives this object. Skip lets the
    // window's own handlers, such as the button bar's hover tracking, still receive the event.
    auto handler = [alive = m_alive, onMouse = std::move(onMouse)](wxMouseEvent& event) {
        event.Skip();
        if (*alive)
            onMouse(event);
    };
    for (auto type : {wxEVT_ENTER_WINDOW, wxEVT_MOTION, wxEVT_LEAVE_WINDOW, wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN,
                      wxEVT_MIDDLE_DOWN, wxEVT_LEFT_DCLICK})
        window->Bind(type, handler);
    window->Bind(wxEVT_DESTROY, [this, alive = m_alive, window](wxWindowDestroyEvent& event) {
        event.Skip();
        // The comparison limits forgetting to the destruction of this very window.
        if (*alive && event.GetEventObject() == window)
            Forget(window);
    });
}

const RibbonTip* CRibbonToolTip::TipOf(const wxWindow* window) const
{
    auto it = m_tips.find(window);
    return it == m_tips.end() ? nullptr : &it->second;
}

void CRibbonToolTip::SetColours(const wxColour& background, const wxColour& border, const wxColour& text)
{
    m_background = background;
    m_border = border;
    m_text = text;
    // A tip already showing is shown again at the same place in the new colours.
    if (IsShown())
        m_popup->ShowTip(m_shown, m_shownAnchor, m_background, m_border, m_text);
}

void CRibbonToolTip::Hide()
{
    m_timer.Stop();
    // Clearing the waiting entry matters for Forget, which compares its window.
    m_waiting = {};
    if (m_popup && m_popup->IsShown())
        m_popup->Hide();
}

bool CRibbonToolTip::IsShown() const
{
    return m_popup && m_popup->IsShown();
}

wxRect CRibbonToolTip::GetShownRect() const
{
    return IsShown() ? m_popup->GetScreenRect() : wxRect();
}

void CRibbonToolTip::OnMouse(wxWindow* window, const wxRect& anchor, const RibbonTip& tip, wxMouseEvent& event)
{
    // Example: after pressing button A, motion over A does nothing, but moving onto button B gives
    // a different anchor, which clears the pressed one and starts B's wait.
    if (event.Leaving()) {
        m_pressedAnchor = wxRect();
        Hide();
    } else if (event.ButtonDown() || event.ButtonDClick()) {
        // No tip for this element until the pointer has left it.
        m_pressedAnchor = anchor;
        Hide();
    } else if (anchor != m_pressedAnchor) {
        m_pressedAnchor = wxRect();
        Wait(window, anchor, tip);
    }
}

void CRibbonToolTip::OnButtonBarMouse(wxRibbonButtonBar* bar, wxMouseEvent& event)
{
    // The button under the pointer, found here: the bar's own hover state
    // is updated by its handler, which runs after this one.
    for (size_t i = 0; i < bar->GetButtonCount() && !event.Leaving(); ++i) {
        const int id = bar->GetItemId(bar->GetItem(i));
        const wxRect rect = bar->GetItemRect(id);
        if (rect.Contains(event.GetPosition())) {
            // The button's client rectangle becomes screen coordinates, and its tip is asked for
            // anew on each event.
            OnMouse(bar, wxRect(bar->ClientToScreen(rect.GetPosition()), rect.GetSize()), m_buttonBars[bar](id), event);
            return;
        }
    }
    // Between the buttons, or gone.
    m_pressedAnchor = wxRect();
    Hide();
}

void CRibbonToolTip::Wait(wxWindow* window, const wxRect& anchor, const RibbonTip& tip)
{
    // The same element: its tip shows already, or its wait goes on.
    if (IsShown() && anchor == m_shownAnchor && tip.title == m_shown.title)
        return;
    // Motion inside the element does not restart the timer, so the 400 ms count from the first
    // event on it.
    if (m_timer.IsRunning() && anchor == m_waiting.anchor && window == m_waiting.window)
        return;
    // This stops any other element's wait and hides its tip before the new wait starts.
    Hide();
    m_waiting = {window, anchor, tip};
    m_timer.StartOnce(kDelayMs);
}

void CRibbonToolTip::ShowWaiting()
{
    const Waiting waiting = m_waiting;
    // A window hidden since the wait began, or a tip without a title, shows nothing.
    if (!waiting.window || !waiting.window->IsShownOnScreen() || waiting.tip.title.empty())
        return;
    // Only while the pointer is still on the element.
    if (!waiting.anchor.Contains(wxGetMousePosition()))
        return;
    if (!m_popup)
        m_popup = std::make_unique<Popup>(m_owner);
    m_shown = waiting.tip;
    m_shownAnchor = waiting.anchor;
    m_popup->ShowTip(m_shown, m_shownAnchor, m_background, m_border, m_text);
}

void CRibbonToolTip::Forget(wxWindow* window)
{
    m_tips.erase(window);
    m_buttonBars.erase(window);
    // Without this the timer could still fire for a destroyed window.
    if (m_waiting.window == window)
        Hide();
}

}  // namespace platform::ribbon
