/*
 * Runs the ribbon's keytip mode as a chain of levels: Show collects the targets of a level (keys,
 * name, window, rectangle, action), places a label popup over each one and installs itself as a
 * global event filter. OnKey matches a typed character against the current targets and runs the
 * action, which may call Show for a deeper level; Escape steps back one level. FilterEvent ends
 * the mode on a click, on focus going elsewhere or on the frame losing activation. Hide removes
 * the labels, the opened panel and the filter, then restores the focus after the ending event.
 */
#include "platform/framework/ribbon/RibbonKeytips.h"

#include <algorithm>
#include <cctype>

#include <wx/popupwin.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/framework/app/Resources.h"
#include "platform/framework/frame/MDIFrameWndEx.h"
#include "platform/framework/ribbon/ApplicationMenu.h"
#include "platform/framework/ribbon/RibbonBar.h"
#include "platform/framework/ribbon/RibbonCategory.h"
#include "platform/framework/ribbon/RibbonCommandButton.h"

namespace {

// Each byte goes through unsigned char, so bytes above 127 are valid arguments to std::tolower.
std::string ToLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A small yellow label over an element while keytips show.
class CKeytipLabel : public wxPopupWindow {
public:
    CKeytipLabel(wxWindow* parent, const std::string& keys) : wxPopupWindow(parent, wxBORDER_SIMPLE)
    {
        SetBackgroundColour(wxColour(0xFF, 0xFF, 0xE1));
        // Keys are shown upper case; OnKey lowercases both sides when matching.
        auto* text = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(keys).Upper());
        text->SetForegroundColour(*wxBLACK);
        text->SetFont(text->GetFont().Bold());
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(text, 0, wxLEFT | wxRIGHT, 3);
        // The popup fits the bold text with 3 px on each side.
        SetSizerAndFit(sizer);
    }
};

bool IsClick(wxEventType type)
{
    // Any button press or double click counts; releases and mouse motion do not.
    return type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN ||
           type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DCLICK || type == wxEVT_AUX1_DOWN ||
           type == wxEVT_AUX2_DOWN;
}

// The keys of an element: its own keytip, else its label's mnemonic letter.
std::string KeysOf(const std::string& keys, const std::string& label)
{
    // Explicit keys win over the mnemonic letter; when both are empty the caller adds no target.
    return keys.empty() ? platform::ribbon::MnemonicLetter(label) : keys;
}

// A menu row that runs its command: its element's keys, or its label's mnemonic.
template <class Targets>
const CMFCRibbonBaseElement* AddMenuCommand(const CMFCRibbonBar& ribbon, CRibbonApplicationMenu* menu,
                                            const CRibbonApplicationMenu::Row& row, Targets& targets)
{
    const unsigned id = row.id;
    const auto* element = ribbon.FindByID(id);
    // The element is found by the row's command ID; a row with no element still gets its label's
    // mnemonic.
    const std::string keys = KeysOf(element ? element->GetKeys() : std::string(), row.label);
    if (!keys.empty())
        targets.push_back(
            {keys, platform::ribbon::StripMnemonic(row.label), row.window, {}, [menu, id] { menu->ClickCommand(id); }});
    // The element is returned so the caller can add its menu keys too.
    return element;
}

}  // namespace

CRibbonKeytips::CRibbonKeytips(CMFCRibbonBar& ribbon) : m_ribbon(ribbon) {}

CRibbonKeytips::~CRibbonKeytips()
{
    // The filter is removed before destruction so the event loop no longer calls this object.
    if (m_filtering)
        wxEvtHandler::RemoveFilter(this);
    DestroyLabels();
}

// ---------------------------------------------------------------- levels

void CRibbonKeytips::Show(Level level, bool labels)
{
    if (level == Level::None) {
        Hide();
        return;
    }
    m_level = level;
    m_labels = labels;
    // Targets are collected again at every Show, so they follow the current page, panel and menu.
    m_targets = Collect(level);
    ShowLabels();
    // Show runs once per level, but the filter is registered only once; m_filtering guards against
    // a second registration.
    if (!m_filtering) {
        wxEvtHandler::AddFilter(this);
        m_filtering = true;
    }
}

void CRibbonKeytips::Hide(bool restoreFocus)
{
    // Read before the reset, so the focus is restored only when keytips were showing.
    const bool wasShown = m_level != Level::None;
    m_level = Level::None;
    m_targets.clear();
    DestroyLabels();
    CloseExpandedPanel();
    if (m_filtering) {
        wxEvtHandler::RemoveFilter(this);
        m_filtering = false;
    }
    // After the event that ended them, which may be moving the focus itself;
    // keytips or a menu shown again meanwhile keep it.
    if (wasShown && restoreFocus)
        m_ribbon.CallAfter([ribbon = &m_ribbon] {
            CMDIFrameWndEx* frame = ribbon->GetFrame();
            if (frame && !ribbon->AreKeytipsShown() && !ribbon->GetApplicationMenu())
                frame->RestoreFocusIfAstray();
        });
}

void CRibbonKeytips::CloseExpandedPanel()
{
    if (!m_expandedPanel)
        return;
    // The panel's window may be gone; the panel pointer is cleared either way.
    if (wxRibbonPanel* panel = m_ribbon.GetPanelWindow(m_expandedPanel))
        panel->HideExpanded();
    m_expandedPanel = nullptr;
    // The opened panel's window had the keyboard: it goes back to the frame.
    if (wxWindow* frame = wxGetTopLevelParent(&m_ribbon))
        frame->Raise();
    // The focus goes back to where it was before the panel opened; clearing it keeps a second
    // close from doing it again.
    if (m_focusBeforePanel)
        m_focusBeforePanel->SetFocus();
    m_focusBeforePanel = nullptr;
}

void CRibbonKeytips::OnApplicationMenuChanged()
{
    // Only at the menu levels does a rebuilt menu or a swapped sub-menu need new targets and
    // labels; the labels flag is kept.
    if (m_level == Level::ApplicationMenu || m_level == Level::SubMenu) {
        m_targets = Collect(m_level);
        ShowLabels();
    }
}

std::vector<CRibbonKeytips::Target> CRibbonKeytips::Collect(Level level)
{
    std::vector<Target> targets;
    switch (level) {
    case Level::Top:
        CollectTop(targets);
        break;
    case Level::Category:
        CollectCategory(targets);
        break;
    case Level::Panel:
        // The panel level has targets only while a panel is opened.
        if (m_expandedPanel)
            CollectPanel(*m_expandedPanel, targets);
        break;
    case Level::ApplicationMenu:
        CollectApplicationMenu(targets);
        break;
    case Level::SubMenu:
        CollectSubMenu(targets);
        break;
    case Level::None:
        break;
    }
    return targets;
}

std::function<void()> CRibbonKeytips::RunElement(unsigned id) const
{
    CMFCRibbonBar* ribbon = &m_ribbon;
    auto* button = dynamic_cast<const CMFCRibbonButton*>(m_ribbon.FindByID(id));
    // Decided at collection time: a button whose menu replaces its command opens that menu,
    // anything else, including a button with a menu and a default command, runs its command.
    const bool menuOnly = button && button->HasMenu() && !button->IsDefaultCommand();
    return [ribbon, id, menuOnly] {
        if (menuOnly)
            ribbon->ShowElementMenu(id);
        else
            ribbon->ExecuteCommand(id);
    };
}

void CRibbonKeytips::CollectTop(std::vector<Target>& targets)
{
    CMFCRibbonBar* ribbon = &m_ribbon;
    // The application button takes part only with keys; its action opens the menu and goes to the
    // menu level.
    if (const auto* appButton = m_ribbon.GetApplicationButton(); appButton && !appButton->GetKeys().empty())
        targets.push_back({appButton->GetKeys(),
                           m_ribbon.GetMainCategoryName(),
                           m_ribbon.GetApplicationButtonWindow(),
                           {},
                           [this, ribbon] {
                               ribbon->ShowApplicationMenu();
                               Show(Level::ApplicationMenu);
                           }});
    wxRibbonBar* control = m_ribbon.GetRibbonControl();
    for (int i = 0; i < m_ribbon.GetCategoryCount(); ++i) {
        const CMFCRibbonCategory* category = m_ribbon.GetCategory(i);
        std::string keys = category->GetKeys();
        if (keys.empty())
            continue;
        wxRect tab;
        if (control && static_cast<size_t>(i) < control->GetPageCount()) {
            // Tab rectangles are estimated: 60-px tabs from x = 8, as high as the first page's top
            // but at least 18. The third tab (i = 2) starts at x = 128.
            int tabHeight = std::max(18, control->GetPage(0)->GetPosition().y);
            tab = wxRect(8 + 60 * i, 0, 60, tabHeight);
        }
        targets.push_back({keys, category->GetDisplayName(), control, tab, [this, control, i] {
                               control->SetActivePage(static_cast<size_t>(i));
                               Show(Level::Category);
                           }});
    }
    // Quick access commands are numbered from 1 in their order and named by their prompt titles.
    int number = 1;
    for (unsigned id : m_ribbon.GetQuickAccessCommands())
        targets.push_back({std::to_string(number++),
                           platform::app::PromptTitle(id),
                           m_ribbon.GetQuickAccessWindow(id),
                           {},
                           [ribbon, id] { ribbon->ExecuteCommand(id); }});
    const auto& elements = m_ribbon.GetTabElements();
    const auto& windows = m_ribbon.GetTabElementWindows();
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i]->GetKeys().empty())
            continue;
        targets.push_back({elements[i]->GetKeys(),
                           elements[i]->GetDisplayText(),
                           i < windows.size() ? windows[i] : nullptr,
                           {},
                           RunElement(elements[i]->GetID())});
    }
}

void CRibbonKeytips::CollectCategory(std::vector<Target>& targets)
{
    CMFCRibbonCategory* category = m_ribbon.GetActiveCategory();
    if (!category)
        return;
    for (const auto& panel : category->GetPanels()) {
        wxRibbonPanel* window = m_ribbon.GetPanelWindow(panel.get());
        // A collapsed panel is one target that opens it; a panel shown in full adds its elements
        // directly.
        if (window && window->IsMinimised()) {
            // A collapsed panel answers its own keytip: it opens, with its elements' keytips.
            if (panel->GetKeys().empty())
                continue;
            const CMFCRibbonPanel* which = panel.get();
            targets.push_back({panel->GetKeys(), panel->GetDisplayName(), window, {}, [this, window, which] {
                                   // Saved before opening, for CloseExpandedPanel to give back.
                                   m_focusBeforePanel = wxWindow::FindFocus();
                                   // If the panel doesn't open nothing is set, and OnKey then ends
                                   // the keytips.
                                   if (!window->ShowExpanded())
                                       return;
                                   m_expandedPanel = which;
                                   // The opened panel has the keyboard: its keys take the frame's road.
                                   if (wxRibbonPanel* shown = window->GetExpandedPanel())
                                       wxGetTopLevelParent(shown)->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& key) {
                                           if (!m_ribbon.ProcessFrameKey(key))
                                               key.Skip();
                                       });
                                   Show(Level::Panel);
                               }});
            continue;
        }
        CollectPanel(*panel, targets);
    }
}

void CRibbonKeytips::CollectPanel(const CMFCRibbonPanel& panel, std::vector<Target>& targets)
{
    for (const auto& element : panel.GetElements()) {
        if (element->GetKeys().empty())
            continue;
        unsigned id = element->GetID();
        wxWindow* window = m_ribbon.GetElementWindow(id);
        wxRect rect;
        // Only a button bar gives a per-item rectangle, found with the command ID as item ID;
        // otherwise the label goes under the whole window.
        if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(window))
            rect = bar->GetItemRect(static_cast<int>(id));
        targets.push_back({element->GetKeys(), element->GetDisplayText(), window, rect, RunElement(id)});
    }
}

void CRibbonKeytips::CollectApplicationMenu(std::vector<Target>& targets)
{
    CRibbonApplicationMenu* menu = m_ribbon.GetApplicationMenu();
    if (!menu)
        return;
    for (const auto& row : menu->GetMainRows()) {
        // Rows without a window are skipped.
        if (!row.window)
            continue;
        const unsigned id = row.id;
        const auto* element = AddMenuCommand(m_ribbon, menu, row, targets);
        // A button with a sub-menu: its menu keys open the sub-menu and its keytips.
        if (element && !element->GetMenuKeys().empty())
            targets.push_back({element->GetMenuKeys(), platform::ribbon::StripMnemonic(row.label), row.window,
                               wxRect(row.window->GetSize().x - 16, 0, 16, row.window->GetSize().y), [this, menu, id] {
                                   menu->ShowSubMenu(id);
                                   Show(Level::SubMenu);
                               }});
    }
    size_t recent = 0;
    for (const auto& row : menu->GetSideRows()) {
        // Only recent-file rows with a window, numbered 1 to 9 in their order; later ones get no
        // keytip.
        if (row.kind != "recent" || !row.window)
            continue;
        const size_t index = recent++;
        if (index < 9)
            targets.push_back({std::to_string(index + 1), row.label, row.window, {}, [menu, index] {
                                   // The mouse may have put a sub-menu in the list's place meanwhile.
                                   menu->ShowRecentFiles();
                                   menu->ClickRecentFile(index);
                               }});
    }
    for (const auto& row : menu->GetBottomRows())
        if (row.window)
            AddMenuCommand(m_ribbon, menu, row, targets);
}

void CRibbonKeytips::CollectSubMenu(std::vector<Target>& targets)
{
    CRibbonApplicationMenu* menu = m_ribbon.GetApplicationMenu();
    // A sub-menu ID of 0 means none is shown.
    if (!menu || menu->GetShownSubMenu() == 0)
        return;
    for (const auto& row : menu->GetSideRows()) {
        // Only the side column's button rows, which hold the sub-menu's commands.
        if (row.kind == "button" && row.window)
            AddMenuCommand(m_ribbon, menu, row, targets);
    }
}

// ---------------------------------------------------------------- labels

void CRibbonKeytips::ShowLabels()
{
    DestroyLabels();
    // With labels off the targets still answer keys, but nothing is drawn and GetShown is empty.
    if (!m_labels)
        return;
    for (const auto& target : m_targets) {
        // A target whose window isn't on screen gets no label but can still be typed.
        if (!target.window || !target.window->IsShownOnScreen())
            continue;
        auto* label = new CKeytipLabel(&m_ribbon, target.keys);
        // The label is centred across the rectangle and straddles its bottom edge: a 40 by 60
        // rectangle at 0,0 with a 20 by 16 label gives client point (10, 52).
        wxRect rect = target.rect.IsEmpty() ? wxRect(wxPoint(0, 0), target.window->GetSize()) : target.rect;
        wxPoint at = target.window->ClientToScreen(
            wxPoint(rect.x + rect.width / 2 - label->GetSize().x / 2, rect.y + rect.height - label->GetSize().y / 2));
        // A zero size places the popup at that point itself.
        label->Position(at, wxSize(0, 0));
        label->Show();
        m_labelWindows.push_back(label);
    }
}

void CRibbonKeytips::DestroyLabels()
{
    for (auto* window : m_labelWindows)
        window->Destroy();
    m_labelWindows.clear();
}

std::vector<CRibbonKeytips::Shown> CRibbonKeytips::GetShown() const
{
    std::vector<Shown> shown;
    if (!m_labels)
        return shown;
    // A target without a window is reported with an empty rectangle.
    for (const auto& target : m_targets) {
        wxRect rect;
        if (target.window) {
            rect = target.rect.IsEmpty() ? wxRect(wxPoint(0, 0), target.window->GetSize()) : target.rect;
            rect.SetPosition(target.window->ClientToScreen(rect.GetPosition()));
        }
        shown.push_back({target.keys, target.name, rect});
    }
    return shown;
}

// ---------------------------------------------------------------- keys and ending

void CRibbonKeytips::StepBack()
{
    // Each level steps back to the one that led to it; the first level ends the keytips.
    switch (m_level) {
    case Level::Category:
        Show(Level::Top);
        break;
    case Level::Panel:
        // The panel closes and the focus returns before the category's targets show again.
        CloseExpandedPanel();
        Show(Level::Category);
        break;
    case Level::ApplicationMenu:
        // The menu closes (which ends its keytips); the first level shows again.
        m_ribbon.CloseApplicationMenu();
        Show(Level::Top);
        break;
    case Level::SubMenu:
        // The side column goes back to the recent files, and the labels flag is kept.
        if (CRibbonApplicationMenu* menu = m_ribbon.GetApplicationMenu())
            menu->ShowRecentFiles();
        Show(Level::ApplicationMenu, m_labels);
        break;
    case Level::Top:
    case Level::None:
        Hide();
        break;
    }
}

bool CRibbonKeytips::OnKey(int keyCode)
{
    if (m_level == Level::None)
        return false;
    if (keyCode == WXK_ESCAPE) {
        StepBack();
        return true;
    }
    std::string key;
    // Only printable ASCII becomes a key; anything else leaves it empty, which matches no target
    // and ends the keytips.
    if (keyCode > 0 && keyCode < 128 && std::isprint(keyCode))
        key = std::string(1, static_cast<char>(std::tolower(keyCode)));
    for (const auto& target : m_targets) {
        if (key.empty() || ToLower(target.keys) != key)
            continue;
        // The action may show the next level; otherwise the keytips end.
        auto action = target.action;
        const Level before = m_level;
        // An action that goes deeper sets a new level through Show; if none did, the old level is
        // put back so Hide counts the keytips as shown and restores the focus.
        m_level = Level::None;  // an action that leads further sets its level
        DestroyLabels();
        action();
        if (m_level == Level::None) {
            m_level = before;
            Hide();
        }
        return true;
    }
    // A key that is no keytip of this level ends them, and goes nowhere else.
    Hide();
    return true;
}

bool CRibbonKeytips::BelongsToKeytipSurface(wxWindow* window) const
{
    // The application menu, and the window in which a collapsed panel opens.
    const wxWindow* menu = m_ribbon.GetApplicationMenu();
    wxRibbonPanel* panel = m_expandedPanel ? m_ribbon.GetPanelWindow(m_expandedPanel) : nullptr;
    const wxWindow* expanded =
        panel && panel->GetExpandedPanel() ? wxGetTopLevelParent(panel->GetExpandedPanel()) : nullptr;
    // A focus change inside the menu or the opened panel's window is part of the keytips and
    // doesn't end them.
    for (; window; window = window->GetParent())
        if ((menu && window == menu) || (expanded && window == expanded))
            return true;
    return false;
}

bool CRibbonKeytips::IsActiveView(wxWindow* window) const
{
    // The focus coming back to the view (where keys go when keytips end) is
    // no move elsewhere.
    CMDIFrameWndEx* frame = m_ribbon.GetFrame();
    wxWindow* view = frame ? frame->GetActiveViewWindow() : nullptr;
    // True when the window is the active view or lies inside it.
    for (; view && window; window = window->GetParent())
        if (window == view)
            return true;
    return false;
}

int CRibbonKeytips::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    // Any click anywhere ends the keytips, including clicks on the ribbon.
    if (IsClick(type)) {
        Hide();
    } else if (type == wxEVT_SET_FOCUS) {
        // The focus going to a window outside the menu, the opened panel and the active view ends
        // them.
        if (!BelongsToKeytipSurface(dynamic_cast<wxWindow*>(event.GetEventObject())) &&
            !IsActiveView(dynamic_cast<wxWindow*>(event.GetEventObject())))
            Hide();
    } else if (type == wxEVT_ACTIVATE) {
        // The application menu and an opened panel take the keyboard, which
        // deactivates the frame: that is no end of their keytips.
        auto& activate = static_cast<wxActivateEvent&>(event);
        CRibbonApplicationMenu* menu = m_ribbon.GetApplicationMenu();
        // Only the frame's own deactivation ends them, and not while the menu is shown or a panel
        // is opened.
        if (!activate.GetActive() && event.GetEventObject() == wxGetTopLevelParent(&m_ribbon) &&
            !(menu && menu->IsShown()) && !m_expandedPanel)
            Hide();
    }
    // The filter only watches: every event goes on to its usual handlers.
    return Event_Skip;
}
