// The keyboard comes back to the script: after the application menu, a
// keytip sequence, a ribbon menu, the windows dialog, a message box or a
// click on a document tab, what is typed next lands in the active script, as
// the class library gives the focus back to the view. Arrow keys move
// through the application menu and Enter runs the highlighted command.
#include <wx/aui/auibook.h>
#include <wx/menu.h>

#include "Editor/resources/resource.h"
#include "platform/framework/ribbon/ApplicationMenu.h"
#include "platform/framework/ribbon/RibbonCommandButton.h"
#include "tests/editor/ribbon/TypingEditor.h"
#include "tests/editor/ribbon/WindowsDialogProbe.h"
#include "tests/editor/support/MainLoop.h"

namespace editor::test {

namespace {

class FocusReturn : public TypingEditor {
protected:
    // The tab row of the document tabs.
    static wxAuiTabCtrl* DocumentTabRow()
    {
        // Returns the first shown wxAuiTabCtrl among the document tabs' children, or null if none
        // is shown.
        for (wxWindow* child : Frame()->GetDocumentTabs()->GetChildren())
            if (auto* row = dynamic_cast<wxAuiTabCtrl*>(child); row && row->IsShown())
                return row;
        return nullptr;
    }

    // Returns the window of the open application menu's main row with this id; null when no menu
    // is open or when no main row has the id.
    static CRibbonCommandButton* MenuRow(unsigned id)
    {
        CRibbonApplicationMenu* menu = Ribbon().GetApplicationMenu();
        if (!menu)
            return nullptr;
        for (const auto& row : menu->GetMainRows())
            if (row.id == id)
                return row.window;
        return nullptr;
    }

    // The script is empty and focus is wherever `sequence` leaves it; then
    // "abc" is typed.
    std::string TypedAfter(const std::function<void()>& sequence)
    {
        // Clearing the script first means the returned text is only what the typing added, so any
        // result but "abc" shows the keys went somewhere else.
        Script()->ClearAll();
        sequence();
        Pump();
        // A menu or keytips left open would take the typed keys, so both must be gone before
        // typing.
        EXPECT_FALSE(Ribbon().AreKeytipsShown());
        EXPECT_EQ(Ribbon().GetApplicationMenu(), nullptr);
        Keys("abc");
        return Script()->GetText().utf8_string();
    }
};

TEST_F(FocusReturn, TypingReachesTheScriptAfterEveryMenuDialogAndKeytipSequence)
{
    const std::string script = WriteFile("Scene.cpp", "");
    // About and Help would open the desktop's browser: their keys must not run them.
    WriteSettings("[Settings]\nWebHost=http://help.example.invalid/quillaby\n");
    StartForTyping({script});
    struct Case {
        const char* what;
        std::function<void()> sequence;
    };
    const Case cases[] = {
        {"the application menu opened with the mouse, closed with Escape",
         [] {
             // (20, 20) is a point inside the application button.
             ClickAt(Ribbon().GetApplicationButtonWindow(), wxPoint(20, 20));
             ASSERT_NE(Ribbon().GetApplicationMenu(), nullptr);
             Key(WXK_ESCAPE);
         }},
        {"Save chosen from the application menu with the mouse",
         [] {
             ClickAt(Ribbon().GetApplicationButtonWindow(), wxPoint(20, 20));
             // MenuRow only finds the row if the click above has opened the menu.
             CRibbonCommandButton* save = MenuRow(ID_FILE_SAVE);
             ASSERT_NE(save, nullptr);
             ClickAt(save, wxPoint(30, 10));
             RestPointer();
         }},
        {"Alt, F, Escape, Escape",
         [] {
             // TypedAfter checks that this sequence leaves neither keytips nor a menu behind.
             Alt();
             Keys("f");
             Key(WXK_ESCAPE);
             Key(WXK_ESCAPE);
         }},
        {"Alt, H, I (the windows dialog), Escape",
         [] {
             bool shown = false;
             Alt();
             Keys("h");
             // The first function sends the key that opens the windows dialog; the second looks
             // through the top-level windows for a shown windows dialog, closes it with Escape and
             // returns true once it has.
             WhileModal([] { Keys("i"); },
                        [&] {
                            for (wxWindow* window : wxTopLevelWindows)
                                if (dynamic_cast<CMFCWindowsManagerDialog*>(window) && window->IsShown()) {
                                    shown = true;
                                    wxUIActionSimulator().Char(WXK_ESCAPE);
                                    return true;
                                }
                            return false;
                        });
             // If the dialog never appeared, the typing check alone would pass, so this is checked
             // separately.
             EXPECT_TRUE(shown);
         }},
        {"the Style menu opened with the mouse, closed with Escape",
         [] {
             bool opened = false;
             auto onOpen = [&](wxMenuEvent& event) {
                 // Skip passes the open event on, so the frame's own handlers still get it.
                 event.Skip();
                 opened = true;
             };
             Frame()->Bind(wxEVT_MENU_OPEN, onOpen);
             wxWindow* style = Ribbon().GetTabElementWindows().front();
             WhileModal([&] { ClickAt(style, wxPoint(10, style->GetSize().y / 2)); },
                        [&] {
                            if (opened)
                                wxUIActionSimulator().Char(WXK_ESCAPE);
                            return opened;
                        });
             // onOpen holds `opened` by reference, and `opened` goes away when this lambda ends,
             // so the handler must be unbound here.
             Frame()->Unbind(wxEVT_MENU_OPEN, onOpen);
             RestPointer();
         }},
        {"a click on the document's tab",
         [] {
             wxAuiTabCtrl* row = DocumentTabRow();
             ASSERT_NE(row, nullptr);
             // 20 pixels in, at half the row's height: on the script's tab.
             ClickAt(row, wxPoint(20, row->GetSize().y / 2));
             RestPointer();
         }},
    };
    RunInMainLoop([&] {
        // All cases run one after another on the same script, so each case starts with focus
        // wherever the case before left it.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(TypedAfter(c.sequence), "abc");
        }
    });
    EXPECT_EQ(ReadFile(m_folder + "/opened.txt"), "");  // no key ran About or Help
}

TEST_F(FocusReturn, ArrowKeysMoveThroughTheApplicationMenuAndEnterRunsTheHighlightedCommand)
{
    StartForTyping();
    struct Case {
        const char* what;
        std::function<void()> open;
        std::vector<int> arrows;
        unsigned highlighted;
    };
    // The main rows run New, Open, Save: three Downs from no highlight end on Save; Up from no
    // highlight goes to the bottom row, Exit; Down, Down, Up ends on New.
    const Case cases[] = {
        {"Alt, F, Down three times", [] { Alt(), Keys("f"); }, {WXK_DOWN, WXK_DOWN, WXK_DOWN}, ID_FILE_SAVE},
        {"the mouse, then Up (from the bottom)",
         [] { ClickAt(Ribbon().GetApplicationButtonWindow(), wxPoint(20, 20)); },
         {WXK_UP},
         ID_APP_EXIT},
        {"the mouse, Down twice, Up",
         [] { ClickAt(Ribbon().GetApplicationButtonWindow(), wxPoint(20, 20)); },
         {WXK_DOWN, WXK_DOWN, WXK_UP},
         ID_FILE_NEW},
    };
    RunInMainLoop([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // Watches only the expected command, so m_sent must show that command run exactly
            // once.
            CommandRecorder recorder({static_cast<int>(c.highlighted)});
            Script()->ClearAll();
            c.open();
            ASSERT_NE(Ribbon().GetApplicationMenu(), nullptr);
            for (int arrow : c.arrows)
                Key(arrow);
            ASSERT_NE(Ribbon().GetApplicationMenu(), nullptr);
            EXPECT_EQ(Ribbon().GetApplicationMenu()->GetHighlightedCommand(), c.highlighted);
            EXPECT_TRUE(ShownKeys().empty());  // the highlight took over from the letters
            Key(WXK_RETURN);
            EXPECT_EQ(recorder.m_sent, std::vector<int>{static_cast<int>(c.highlighted)});
            EXPECT_EQ(Ribbon().GetApplicationMenu(), nullptr);
            // After Enter, the keys must land in the script again.
            Keys("abc");
            EXPECT_EQ(Script()->GetText().utf8_string(), "abc");
        }
    });
}

}  // namespace

}  // namespace editor::test
