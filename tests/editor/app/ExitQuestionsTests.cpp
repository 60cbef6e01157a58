// Leaving with modified scripts: every modified document is asked first, in
// order, and documents close only when no answer was Cancel. The real main
// loop runs; the real save questions are answered with keys, and the ways
// out are taken as a user takes them: Exit in the application menu, the
// window manager's close box, Close Window(s) in the windows dialog, and a
// desktop log-out (the session's query, then its end).
#include <wx/docview.h>
#include <wx/listbox.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "Editor/documents/EditorDoc.h"
#include "Editor/resources/resource.h"
#include "Editor/views/EditorView.h"
#include "platform/framework/ribbon/ApplicationMenu.h"
#include "platform/framework/ribbon/RibbonCommandButton.h"
#include "platform/framework/windows/WindowsManagerDialog.h"
#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/MainLoop.h"
#include "tests/editor/support/MessageBoxAnswers.h"
#include "tests/editor/support/RealInput.h"
#include "tests/editor/support/SimulatedInput.h"

namespace editor::test {

namespace {

enum class WayOut { Exit, CloseBox, WindowsDialog, LogOut };

const char* NameOf(WayOut way)
{
    switch (way) {
    case WayOut::Exit:
        return "Exit";
    case WayOut::CloseBox:
        return "CloseBox";
    case WayOut::WindowsDialog:
        return "WindowsDialog";
    case WayOut::LogOut:
        return "LogOut";
    }
    return "";
}

const char* NameOfAnswer(int answer)
{
    return answer == IDYES ? "Yes" : answer == IDNO ? "No" : "Cancel";
}

constexpr char kEdit[] = "edited ";

// Dispatches until `done` holds, at most 10 s.
bool DispatchUntil(const std::function<bool()>& done)
{
    for (wxStopWatch watch; watch.Time() < 10000;) {
        if (done())
            return true;
        PumpEvents(1);
        wxMilliSleep(5);
    }
    return done();
}

}  // namespace

// one.cpp and two.cpp are edited; kept.cpp, opened before them, is not.
class ExitQuestions : public StartedEditor {
protected:
    void OpenThree()
    {
        m_paths = {WriteFile("kept.cpp", "kept\n"), WriteFile("one.cpp", "one\n"), WriteFile("two.cpp", "two\n")};
        ASSERT_TRUE(Start(m_paths));
        ASSERT_EQ(Documents().size(), 3u);
        for (size_t edited : {1u, 2u}) {
            CScintillaDoc* document = Document(m_paths[edited]);
            ASSERT_NE(document, nullptr);
            document->FindEditorView()->GetCtrl().GetStyledTextCtrl()->InsertText(0, kEdit);
        }
        Frame()->Raise();
        Settle(100);
    }

    static wxDocVector Documents() { return wxDocManager::GetDocumentManager()->GetDocumentsVector(); }

    static CScintillaDoc* Document(const std::string& path)
    {
        for (wxDocument* document : Documents())
            if (document->GetFilename().utf8_string() == path)
                return dynamic_cast<CScintillaDoc*>(CDocument::FromWx(document));
        return nullptr;
    }

    static std::string TextOf(CScintillaDoc* document)
    {
        return document->FindEditorView()->GetCtrl().GetStyledTextCtrl()->GetText().utf8_string();
    }

    // Takes the way out and waits until the questions are answered.
    void Leave(WayOut way, MessageBoxAnswers& answers)
    {
        switch (way) {
        case WayOut::Exit: {
            ClickOn(Frame()->GetRibbon().GetApplicationButtonWindow());
            CRibbonApplicationMenu* menu = Frame()->GetRibbon().GetApplicationMenu();
            ASSERT_NE(menu, nullptr);
            ASSERT_EQ(menu->GetBottomRows().size(), 1u);
            ClickOn(menu->GetBottomRows()[0].window);
            break;
        }
        case WayOut::CloseBox:
            SendCloseBoxRequest(Frame());
            break;
        case WayOut::WindowsDialog:
            CloseAllInWindowsDialog(answers);
            break;
        case WayOut::LogOut: {
            wxCloseEvent query(wxEVT_QUERY_END_SESSION);
            query.SetEventObject(&theApp);
            query.SetCanVeto(true);
            theApp.SafelyProcessEvent(query);
            m_sessionVetoed = query.GetVeto();
            if (!m_sessionVetoed) {
                wxCloseEvent end(wxEVT_END_SESSION);
                end.SetEventObject(&theApp);
                end.SetCanVeto(false);
                theApp.SafelyProcessEvent(end);
            }
            break;
        }
        }
        EXPECT_TRUE(DispatchUntil([&] { return answers.Done(); })) << "questions left unanswered";
        Settle(100);
    }

    // Opens the windows dialog with a click on the Windows button, chooses
    // every window, clicks Close Window(s) and, once the questions are
    // answered, ends the dialog.
    void CloseAllInWindowsDialog(MessageBoxAnswers& answers)
    {
        wxWindow* button = Frame()->GetRibbon().GetElementWindow(ID_WINDOW_MANAGER);
        ASSERT_NE(button, nullptr);
        enum { Waiting, Closing, Leaving, Over } step = Waiting;
        int ticks = 0;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            CMFCWindowsManagerDialog* dialog = nullptr;
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* shown = dynamic_cast<CMFCWindowsManagerDialog*>(window); shown && shown->IsShown())
                    dialog = shown;
            if (step == Over)
                return;
            if (!dialog && step == Leaving) {
                step = Over;
                return;
            }
            if (++ticks > 300 || (!dialog && step != Waiting)) {
                ADD_FAILURE() << "the windows dialog did not go through its steps (step " << step << ")";
                if (dialog)
                    dialog->EndModal(wxID_CANCEL);
                step = Over;
                return;
            }
            if (!dialog || ticks < 4)
                return;
            if (step == Waiting) {
                wxListBox* list = dialog->GetList();
                EXPECT_EQ(list->GetCount(), 3u);
                // Every window chosen (the list's own selection: the dialog has no Select All).
                dialog->SelectWindows({0, 1, 2});
                wxArrayInt selected;
                EXPECT_EQ(list->GetSelections(selected), 3);
                // The questions of the click are modal: it is not waited for here.
                ClickWithoutWaiting(dialog->FindWindow(CMFCWindowsManagerDialog::ID_CLOSE_WINDOWS));
                step = Closing;
                ticks = 0;
            } else if (step == Closing && answers.Done()) {
                // What is left to see is in the documents: the dialog is simply ended.
                dialog->EndModal(wxID_OK);
                step = Leaving;
            }
        });
        timer.Start(50);
        ClickAt(button, wxPoint(button->GetClientSize().x / 2, 12));
        EXPECT_TRUE(DispatchUntil([&] { return step == Over; }));
        timer.Stop();
    }

    // A click on the middle of a button of the modal dialog, which the
    // dialog's loop dispatches after the calling timer handler has returned.
    static void ClickWithoutWaiting(wxWindow* button)
    {
        ASSERT_NE(button, nullptr);
        wxUIActionSimulator user;
        user.MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
        wxMilliSleep(50);  // the button sees the pointer come in before the click
        user.MouseClick();
    }

    std::vector<std::string> m_paths;
    bool m_sessionVetoed = false;
};

struct ExitCase {
    WayOut way;
    std::vector<int> answers;
};

void PrintTo(const ExitCase& test, std::ostream* out)
{
    *out << NameOf(test.way);
    for (int answer : test.answers)
        *out << " " << NameOfAnswer(answer);
}

class ExitQuestionsOrders : public ExitQuestions, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitQuestionsOrders, EveryModifiedScriptIsAskedFirstAndACancelKeepsThemAll)
{
    const ExitCase& test = GetParam();
    OpenThree();
    if (HasFatalFailure())
        return;
    const bool cancelled = test.answers.back() == IDCANCEL;
    const bool oneSaved = test.answers[0] == IDYES;
    const bool twoSaved = test.answers.size() > 1 && test.answers[1] == IDYES;

    std::vector<std::string> asked;
    RunInMainLoop([&] {
        MessageBoxAnswers answers(test.answers);
        Leave(test.way, answers);
        asked = answers.Asked();
    });

    std::vector<std::string> expectedQuestions = {"Save changes to one.cpp?"};
    if (test.answers[0] != IDCANCEL)
        expectedQuestions.push_back("Save changes to two.cpp?");
    EXPECT_EQ(asked, expectedQuestions);
    EXPECT_EQ(ReadFile(m_paths[0]), "kept\n");
    EXPECT_EQ(ReadFile(m_paths[1]), oneSaved ? "edited one\n" : "one\n");
    EXPECT_EQ(ReadFile(m_paths[2]), twoSaved ? "edited two\n" : "two\n");
    if (cancelled) {
        // Nothing closed: each script with its text, the unsaved ones still modified.
        ASSERT_NE(Frame(), nullptr);
        ASSERT_EQ(Documents().size(), 3u);
        EXPECT_EQ(Frame()->GetChildFrames().size(), 3u);
        EXPECT_EQ(TextOf(Document(m_paths[0])), "kept\n");
        EXPECT_EQ(TextOf(Document(m_paths[1])), "edited one\n");
        EXPECT_EQ(TextOf(Document(m_paths[2])), "edited two\n");
        EXPECT_FALSE(Document(m_paths[0])->IsModified());
        EXPECT_EQ(Document(m_paths[1])->IsModified() != FALSE, !oneSaved);
        EXPECT_TRUE(Document(m_paths[2])->IsModified());
        if (test.way == WayOut::LogOut) {
            EXPECT_TRUE(m_sessionVetoed);
        }
    } else {
        EXPECT_TRUE(Documents().empty());
        // The windows dialog closes the scripts, not the program.
        EXPECT_EQ(Frame() != nullptr, test.way == WayOut::WindowsDialog);
    }
}

std::vector<ExitCase> AllCases()
{
    const std::vector<std::vector<int>> orders = {
        {IDYES, IDYES}, {IDYES, IDNO}, {IDYES, IDCANCEL}, {IDNO, IDYES}, {IDNO, IDNO}, {IDNO, IDCANCEL}, {IDCANCEL},
    };
    std::vector<ExitCase> cases;
    for (const auto& answers : orders)
        cases.push_back({WayOut::Exit, answers});
    // The other ways out ask the same way; a Cancel after a No, and a save then a No.
    for (WayOut way : {WayOut::CloseBox, WayOut::WindowsDialog, WayOut::LogOut})
        for (const auto& answers : {std::vector<int>{IDNO, IDCANCEL}, std::vector<int>{IDYES, IDNO}})
            cases.push_back({way, answers});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<ExitCase>& info)
{
    std::string name = NameOf(info.param.way);
    for (int answer : info.param.answers)
        name += std::string("_") + NameOfAnswer(answer);
    return name;
}

INSTANTIATE_TEST_SUITE_P(WaysOut, ExitQuestionsOrders, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace editor::test
