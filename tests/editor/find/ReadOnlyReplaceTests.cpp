// Replace and Replace All from the dialog on a read-only script, inside the
// program's main loop: the component refuses every change, so both end at
// once, change nothing and beep.
#include <sys/stat.h>

#include <wx/stc/stc.h>
#include <wx/textctrl.h>

#include "tests/editor/find/FindFixture.h"
#include "Editor/documents/EditorDoc.h"
#include "tests/editor/support/MainLoop.h"
#include "platform/framework/findreplace/FindReplaceDialogIds.h"
#include "Editor/findreplace/ScintillaFindReplaceDlg.h"
#include "Editor/views/EditorView.h"
#include "Editor/views/FindReplaceState.h"

namespace editor::test {

namespace {

void Press(int id)
{
    wxWindow* button = editor::views::FindReplaceState.dialog->FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

}  // namespace

TEST_F(FindFixture, ReplaceOnAReadOnlyScriptEndsAtOnceAndChangesNothing)
{
    const std::string text = "a b a b a";
    const std::string path = WriteFile("read-only.cpp", text);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    CEditorDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    ASSERT_NE(CtrlOf(document).Call(SCI_GETREADONLY), 0);
    Select(document, 0, 1);  // the selection is a match, as Replace wants
    ViewOf(document)->ShowFindReplaceDialog(FALSE);
    ASSERT_NE(editor::views::FindReplaceState.dialog, nullptr);
    dynamic_cast<wxTextCtrl*>(editor::views::FindReplaceState.dialog->FindWindow(edt1))->SetValue("a");
    dynamic_cast<wxTextCtrl*>(editor::views::FindReplaceState.dialog->FindWindow(edt2))->SetValue("xyz");
    Pump();

    for (const int button : {pshReplace, pshReplaceAll}) {
        SCOPED_TRACE(button);
        m_beeps = 0;
        RunInMainLoop([&] {
            Press(button);
            Pump();
        });
        EXPECT_EQ(Text(document), text);
        EXPECT_EQ(SelStart(document), 0);
        EXPECT_EQ(SelEnd(document), 1);
        EXPECT_EQ(m_beeps, 1);
        EXPECT_FALSE(document->IsModified());
    }
}

// The text turns read-only after the first replacement (as a handler run by
// the replacement might make it): Replace All stops at the replacement that
// did not take instead of finding the same match for ever. The control's
// direct function is stood in for, since no notification reaches anybody
// during Replace All.
SciFnDirect g_component = nullptr;

sptr_t ReadOnlyAfterFirstReplacement(sptr_t pointer, unsigned int message, uptr_t wParam, sptr_t lParam)
{
    const sptr_t result = g_component(pointer, message, wParam, lParam);
    if (message == SCI_REPLACETARGET)
        g_component(pointer, SCI_SETREADONLY, 1, 0);
    return result;
}

TEST_F(FindFixture, ReplaceAllStopsAtAReplacementThatDidNotTake)
{
    CEditorDoc* document = Script("a a a");
    CScintillaCtrl& control = CtrlOf(document);
    g_component = control.m_directFunction;
    control.m_directFunction = &ReadOnlyAfterFirstReplacement;

    RunInMainLoop([&] { ViewOf(document)->HandleReplaceAll("a", "b", FALSE, FALSE, FALSE); });

    control.m_directFunction = g_component;
    EXPECT_EQ(Text(document), "b a a");
}

}  // namespace editor::test
