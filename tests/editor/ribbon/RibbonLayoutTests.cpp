// What the started Editor's ribbon holds: the application button and menu
// content, the category "&Home" with its panels and elements, the tab-row
// elements and the quick access commands, and the windows built from them.
#include <stdexcept>

#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include "tests/editor/app/StartedEditor.h"
#include "Editor/resources/resource.h"
#include "platform/framework/ribbon/RibbonCategory.h"
#include "platform/framework/ribbon/RibbonCheckBox.h"
#include "platform/framework/ribbon/RibbonToolTip.h"

namespace editor::test {

namespace {

using Kind = CMFCRibbonBaseElement::Kind;

// Casting -1 to unsigned gives the largest unsigned value. The tables use it as the id of an
// element that carries no command, such as Style.
constexpr unsigned kNoCommand = static_cast<unsigned>(-1);

// One element as the tables below expect it.
struct ExpectedElement {
    Kind kind;
    unsigned id;
    // Compared verbatim with GetText(), ampersand included.
    const char* label;  // with its mnemonic ampersand
    // An empty string means the element has no keytip of its own.
    const char* keys;
    // Checked only on buttons; separators and labels carry -1 without being checked.
    int small;  // -1: no image
    int large;
};

// Kind, id, text and keys are compared for every element. Image indexes are compared only when the
// element is a CMFCRibbonButton.
void ExpectElement(const CMFCRibbonBaseElement& element, const ExpectedElement& expected)
{
    EXPECT_EQ(element.GetKind(), expected.kind);
    EXPECT_EQ(element.GetID(), expected.id);
    EXPECT_EQ(element.GetText(), expected.label);
    EXPECT_EQ(element.GetKeys(), expected.keys);
    if (auto* button = dynamic_cast<const CMFCRibbonButton*>(&element)) {
        EXPECT_EQ(button->GetSmallImageIndex(), expected.small);
        EXPECT_EQ(button->GetLargeImageIndex(), expected.large);
    }
}

void ExpectElements(const std::vector<std::unique_ptr<CMFCRibbonBaseElement>>& elements,
                    const std::vector<ExpectedElement>& expected)
{
    // A fatal assertion here ends only this helper, not the calling test, so the caller's later
    // checks still run after a size mismatch.
    ASSERT_EQ(elements.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // Names the failing element by its index and label.
        SCOPED_TRACE("element " + std::to_string(i) + " " + expected[i].label);
        ExpectElement(*elements[i], expected[i]);
    }
}

// Throws instead of asserting because it returns a reference, and gtest's ASSERT macros only work
// in void functions. gtest reports the escaped exception as a failure of the test.
const CMFCRibbonButton& ButtonOf(const CMFCRibbonBar& ribbon, unsigned id)
{
    auto* button = dynamic_cast<const CMFCRibbonButton*>(ribbon.FindByID(id));
    if (!button)
        throw std::runtime_error("no button " + std::to_string(id));
    return *button;
}

using RibbonLayout = StartedEditor;

TEST_F(RibbonLayout, ApplicationButtonHasItsPictureKeytipAndTooltip)
{
    ASSERT_TRUE(Start());
    CMFCRibbonBar& ribbon = Frame()->GetRibbon();
    const CMFCRibbonApplicationButton* button = ribbon.GetApplicationButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetImageResource(), static_cast<unsigned>(IDB_MAIN));
    EXPECT_EQ(button->GetText(), "");
    EXPECT_EQ(button->GetKeys(), "f");
    EXPECT_EQ(button->GetToolTipText(), "File");
    // The element's reported size and its window's size (checked below) must both be 45 by 45.
    EXPECT_EQ(ribbon.GetApplicationButtonSize(), wxSize(45, 45));

    wxWindow* window = ribbon.GetApplicationButtonWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShownOnScreen());
    EXPECT_EQ(window->GetSize(), wxSize(45, 45));
    // The tip is the ribbon's own tooltip record for the window; its description is empty.
    const platform::ribbon::RibbonTip* tip = ribbon.GetToolTip().TipOf(window);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->title, "File");
    EXPECT_EQ(tip->description, "");
}

TEST_F(RibbonLayout, ApplicationMenuHoldsTheFileCommandsRecentDocumentsAndExit)
{
    ASSERT_TRUE(Start());
    CMFCRibbonBar& ribbon = Frame()->GetRibbon();
    EXPECT_EQ(ribbon.GetMainCategoryName(), "File");
    const CMFCRibbonCategory* file = ribbon.GetMainCategory();
    ASSERT_NE(file, nullptr);
    // The image indexes in the tables below must fall inside these lists. For example, Exit's
    // small index 15 is the last of the 16 small images.
    EXPECT_EQ(file->GetSmallImages().GetCount(), 16);
    EXPECT_EQ(file->GetSmallImages().GetImageSize(), wxSize(16, 16));
    EXPECT_EQ(file->GetLargeImages().GetCount(), 14);
    EXPECT_EQ(file->GetLargeImages().GetImageSize(), wxSize(32, 32));

    CMFCRibbonMainPanel* panel = ribbon.GetMainPanel();
    ASSERT_NE(panel, nullptr);
    ExpectElements(panel->GetElements(), {{Kind::Button, ID_FILE_NEW, "&New", "", 0, 0},
                                          {Kind::Button, ID_FILE_OPEN, "&Open...", "", 1, 1},
                                          {Kind::Button, ID_FILE_SAVE, "&Save", "", 2, 2},
                                          {Kind::Button, ID_FILE_SAVE_AS, "Save &As...", "", 3, 3},
                                          {Kind::Button, ID_FILE_PRINT, "Print", "p", 6, 6},
                                          {Kind::Separator, 0, "", "", -1, -1},
                                          {Kind::Button, ID_FILE_CLOSE, "&Close", "", 9, 9}});
    // Index 5 is the separator in the table above; it must lie horizontally between Print and
    // Close.
    auto* separator = dynamic_cast<const CMFCRibbonSeparator*>(panel->GetElements()[5].get());
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->IsHorizontal());

    const CMFCRibbonButton& print = ButtonOf(ribbon, ID_FILE_PRINT);
    // Print has two keys. "p" runs Print itself, while "w" opens its sub-menu.
    EXPECT_EQ(print.GetMenuKeys(), "w");
    ExpectElements(print.GetSubItems(), {{Kind::Label, 0, "Preview and print the document", "", -1, -1},
                                         {Kind::Button, ID_FILE_PRINT_DIRECT, "&Quick Print", "", 7, 7},
                                         {Kind::Button, ID_FILE_PRINT_PREVIEW, "Print Pre&view", "", 8, 8},
                                         {Kind::Button, ID_FILE_PRINT_SETUP, "Print Set&up", "", 11, 11}});
    auto* label = dynamic_cast<const CMFCRibbonLabel*>(print.GetSubItems()[0].get());
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->IsMultiLine());
    // Starts at 1 to skip the heading label, so only the three print buttons must always show
    // their description.
    for (size_t i = 1; i < print.GetSubItems().size(); ++i)
        EXPECT_TRUE(dynamic_cast<const CMFCRibbonButton&>(*print.GetSubItems()[i]).IsAlwaysShowDescription()) << i;

    const CMFCRibbonRecentFilesList* recent = panel->GetRecentFilesList();
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->GetText(), "Recent Documents");
    EXPECT_EQ(recent->GetWidth(), 300);

    // Exit is the panel's only bottom button. It is of its own kind and has a small image but no
    // large one.
    ASSERT_EQ(panel->GetBottomButtons().size(), 1u);
    ExpectElement(*panel->GetBottomButtons()[0], {Kind::MainPanelButton, ID_APP_EXIT, "E&xit", "", 15, -1});
}

// One panel of "&Home", left to right.
struct ExpectedPanel {
    const char* name;
    const char* keys;
    std::vector<ExpectedElement> elements;
};

// Built once on first use and shared by the two tests below. The order is left to right, as the
// panels are laid out.
const std::vector<ExpectedPanel>& HomePanels()
{
    static const std::vector<ExpectedPanel> panels = {
        {"Edit",
         "d",
         {{Kind::Button, ID_EDIT_PASTE, "Paste", "v", 0, 0},
          {Kind::Button, ID_EDIT_CUT, "Cut", "x", 1, -1},
          {Kind::Button, ID_EDIT_COPY, "Copy", "c", 2, -1}}},
        {"Search",
         "",
         {{Kind::Button, ID_EDIT_FIND, "Find", "", 4, -1}, {Kind::Button, ID_EDIT_REPLACE, "Replace", "", 5, -1}}},
        {"View",
         "",
         {{Kind::CheckBox, ID_VIEW_STATUS_BAR, "Status Bar", "", -1, -1},
          {Kind::CheckBox, ID_VIEW_OUTPUTWND, "Output Window", "", -1, -1}}},
        {"Window", "w", {{Kind::Button, ID_WINDOW_MANAGER, "Windows", "i", -1, 1}}},
        {"ZRV",
         "c",
         {{Kind::Button, ID_COMPILE, "Compile", "", 0, 2},
          {Kind::Button, ID_APP_ABOUT, "About", "", 12, -1},
          {Kind::Button, ID_ONLINE_HELP, "Help", "", 13, -1}}},
    };
    return panels;
}

TEST_F(RibbonLayout, HomeIsTheOnlyAndActiveCategoryWithItsFivePanels)
{
    ASSERT_TRUE(Start());
    CMFCRibbonBar& ribbon = Frame()->GetRibbon();
    ASSERT_EQ(ribbon.GetCategoryCount(), 1);
    CMFCRibbonCategory* home = ribbon.GetCategory(0);
    EXPECT_EQ(ribbon.GetActiveCategory(), home);
    EXPECT_EQ(home->GetName(), "&Home");
    EXPECT_EQ(home->GetKeys(), "h");
    EXPECT_EQ(home->GetSmallImages().GetCount(), 14);
    EXPECT_EQ(home->GetLargeImages().GetCount(), 3);
    EXPECT_EQ(home->GetLargeImages().GetImageSize(), wxSize(32, 32));

    const auto& expected = HomePanels();
    ASSERT_EQ(home->GetPanels().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const CMFCRibbonPanel& panel = *home->GetPanels()[i];
        SCOPED_TRACE(std::string("panel ") + expected[i].name);
        EXPECT_EQ(panel.GetName(), expected[i].name);
        EXPECT_EQ(panel.GetKeys(), expected[i].keys);
        // The panel image lists are never loaded: every panel icon is empty.
        EXPECT_FALSE(panel.GetIcon().IsOk());
        ExpectElements(panel.GetElements(), expected[i].elements);
    }

    // The ribbon's output window check box must be the very object the frame keeps.
    EXPECT_EQ(ribbon.FindByID(ID_VIEW_OUTPUTWND), Frame()->GetOutputCheckBox());
    const CMFCRibbonButton& windows = ButtonOf(ribbon, ID_WINDOW_MANAGER);
    EXPECT_EQ(windows.GetMenuResource(), static_cast<unsigned>(IDR_WINDOWS_MENU));
    EXPECT_TRUE(windows.IsDefaultCommand());  // the button runs 131, its arrow opens the menu
    // Undo, Redo, Select All and Repeat are keys of the main window only.
    for (unsigned absent : {ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_SELECT_ALL, ID_EDIT_REPEAT})
        EXPECT_EQ(ribbon.FindByID(absent), nullptr) << absent;
}

// Checks the toolkit's side of the ribbon. The page label is "Home" without the ampersand that the
// category name carries.
TEST_F(RibbonLayout, ToolkitRibbonShowsThePanelsAndButtonsInOrder)
{
    ASSERT_TRUE(Start());
    CMFCRibbonBar& ribbon = Frame()->GetRibbon();
    wxRibbonBar* bar = ribbon.GetRibbonControl();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetPageCount(), 1u);
    wxRibbonPage* page = bar->GetPage(0);
    EXPECT_EQ(page->GetLabel(), "Home");
    EXPECT_EQ(bar->GetActivePage(), 0);

    std::vector<wxRibbonPanel*> panels;
    for (wxWindow* child : page->GetChildren())
        if (auto* panel = dynamic_cast<wxRibbonPanel*>(child))
            panels.push_back(panel);
    const auto& expected = HomePanels();
    ASSERT_EQ(panels.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(std::string("panel ") + expected[i].name);
        EXPECT_EQ(panels[i]->GetLabel(), expected[i].name);
        EXPECT_TRUE(panels[i]->IsShownOnScreen());
        std::vector<unsigned> shown;
        // The check boxes stand together in one box of the panel.
        std::vector<wxWindow*> children;
        // A child that is not a button bar but has children of its own, such as the box of check
        // boxes, is replaced by those children. Only one level is unwrapped.
        for (wxWindow* child : panels[i]->GetChildren()) {
            if (!dynamic_cast<wxRibbonButtonBar*>(child) && !child->GetChildren().empty())
                children.insert(children.end(), child->GetChildren().begin(), child->GetChildren().end());
            else
                children.push_back(child);
        }
        // Button bars give their command ids in button order. A check box is matched to its
        // expected element through the ribbon's element window, and its label must match the
        // table.
        for (wxWindow* child : children) {
            if (auto* buttons = dynamic_cast<wxRibbonButtonBar*>(child))
                for (size_t b = 0; b < buttons->GetButtonCount(); ++b)
                    shown.push_back(static_cast<unsigned>(buttons->GetItemId(buttons->GetItem(b))));
            else if (dynamic_cast<CRibbonCheckBox*>(child))
                for (const auto& element : expected[i].elements)
                    if (ribbon.GetElementWindow(element.id) == child) {
                        shown.push_back(element.id);
                        EXPECT_EQ(child->GetLabel(), element.label);
                    }
        }
        std::vector<unsigned> wanted;
        for (const auto& element : expected[i].elements)
            wanted.push_back(element.id);
        // The order matters, so the panel's windows must show the elements in the table's order.
        EXPECT_EQ(shown, wanted);
    }
}

// The ribbon's windows look the theme's font and colours up once for all
// (again after the theme changed); they come out as a plain ribbon window of
// the toolkit finds them. GTK shades the background by the window's state
// (focused or not), which the ribbon never paints: it is compared right
// after a look-up.
TEST_F(RibbonLayout, RibbonWindowsTakeTheThemesFontAndColours)
{
    ASSERT_TRUE(Start());
    CMFCRibbonBar& ribbon = Frame()->GetRibbon();
    wxRibbonBar* bar = ribbon.GetRibbonControl();
    ASSERT_NE(bar, nullptr);
    wxRibbonPage* page = bar->GetPage(0);
    // A fresh panel that the ribbon never styled serves as the reference for the toolkit's own
    // font and colours. It is left out of the windows compared and destroyed at the end.
    auto* plain = new wxRibbonPanel(page, wxID_ANY, "plain");
    std::vector<wxWindow*> windows{bar, page};
    // Collects the bar, the page, each other panel and the button bars directly under those
    // panels. Check boxes nested in a box are not collected.
    for (wxWindow* child : page->GetChildren())
        if (child != plain) {
            windows.push_back(child);
            for (wxWindow* grandChild : child->GetChildren())
                if (dynamic_cast<wxRibbonButtonBar*>(grandChild))
                    windows.push_back(grandChild);
        }
    // Besides the bar and the page, at least three panel or button bar windows must have been
    // found.
    ASSERT_GT(windows.size(), 4u);
    // Colours are compared as CSS strings, so that a failure prints readable values.
    const auto css = [](const wxColour& colour) { return colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_string(); };
    for (const bool afterThemeChange : {false, true}) {
        SCOPED_TRACE(afterThemeChange ? "after a theme change" : "at start");
        if (afterThemeChange) {
            wxSysColourChangedEvent changed;
            // Sent synchronously to the ribbon's handler; it makes the ribbon look the theme up
            // again before this pass.
            ribbon.GetEventHandler()->ProcessEvent(changed);
        }
        for (wxWindow* window : windows) {
            SCOPED_TRACE((wxString(window->GetClassInfo()->GetClassName()) + " " + window->GetLabel()).utf8_string());
            EXPECT_EQ(window->GetFont(), plain->GetFont());
            EXPECT_EQ(css(window->GetForegroundColour()), css(plain->GetForegroundColour()));
            if (afterThemeChange) {
                EXPECT_EQ(css(window->GetBackgroundColour()), css(plain->GetBackgroundColour()));
            }
        }
    }
    // Removes the reference panel so that the page holds only its own panels again.
    plain->Destroy();
}

TEST_F(RibbonLayout, TabRowHoldsTheStyleButtonAndABlankAboutButton)
{
    ASSERT_TRUE(Start());
    CMFCRibbonBar& ribbon = Frame()->GetRibbon();
    const auto& elements = ribbon.GetTabElements();
    // Style carries no command and has a menu. About has no label and only the keytip "a".
    ExpectElements(elements,
                   {{Kind::Button, kNoCommand, "Style", "", -1, -1}, {Kind::Button, ID_APP_ABOUT, "", "a", -1, -1}});

    auto& style = dynamic_cast<const CMFCRibbonButton&>(*elements[0]);
    EXPECT_EQ(style.GetMenuResource(), static_cast<unsigned>(IDR_THEME_MENU));
    EXPECT_FALSE(style.IsDefaultCommand());  // any click opens the menu
    EXPECT_TRUE(style.IsMenuRightAligned());
    EXPECT_EQ(style.GetToolTipText(), "Modify Visual Style");
    EXPECT_EQ(style.GetDescription(), "Choose one of the Office 2007 themes");

    auto& about = dynamic_cast<const CMFCRibbonButton&>(*elements[1]);
    // About has neither a picture nor a menu, so on screen it is a blank button.
    EXPECT_FALSE(about.GetPicture().IsOk());
    EXPECT_FALSE(about.HasMenu());

    // Both show in the row of the category tabs, the Style button left of About.
    const auto& windows = ribbon.GetTabElementWindows();
    ASSERT_EQ(windows.size(), 2u);
    wxWindow* styleWindow = windows[0];
    wxWindow* aboutWindow = windows[1];
    const platform::ribbon::RibbonTip* tip = ribbon.GetToolTip().TipOf(styleWindow);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->title, "Modify Visual Style");
    EXPECT_EQ(tip->description, "Choose one of the Office 2007 themes");
    // Lets the tab row lay out before its windows' rectangles are compared.
    Settle(200);
    EXPECT_TRUE(styleWindow->IsShownOnScreen());
    EXPECT_TRUE(aboutWindow->IsShownOnScreen());
    EXPECT_LT(styleWindow->GetRect().GetRight(), aboutWindow->GetRect().GetLeft());
    // The page starts right below the tab row, so About's bottom must not pass the page's top.
    const int tabsBottom = ribbon.GetRibbonControl()->GetPage(0)->GetPosition().y;
    EXPECT_LE(aboutWindow->GetRect().GetBottom(), tabsBottom);
}

TEST_F(RibbonLayout, QuickAccessRowHoldsNewOpenSaveAndQuickPrint)
{
    ASSERT_TRUE(Start());
    CMFCRibbonBar& ribbon = Frame()->GetRibbon();
    // The order matches the keys "1" to "4" of the first keytip level.
    EXPECT_EQ(ribbon.GetQuickAccessCommands(),
              (std::vector<unsigned>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT_DIRECT}));
}

}  // namespace

}  // namespace editor::test
