// The drop-downs and buttons of the started Editor's ribbon: the Style
// menu with the bullet at the current style, the Windows button and its
// menu, the blank About button of the tab row.
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/uiaction.h>

#include "tests/editor/app/StartedEditor.h"
#include "platform/framework/looks/VisualManager.h"
#include "Editor/resources/resource.h"
#include "platform/framework/ribbon/RibbonCommandButton.h"
#include "tests/editor/ribbon/WindowsDialogProbe.h"

namespace editor::test {

namespace {

// One menu entry as the tests compare it; the defaulted == lets a whole menu be checked as one
// vector, field by field.
struct ShownItem {
    int id;
    std::string label;
    bool radio;
    bool checked;

    bool operator==(const ShownItem&) const = default;
};

// Lets gtest print ShownItem values when a comparison fails; the bools print as 0 or 1.
std::ostream& operator<<(std::ostream& out, const ShownItem& item)
{
    return out << "{" << item.id << " \"" << item.label << "\" radio=" << item.radio << " checked=" << item.checked
               << "}";
}

// Each helper binds a wxEVT_MENU_OPEN handler on the main frame for one popup only and unbinds it
// before returning, so handlers do not pile up across cases.
class RibbonMenus : public StartedEditor {
protected:
    // Runs `open`, which pops up a menu, and returns the items the menu
    // showed; the menu is then closed with Escape, as the user closes it.
    std::vector<ShownItem> ItemsOfPopup(const std::function<void()>& open)
    {
        // Stays null until a top-level menu opens, which keeps the watcher waiting.
        wxMenu* shown = nullptr;
        auto onOpen = [&](wxMenuEvent& event) {
            // Skip lets the frame's own handling of the open event go on.
            event.Skip();
            // Only a menu without a parent is kept, so a submenu opening cannot replace the popup.
            if (event.GetMenu() && !event.GetMenu()->GetParent())
                shown = event.GetMenu();
        };
        Frame()->Bind(wxEVT_MENU_OPEN, onOpen);
        std::vector<ShownItem> items;
        WhileModal(open, [&] {
            if (!shown)
                return false;
            // Read in menu order while the menu is still open; only checkable entries can count as
            // checked.
            for (const wxMenuItem* item : shown->GetMenuItems())
                items.push_back({item->GetId(), item->GetItemLabel().utf8_string(), item->IsRadio(),
                                 item->IsCheckable() && item->IsChecked()});
            wxUIActionSimulator().Char(WXK_ESCAPE);
            return true;
        });
        // Unbound while the lambda, which holds references to locals, still exists.
        Frame()->Unbind(wxEVT_MENU_OPEN, onOpen);
        // Lets the close finish before the caller goes on.
        Pump();
        return items;
    }

    // Runs `open`, which pops up a menu, and chooses its entry `position`
    // (from 1) with the keyboard.
    void ChooseFromPopup(const std::function<void()>& open, int position)
    {
        // Any menu opening counts here, submenus included.
        bool shown = false;
        auto onOpen = [&](wxMenuEvent& event) {
            event.Skip();
            shown = true;
        };
        Frame()->Bind(wxEVT_MENU_OPEN, onOpen);
        WhileModal(open, [&] {
            if (!shown)
                return false;
            wxUIActionSimulator keys;
            // `position` counts Down presses before Return: 3 sends Down three times.
            for (int i = 0; i < position; ++i)
                keys.Char(WXK_DOWN);
            keys.Char(WXK_RETURN);
            return true;
        });
        Frame()->Unbind(wxEVT_MENU_OPEN, onOpen);
        // Gives the chosen command time to take effect before the caller checks it.
        Settle(200);
    }

    // Null when `index` is past the tab row's end or the window there is not a command button.
    static CRibbonCommandButton* TabRowButton(size_t index)
    {
        const auto& windows = Frame()->GetRibbon().GetTabElementWindows();
        return index < windows.size() ? dynamic_cast<CRibbonCommandButton*>(windows[index]) : nullptr;
    }

    // Sends a click of the button bar's button `id` (its arrow when `arrow`).
    static void ClickRibbonButton(unsigned id, bool arrow)
    {
        // ASSERT_NE in a void function returns from it on failure, so no event is sent.
        auto* bar = dynamic_cast<wxRibbonButtonBar*>(Frame()->GetRibbon().GetElementWindow(id));
        ASSERT_NE(bar, nullptr);
        // The event a click on the button, or on its arrow, would raise, built with the bar's item
        // for `id` and handled by the bar itself.
        wxRibbonButtonBarEvent click(arrow ? wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED : wxEVT_RIBBONBUTTONBAR_CLICKED,
                                     static_cast<int>(id), bar, bar->GetItemById(static_cast<int>(id)));
        click.SetEventObject(bar);
        bar->ProcessWindowEvent(click);
    }
};

struct StyleCase {
    unsigned chosen;
    int bullet;  // the Style menu entry with the bullet; 0 for none
};

TEST_F(RibbonMenus, StyleButtonOpensTheFourOffice2007StylesWithTheBulletAtTheCurrentOne)
{
    ASSERT_TRUE(Start());
    CRibbonCommandButton* style = TabRowButton(0);
    ASSERT_NE(style, nullptr);
    EXPECT_TRUE(style->HasDropdownArrow());

    // Each Office 2007 style puts the bullet at its own entry.
    const StyleCase cases[] = {
        {ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLUE},
        {ID_VIEW_APPLOOK_OFF_2007_SILVER, ID_VIEW_APPLOOK_OFF_2007_SILVER},
        {ID_VIEW_APPLOOK_OFF_2007_BLACK, ID_VIEW_APPLOOK_OFF_2007_BLACK},
        {ID_VIEW_APPLOOK_OFF_2007_AQUA, ID_VIEW_APPLOOK_OFF_2007_AQUA},
        // Styles that only come from the settings: no entry has the bullet.
        {ID_VIEW_APPLOOK_WIN_2000, 0},
        {ID_VIEW_APPLOOK_WIN_XP, 0},
        {ID_VIEW_APPLOOK_VS_2005, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The style is chosen by its command, and Pump lets it apply before the menu opens.
        Frame()->SendCommand(c.chosen);
        Pump();
        std::vector<ShownItem> expected;
        // The menu's own order, Blue, Black, Silver, Aqua, which is not the order of the cases;
        // all four are radio entries.
        const std::pair<int, const char*> entries[] = {
            {ID_VIEW_APPLOOK_OFF_2007_BLUE, "Office 2007 (&Blue Style)"},
            {ID_VIEW_APPLOOK_OFF_2007_BLACK, "Office 2007 (B&lack Style)"},
            {ID_VIEW_APPLOOK_OFF_2007_SILVER, "Office 2007 (&Silver Style)"},
            {ID_VIEW_APPLOOK_OFF_2007_AQUA, "Office 2007 (&Aqua Style)"},
        };
        for (const auto& [id, label] : entries)
            expected.push_back({id, label, true, id == c.bullet});
        EXPECT_EQ(ItemsOfPopup([&] { style->Click(); }), expected);
        // Every entry's command state must agree with the bullet the menu showed.
        for (const auto& [id, label] : entries)
            EXPECT_EQ(Frame()->QueryCommandState(static_cast<unsigned>(id)).checked, id == c.bullet) << label;
    }
}

TEST_F(RibbonMenus, ChoosingAStyleFromTheStyleMenuSelectsAndStoresIt)
{
    ASSERT_TRUE(Start());
    CRibbonCommandButton* style = TabRowButton(0);
    ASSERT_NE(style, nullptr);
    // In the order Blue, Black, Silver, Aqua, the third entry is Silver.
    ChooseFromPopup([&] { style->Click(); }, 3);  // Silver
    EXPECT_EQ(theApp.m_applicationLook, ID_VIEW_APPLOOK_OFF_2007_SILVER);
    EXPECT_EQ(CMFCVisualManagerOffice2007::GetStyle(), CMFCVisualManagerOffice2007::Office2007_Silver);
    EXPECT_EQ(StoredValue("Workspace", "ApplicationLook"), "217");
}

TEST_F(RibbonMenus, WindowsButtonOpensTheWindowsDialogAndItsArrowTheNewWindowMenu)
{
    ASSERT_TRUE(Start());
    bool dialogShown = false;
    // A plain click opens the windows dialog; the watcher cancels it and sets dialogShown.
    WhileModal([] { ClickRibbonButton(ID_WINDOW_MANAGER, false); }, CancelWindowsDialog(dialogShown));
    EXPECT_TRUE(dialogShown);

    // The arrow pops up a menu instead of the dialog.
    std::vector<ShownItem> items = ItemsOfPopup([] { ClickRibbonButton(ID_WINDOW_MANAGER, true); });
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].label, "&New Window");
    EXPECT_FALSE(items[0].radio);

    // Its one entry opens a second window on the active script.
    ASSERT_EQ(Frame()->GetChildFrames().size(), 1u);
    ChooseFromPopup([] { ClickRibbonButton(ID_WINDOW_MANAGER, true); }, 1);
    EXPECT_EQ(Frame()->GetChildFrames().size(), 2u);
    // Still one document, so the new window shows the same script.
    EXPECT_EQ(wxDocManager::GetDocumentManager()->GetDocumentsVector().size(), 1u);
}

TEST_F(RibbonMenus, BlankAboutButtonOfTheTabRowOpensTheAboutPage)
{
    // The About page's address is built from this host.
    WriteSettings("[Settings]\nWebHost=http://help.example.invalid/quillaby\n");
    ASSERT_TRUE(Start());
    CRibbonCommandButton* about = TabRowButton(1);
    ASSERT_NE(about, nullptr);
    // Blank: no caption and no arrow.
    EXPECT_EQ(about->GetCaptionText(), "");
    EXPECT_FALSE(about->HasDropdownArrow());
    about->Click();
    // Exactly one target opened: the host followed by the About page's path.
    EXPECT_EQ(OpenedTargets(),
              (std::vector<std::string>{"http://help.example.invalid/quillaby/index.php?art=help/about&ver=1.5"}));
}

}  // namespace

}  // namespace editor::test
