/*
 * Gives each find test a fresh editor fixture with the shared find state cleared and beeps
 * counted, and puts text and selection straight into the document's control. SetUp runs the base
 * setup, then clears the state and installs a counting beep observer, keeping the one it replaces.
 * TearDown closes any dialog still open, runs the base teardown, clears the state again and
 * reinstalls the saved observer. The observer's lambda holds this, so it has to be swapped out
 * before the fixture goes away.
 */
#include "tests/editor/find/FindFixture.h"

#include "Editor/findreplace/ScintillaFindReplaceDlg.h"
#include "Editor/views/EditorView.h"
#include "Editor/views/FindReplaceState.h"

namespace editor::test {

void FindFixture::SetUp()
{
    EditorFixture::SetUp();
    editor::views::FindReplaceState = editor::views::FindReplaceStateRecord{};
    m_previousObserver = platform::findreplace::SetBeepObserver([this](UINT) { ++m_beeps; });
}

void FindFixture::TearDown()
{
    if (editor::views::FindReplaceState.dialog)
        editor::views::FindReplaceState.dialog->Close(true);
    EditorFixture::TearDown();
    editor::views::FindReplaceState = editor::views::FindReplaceStateRecord{};
    platform::findreplace::SetBeepObserver(std::move(m_previousObserver));
}

CEditorDoc* FindFixture::Script(const std::string& text, long selStart, long selEnd)
{
    CEditorDoc* document = NewDocument();
    if (!document)
        return nullptr;
    CScintillaCtrl& control = CtrlOf(document);
    // Emptying the undo buffer right after loading means an undo in a test takes back only the
    // test's own changes, never the loading of the text.
    control.Call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.c_str()));
    control.Call(SCI_EMPTYUNDOBUFFER);
    Select(document, selStart, selEnd);
    return document;
}

std::string FindFixture::Text(CEditorDoc* document)
{
    CScintillaCtrl& control = CtrlOf(document);
    return control.ReadAllText(static_cast<int>(control.Call(SCI_GETTEXTLENGTH)) + 1);
}

void FindFixture::Select(CEditorDoc* document, long start, long end)
{
    // start is the anchor and end the caret, so start greater than end makes a backward selection;
    // SelStart and SelEnd still report the lower and the higher position.
    CtrlOf(document).Call(SCI_SETSEL, static_cast<uptr_t>(start), end);
}

long FindFixture::SelStart(CEditorDoc* document)
{
    return static_cast<long>(CtrlOf(document).Call(SCI_GETSELECTIONSTART));
}

long FindFixture::SelEnd(CEditorDoc* document)
{
    return static_cast<long>(CtrlOf(document).Call(SCI_GETSELECTIONEND));
}

}  // namespace editor::test
