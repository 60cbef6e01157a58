// A second window on a script (Windows > New Window): both windows show and
// edit the one text, either saves it, the modified state is the script's,
// closing a window while another shows the script asks nothing, and the
// script reaches its text through the window that is left. The windows are
// named "first.cpp:1" and "first.cpp:2" while there are two. Driven in the
// real main loop with clicks and keys; the save question is the real box.
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "Editor/documents/EditorDoc.h"
#include "Editor/resources/resource.h"
#include "Editor/views/EditorView.h"
#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/MainLoop.h"
#include "tests/editor/support/MessageBoxAnswers.h"
#include "tests/editor/support/RealInput.h"
#include "tests/editor/support/SimulatedInput.h"

namespace editor::test {

namespace {

struct WindowCase {
    int savedFrom;    // the window whose Ctrl+S saves: 0 or 1
    int closedFirst;  // the window closed first: 0 or 1
};

void PrintTo(const WindowCase& test, std::ostream* out)
{
    *out << "saved from window " << test.savedFrom + 1 << ", window " << test.closedFirst + 1 << " closed first";
}

class NewWindow : public StartedEditor, public ::testing::WithParamInterface<WindowCase> {
protected:
    static wxDocVector Documents() { return wxDocManager::GetDocumentManager()->GetDocumentsVector(); }

    static CScintillaDoc* TheDocument()
    {
        wxDocVector documents = Documents();
        return documents.size() == 1 ? dynamic_cast<CScintillaDoc*>(CDocument::FromWx(documents[0])) : nullptr;
    }

    static std::vector<wxAuiMDIChildFrame*> Windows() { return Frame()->GetChildFrames(); }

    static std::vector<std::string> Titles()
    {
        std::vector<std::string> titles;
        for (wxAuiMDIChildFrame* window : Windows())
            titles.push_back(window->GetTitle().utf8_string());
        return titles;
    }

    static std::vector<std::string> TabTexts()
    {
        std::vector<std::string> texts;
        wxAuiNotebook* tabs = Frame()->GetDocumentTabs();
        for (size_t i = 0; i < tabs->GetPageCount(); ++i)
            texts.push_back(tabs->GetPageText(i).utf8_string());
        return texts;
    }

    static wxStyledTextCtrl* EditorOf(wxAuiMDIChildFrame* window) { return ScriptIn(window); }

    static std::string TextIn(wxAuiMDIChildFrame* window) { return EditorOf(window)->GetText().utf8_string(); }

    // Chooses New Window from the menu of the Windows button's arrow: a
    // click on the arrow, then Down and Enter.
    static void ChooseNewWindow()
    {
        wxWindow* button = Frame()->GetRibbon().GetElementWindow(ID_WINDOW_MANAGER);
        ASSERT_NE(button, nullptr);
        bool opened = false;
        auto onOpen = [&](wxMenuEvent& event) {
            event.Skip();
            opened = true;
        };
        Frame()->Bind(wxEVT_MENU_OPEN, onOpen);
        wxTimer timer;
        int ticks = 0;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (++ticks > 200) {
                timer.Stop();
                ADD_FAILURE() << "the menu of the Windows button did not open";
                wxUIActionSimulator().Char(WXK_ESCAPE);
            } else if (opened && ticks > 2) {
                timer.Stop();
                wxUIActionSimulator keys;
                keys.Char(WXK_DOWN);
                keys.Char(WXK_RETURN);
            }
        });
        timer.Start(50);
        // The arrow is the lowest part of the large button.
        ClickAt(button, wxPoint(button->GetClientSize().x / 2, button->GetClientSize().y - 10));
        for (wxStopWatch watch; Windows().size() < 2 && watch.Time() < 5000;) {
            PumpEvents(1);
            wxMilliSleep(5);
        }
        timer.Stop();
        Frame()->Unbind(wxEVT_MENU_OPEN, onOpen);
        PumpEvents();
    }

    // Makes `window` the active tab and types into its script with the
    // keyboard, after a click at the start of its first line.
    static void TypeInto(wxAuiMDIChildFrame* window, const char* text)
    {
        window->Activate();
        PumpEvents();
        wxStyledTextCtrl* editor = EditorOf(window);
        ClickAt(editor, editor->PointFromPosition(0) + wxPoint(1, 4));
        ASSERT_EQ(wxWindow::FindFocus(), editor);
        editor->GotoPos(0);
        TypeText(text);
    }

    static void SaveWithKeys()
    {
        InputCounter pressed(wxEVT_KEY_UP);
        wxUIActionSimulator().Char('s', wxMOD_CONTROL);
        pressed.WaitFor(1);
        Settle(100);
    }
};

TEST_P(NewWindow, BothWindowsShowEditAndSaveTheOneText)
{
    const WindowCase test = GetParam();
    const std::string script = WriteFile("first.cpp", "first\n");
    ASSERT_TRUE(Start({script}));
    Frame()->Raise();
    Settle(100);

    RunInMainLoop([&] {
        MessageBoxAnswers noQuestions({});
        ChooseNewWindow();
        ASSERT_EQ(Windows().size(), 2u);
        ASSERT_EQ(Documents().size(), 1u);
        EXPECT_EQ(Titles(), (std::vector<std::string>{"first.cpp:1", "first.cpp:2"}));
        EXPECT_EQ(TabTexts(), Titles());
        EXPECT_EQ(Frame()->GetTitle().utf8_string(), "Quillaby - first.cpp");
        EXPECT_EQ(Frame()->GetActiveChild(), Windows()[1]);
        // The new window shows the script's text, not an empty one.
        EXPECT_EQ(TextIn(Windows()[1]), "first\n");

        // Typing in either window shows in both; the script is modified.
        TypeInto(Windows()[1], "b");
        TypeInto(Windows()[0], "a");
        for (wxAuiMDIChildFrame* window : Windows())
            EXPECT_EQ(TextIn(window), "abfirst\n");
        EXPECT_TRUE(TheDocument()->IsModified());

        // Either window saves the one text.
        Windows()[test.savedFrom]->Activate();
        ClickOn(EditorOf(Windows()[test.savedFrom]));
        SaveWithKeys();
        EXPECT_EQ(ReadFile(script), "abfirst\n");
        EXPECT_FALSE(TheDocument()->IsModified());

        // Closing a window while the other shows the script asks nothing.
        TypeInto(Windows()[test.closedFirst], "c");
        wxAuiMDIChildFrame* closed = Windows()[test.closedFirst];
        ASSERT_TRUE(closed->Close());
        Settle(100);
        EXPECT_TRUE(noQuestions.Asked().empty());
        ASSERT_EQ(Windows().size(), 1u);
        ASSERT_NE(TheDocument(), nullptr);
        EXPECT_EQ(Titles(), (std::vector<std::string>{"first.cpp"}));
        EXPECT_EQ(TabTexts(), Titles());
        EXPECT_EQ(TextIn(Windows()[0]), "cabfirst\n");
        EXPECT_TRUE(TheDocument()->IsModified());
        TypeInto(Windows()[0], "d");
    });
    if (HasFatalFailure())
        return;

    // The last window asks; Yes saves what the script shows, through the window left.
    RunInMainLoop([&] {
        MessageBoxAnswers yes({IDYES});
        ASSERT_TRUE(Windows()[0]->Close());
        for (wxStopWatch watch; !yes.Done() && watch.Time() < 10000;) {
            PumpEvents(1);
            wxMilliSleep(5);
        }
        Settle(100);
        EXPECT_EQ(yes.Asked(), std::vector<std::string>{"Save changes to first.cpp?"});
    });
    EXPECT_EQ(ReadFile(script), "dcabfirst\n");
    EXPECT_TRUE(Documents().empty());
}

INSTANTIATE_TEST_SUITE_P(SavedAndClosed, NewWindow,
                         ::testing::Values(WindowCase{0, 0}, WindowCase{1, 1}, WindowCase{0, 1}, WindowCase{1, 0}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return "SavedFromWindow" + std::to_string(info.param.savedFrom + 1) + "_Window" +
                                    std::to_string(info.param.closedFirst + 1) + "ClosedFirst";
                         });

}  // namespace

}  // namespace editor::test
