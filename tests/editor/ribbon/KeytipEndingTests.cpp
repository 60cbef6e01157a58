// Keytips under real input (keys and clicks through the X server): they end
// on a click, a focus change, the window's deactivation or a key that is no
// keytip, and that key reaches nothing else; the application menu's items
// and the Print sub-menu answer their letters; collapsed panels of a narrow
// window open from their keytips.
#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "tests/editor/ribbon/TypingEditor.h"
#include "Editor/resources/resource.h"
#include "platform/framework/ribbon/ApplicationMenu.h"

namespace editor::test {

namespace {

using KeytipInput = TypingEditor;

TEST_F(KeytipInput, AClickIntoTheScriptEndsThemAndTypingGoesToTheScript)
{
    // Gives About a help host, so that About would have a page to open if "a" reached it; the last
    // check expects nothing opened.
    WriteSettings("[Settings]\nWebHost=http://help.example.invalid/quillaby\n");
    StartForTyping();
    Alt();
    ASSERT_TRUE(Ribbon().AreKeytipsShown());
    // The click goes through the X server at a point inside the script's client area, so it also
    // moves focus into the script.
    ClickAt(Script(), wxPoint(80, 30));
    EXPECT_FALSE(Ribbon().AreKeytipsShown());
    Keys("abc");
    EXPECT_EQ(Script()->GetText().utf8_string(), "abc");
    // Waits before reading the file, so a command that "a" might have queued has had time to run.
    Settle(200);
    EXPECT_EQ(ReadFile(m_folder + "/opened.txt"), "");  // "a" did not run About
}

TEST_F(KeytipInput, EachWayOfEndingThemLeavesTheNextKeysToTheScript)
{
    // One way of ending the keytips. end() ends them, typedAfter is then typed, and scriptText is
    // what the script must hold afterwards. For the "z" case the script holds "bc", not "zbc",
    // because the non-keytip key is swallowed.
    struct Case {
        const char* what;
        std::function<void()> end;
        std::string typedAfter;
        std::string scriptText;
    };
    const Case cases[] = {
        // The key that is no keytip goes nowhere; the following ones are typed.
        {"a key that is no keytip", [] { Keys("z"); }, "bc", "bc"},
        {"a focus change",
         [] {
             // Waits until the output pane's tab control has really taken focus. This lets the
             // ribbon see the focus leave before focus is sent back.
             InputCounter focused(wxEVT_SET_FOCUS);
             Frame()->GetOutputPane().GetTabCtrl().SetFocus();
             focused.WaitFor(1);
             // Focus goes back to the script so that the keys typed after this case land there.
             InputCounter back(wxEVT_SET_FOCUS);
             Script()->SetFocus();
             back.WaitFor(1);
         },
         "bc", "bc"},
        {"the window's deactivation",
         [] {
             // The deactivation is not made through the X server. An activate event with active
             // set to false goes straight to the frame's handlers.
             wxActivateEvent off(wxEVT_ACTIVATE, false);
             off.SetEventObject(Frame());
             Frame()->ProcessWindowEvent(off);
         },
         "bc", "bc"},
    };
    StartForTyping();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty script, so the text left by the previous case cannot
        // satisfy the check.
        Script()->ClearAll();
        Alt();
        ASSERT_TRUE(Ribbon().AreKeytipsShown());
        c.end();
        EXPECT_FALSE(Ribbon().AreKeytipsShown());
        Keys(c.typedAfter);
        EXPECT_EQ(Script()->GetText().utf8_string(), c.scriptText);
    }
    // Marks the emptied script as unmodified with a Scintilla save point, so the test leaves no
    // unsaved change behind.
    Script()->ClearAll();
    Script()->SetSavePoint();
}

TEST_F(KeytipInput, ApplicationMenuItemsAndThePrintSubMenuAnswerTheirKeys)
{
    // The file is written and added to the recent list so that the menu shows a recent document
    // with the key "1".
    const std::string recent = WriteFile("Recent.cpp", "// recent\n");
    struct Case {
        std::string keys;  // after Alt
        int command;       // the command they send
    };
    const Case cases[] = {
        {"fn", ID_FILE_NEW},          {"fo", ID_FILE_OPEN},          {"fs", ID_FILE_SAVE},
        {"fa", ID_FILE_SAVE_AS},      {"fp", ID_FILE_PRINT},         {"fc", ID_FILE_CLOSE},
        {"fx", ID_APP_EXIT},          {"fwq", ID_FILE_PRINT_DIRECT}, {"fwv", ID_FILE_PRINT_PREVIEW},
        {"fwu", ID_FILE_PRINT_SETUP},
    };
    StartForTyping();
    theApp.AddToRecentFileList(recent);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Records only this case's command; m_sent must then hold it exactly once.
        CommandRecorder recorder({c.command});
        Alt();
        // The first key ("f" in every case) opens the application menu, and the keytips stay shown
        // on its items.
        Keys(c.keys.substr(0, 1));
        ASSERT_NE(Ribbon().GetApplicationMenu(), nullptr);
        EXPECT_TRUE(Ribbon().AreKeytipsShown());
        // A three-key case goes through the Print sub-menu. For "fwq", "f" opens the menu, "w"
        // opens Print, and "q" runs Quick Print.
        if (c.keys.size() == 3) {
            Keys("w");
            EXPECT_EQ(Ribbon().GetApplicationMenu()->GetShownSubMenu(), static_cast<unsigned>(ID_FILE_PRINT));
            EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"q", "v", "u"}));
        }
        // The last key runs the item: "n" for "fn", "q" for "fwq".
        Keys(c.keys.substr(c.keys.size() - 1));
        EXPECT_EQ(recorder.m_sent, std::vector<int>{c.command});
        // Running a command closes the menu and ends the keytips, so the next case starts again
        // from Alt.
        EXPECT_EQ(Ribbon().GetApplicationMenu(), nullptr);
        EXPECT_FALSE(Ribbon().AreKeytipsShown());
    }
    // The first level of the menu, and a recent document by its number.
    Alt();
    Keys("f");
    // The single "1" comes from the one recent file added above; it sits between Close and Exit.
    EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"n", "o", "s", "a", "p", "w", "c", "1", "x"}));
    // The digit opens the recent file. The test checks for it by its readable name among the open
    // documents, not by its position in that list.
    Keys("1");
    std::vector<std::string> titles;
    for (wxDocument* document : wxDocManager::GetDocumentManager()->GetDocumentsVector())
        titles.push_back(document->GetUserReadableName().utf8_string());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Recent.cpp"), titles.end()) << ::testing::PrintToString(titles);
}

TEST_F(KeytipInput, AMenuOpenedWithTheMouseAnswersLettersToo)
{
    StartForTyping();
    // The menu is opened by a click on the application button, not by Alt then "f". Its letters
    // work all the same: "w" opens Print and "q" runs Quick Print.
    ClickAt(Ribbon().GetApplicationButtonWindow(), wxPoint(20, 20));
    ASSERT_NE(Ribbon().GetApplicationMenu(), nullptr);
    CommandRecorder recorder({ID_FILE_PRINT_DIRECT});
    Keys("wq");
    EXPECT_EQ(recorder.m_sent, std::vector<int>{ID_FILE_PRINT_DIRECT});
}

TEST_F(KeytipInput, CollapsedPanelsOfANarrowWindowOpenFromTheirKeytips)
{
    StartForTyping();
    const CMFCRibbonCategory* home = Ribbon().GetCategory(0);
    ASSERT_NE(home, nullptr);
    // A window 300 wide is too narrow for the Home panels, so the ribbon collapses them.
    Frame()->SetSize(wxSize(300, 600));
    // The desktop sizes the window in its own time; the ribbon lays out then.
    wxRibbonPanel* edit = Ribbon().GetPanelWindow(home->GetPanels().front().get());
    // Polls for up to 10 seconds, pumping events, until the first panel (Edit) is collapsed; the
    // resize arrives later through the desktop.
    for (wxStopWatch watch; !edit->IsMinimised() && watch.Time() < 10000;) {
        Pump(1);
        wxMilliSleep(5);
    }
    // Only panels that have a keytip must be collapsed; the others are not checked.
    for (const auto& panel : home->GetPanels())
        if (!panel->GetKeys().empty()) {
            EXPECT_TRUE(Ribbon().GetPanelWindow(panel.get())->IsMinimised()) << panel->GetDisplayName();
        }

    struct Case {
        std::string panelKey;
        std::vector<std::string> elementKeys;
        std::string elementKey;
        int command;
    };
    // The panel key opens the collapsed panel and shows its elements' keys; the element key then
    // runs its command.
    const Case cases[] = {
        {"d", {"v", "x", "c"}, "c", ID_EDIT_COPY},
        {"w", {"i"}, "i", ID_WINDOW_MANAGER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panelKey);
        CommandRecorder recorder({c.command});
        Alt();
        Keys("h");
        const std::vector<std::string> home = ShownKeys();
        EXPECT_NE(std::find(home.begin(), home.end(), c.panelKey), home.end());
        Keys(c.panelKey);
        EXPECT_EQ(ShownKeys(), c.elementKeys);
        Keys(c.elementKey);
        EXPECT_EQ(recorder.m_sent, std::vector<int>{c.command});
        // Running the command also ends the keytips.
        EXPECT_FALSE(Ribbon().AreKeytipsShown());
    }
}

}  // namespace

}  // namespace editor::test
