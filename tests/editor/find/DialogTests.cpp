// The shared modeless find/replace dialog: its templates, its buttons, the
// texts it opens with, and which view it works on.
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "tests/editor/find/FindFixture.h"
#include "Editor/documents/ChildFrame.h"
#include "Editor/documents/EditorDoc.h"
#include "platform/framework/findreplace/FindReplaceDialogIds.h"
#include "Editor/findreplace/FindReplaceTemplates.h"
#include "Editor/findreplace/ScintillaFindReplaceDlg.h"
#include "Editor/views/EditorView.h"
#include "Editor/views/FindReplaceState.h"

namespace editor::test {

using editor::views::FindReplaceState;

namespace {

// Every helper reaches the dialog through Dialog(), which is null when none is open, so a test
// must show the dialog before calling them.
class FindDialogTest : public FindFixture {
protected:
    CScintillaFindReplaceDlg* Dialog() const { return FindReplaceState.dialog; }

    // Returns null when id is absent or is not a text box; Type would then dereference it.
    wxTextCtrl* Box(int id) const { return dynamic_cast<wxTextCtrl*>(Dialog()->FindWindow(id)); }

    // A check box is toggled first and then sent an event carrying its new value, as a user's
    // click would. Any other control gets a button event, which radio buttons do not handle this
    // way, so tests set those directly. Pump lets queued handlers run before the test checks the
    // state.
    void Click(int id)
    {
        wxWindow* control = Dialog()->FindWindow(id);
        ASSERT_NE(control, nullptr) << id;
        if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
            box->SetValue(!box->GetValue());
            wxCommandEvent event(wxEVT_CHECKBOX, id);
            event.SetEventObject(box);
            event.SetInt(box->GetValue());
            box->ProcessWindowEvent(event);
        } else {
            wxCommandEvent event(wxEVT_BUTTON, id);
            event.SetEventObject(control);
            control->ProcessWindowEvent(event);
        }
        Pump();
    }

    void Type(int id, const std::string& text)
    {
        Box(id)->SetValue(wxString::FromUTF8(text));
        Pump();
    }

    // An absent control gives "<missing>" instead of a crash, so the label comparison fails with a
    // readable value.
    std::string Label(int id) const
    {
        wxWindow* control = Dialog()->FindWindow(id);
        return control ? control->GetLabel().utf8_string() : std::string("<missing>");
    }
};

// Positions and sizes are given in dialog units and converted through the dialog itself, so the
// checks hold at any font or screen density.
TEST_F(FindDialogTest, FindTemplateHasItsControlsLaidOutInDialogUnits)
{
    CEditorDoc* document = Script("hello world", 0, 5);
    ViewOf(document)->ShowFindReplaceDialog(TRUE);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetTitle(), "Find");
    const struct {
        int id;
        const char* label;
        int x, y, width, height;
    } controls[] = {
        {chx1, "Match &whole word only", 4, 26, 100, 12},
        {chx2, "Match &case", 4, 42, 64, 12},
        {IDC_REGULAR_EXPRESSION, "Regular &expression", 4, 58, 83, 12},
        {grp1, "Direction", 107, 26, 68, 28},
        {rad1, "&Up", 111, 38, 25, 12},
        {rad2, "&Down", 138, 38, 35, 12},
        {IDOK, "&Find Next", 182, 7, 50, 14},
        {IDCANCEL, "Cancel", 182, 30, 50, 14},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.label);
        wxWindow* control = Dialog()->FindWindow(c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Label(c.id), c.label);
        EXPECT_EQ(control->GetPosition(), Dialog()->ConvertDialogToPixels(wxPoint(c.x, c.y)));
        EXPECT_EQ(control->GetSize(), Dialog()->ConvertDialogToPixels(wxSize(c.width, c.height)));
    }
    // The find box opens with the selection 0 to 5, "hello". The Find template has no replace box,
    // and Down is the default direction.
    EXPECT_EQ(Box(edt1)->GetValue(), "hello");
    EXPECT_EQ(Dialog()->FindWindow(edt2), nullptr);
    EXPECT_FALSE(Dialog()->FindWindow(psh15)->IsShown()) << "Help stays hidden";
    EXPECT_TRUE(dynamic_cast<wxRadioButton*>(Dialog()->FindWindow(rad2))->GetValue());
    EXPECT_EQ(Dialog()->GetClientSize(), Dialog()->ConvertDialogToPixels(wxSize(236, 79)));
}

TEST_F(FindDialogTest, ReplaceTemplateAndItsButtons)
{
    CEditorDoc* document = Script("a b a", 0, 0);
    // Set before showing, so the replace box opens with this text.
    FindReplaceState.replaceText = "z";
    ViewOf(document)->ShowFindReplaceDialog(FALSE);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetTitle(), "Replace");
    EXPECT_FALSE(FindReplaceState.findOnly);
    EXPECT_EQ(Label(pshReplace), "&Replace");
    EXPECT_EQ(Label(pshReplaceAll), "Replace &All");
    EXPECT_EQ(Label(IDC_REGULAR_EXPRESSION), "Regular &expression");
    EXPECT_EQ(Box(edt2)->GetValue(), "z");
    EXPECT_EQ(Dialog()->FindWindow(rad1), nullptr) << "no direction in the replace dialog";

    Type(edt1, "a");
    Click(pshReplaceAll);
    // With the find box holding "a", Replace All changes both occurrences.
    EXPECT_EQ(Text(document), "z b z");
}

TEST_F(FindDialogTest, ButtonsAreDisabledWhileTheFindBoxIsEmpty)
{
    CEditorDoc* document = Script("text", 0, 0);
    ViewOf(document)->ShowFindReplaceDialog(FALSE);
    ASSERT_NE(Dialog(), nullptr);
    // All three buttons start disabled with an empty box, one typed character enables them, and
    // clearing the box disables Find Next again.
    for (int id : {IDOK, pshReplace, pshReplaceAll})
        EXPECT_FALSE(Dialog()->FindWindow(id)->IsEnabled()) << id;
    Type(edt1, "t");
    for (int id : {IDOK, pshReplace, pshReplaceAll})
        EXPECT_TRUE(Dialog()->FindWindow(id)->IsEnabled()) << id;
    Type(edt1, "");
    EXPECT_FALSE(Dialog()->FindWindow(IDOK)->IsEnabled());
}

TEST_F(FindDialogTest, FindNextReportsTextAndOptionsToTheView)
{
    // Offsets: "Foo" is at 0, "foo" at 4 and "f+o" at 8. With match case on, searching from 0
    // skips "Foo" and selects 4 to 7.
    CEditorDoc* document = Script("Foo foo f+o", 0, 0);
    ViewOf(document)->ShowFindReplaceDialog(TRUE);
    ASSERT_NE(Dialog(), nullptr);
    Type(edt1, "foo");
    Click(chx2);  // match case
    Click(IDOK);
    EXPECT_EQ(SelStart(document), 4);
    EXPECT_TRUE(FindReplaceState.matchCase);
    EXPECT_EQ(FindReplaceState.findText, "foo");

    Type(edt1, "f.o");
    Click(IDC_REGULAR_EXPRESSION);
    // The dialog's own flag changes on the click, before any search reports it.
    EXPECT_TRUE(Dialog()->regularExpression);
    Click(IDOK);
    EXPECT_TRUE(FindReplaceState.regularExpression);
    // The search continues from the selection's end at 7, and the expression f.o first matches
    // "f+o" at 8.
    EXPECT_EQ(SelStart(document), 8) << "f+o matches f.o as an expression";

    // Up, from the selection's start.
    dynamic_cast<wxRadioButton*>(Dialog()->FindWindow(rad1))->SetValue(true);
    Type(edt1, "foo");
    // These clicks turn match case and the expression off again. Searching up from 8, the nearest
    // "foo" in any case is the one at 4, not "Foo" at 0.
    Click(chx2);
    Click(IDC_REGULAR_EXPRESSION);
    Click(IDOK);
    EXPECT_FALSE(FindReplaceState.searchDown);
    EXPECT_EQ(SelStart(document), 4);
}

TEST_F(FindDialogTest, CancelForgetsTheDialogButKeepsTheTexts)
{
    CEditorDoc* document = Script("abc", 0, 0);
    ViewOf(document)->ShowFindReplaceDialog(TRUE);
    Type(edt1, "b");
    Click(IDOK);
    Click(IDCANCEL);
    // Cancel forgets the dialog pointer but keeps the last find text.
    EXPECT_EQ(FindReplaceState.dialog, nullptr);
    EXPECT_EQ(FindReplaceState.findText, "b");

    // Reopened, it shows the stored text and options.
    ViewOf(document)->ShowFindReplaceDialog(TRUE);
    ASSERT_NE(Dialog(), nullptr);
    // The reopened dialog shows the stored "b" because the selection is empty.
    EXPECT_EQ(Box(edt1)->GetValue(), "b");
}

TEST_F(FindDialogTest, FindWhileFindIsOpenOnlyBringsItForward)
{
    CEditorDoc* document = Script("alpha beta", 0, 5);
    CEditorView* view = ViewOf(document);
    view->ShowFindReplaceDialog(TRUE);
    CScintillaFindReplaceDlg* first = Dialog();
    Select(document, 6, 10);
    view->ShowFindReplaceDialog(TRUE);
    // Asking for Find again returns the same dialog object, and the box keeps "alpha" instead of
    // taking the new selection "beta".
    EXPECT_EQ(Dialog(), first);
    EXPECT_EQ(Box(edt1)->GetValue(), "alpha") << "the new selection is not copied in";
}

TEST_F(FindDialogTest, ReplaceWhileFindIsOpenReplacesTheDialog)
{
    CEditorDoc* document = Script("alpha beta", 0, 5);
    CEditorView* view = ViewOf(document);
    view->ShowFindReplaceDialog(TRUE);
    ASSERT_NE(Dialog(), nullptr);
    Select(document, 6, 10);
    view->ShowFindReplaceDialog(FALSE);
    // Pump so that the deletion of the replaced Find dialog can proceed before the top-level
    // windows are counted.
    Pump();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Dialog()->IsFindOnly());
    EXPECT_EQ(Dialog()->GetTitle(), "Replace");
    // The new dialog takes the current selection, 6 to 10.
    EXPECT_EQ(Box(edt1)->GetValue(), "beta");
    int open = 0;
    for (wxWindow* window : wxTopLevelWindows)
        open += dynamic_cast<CFindReplaceDialog*>(window) && !window->IsBeingDeleted() ? 1 : 0;
    // Only one find/replace dialog may be open that is not being deleted.
    EXPECT_EQ(open, 1);
}

TEST_F(FindDialogTest, InitialTextComesFromSelectionUnlessItSpansLines)
{
    const struct {
        const char* text;
        long start, end;
        const char* expected;
    } cases[] = {
        {"one\ntwo", 0, 3, "one"},
        {"one\ntwo", 0, 5, "stored"},    // line feed
        {"one\r\ntwo", 2, 6, "stored"},  // carriage return
        {"one two", 3, 3, "stored"},     // nothing selected
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FindReplaceState.findText = "stored";
        CEditorDoc* document = Script(c.text, c.start, c.end);
        ViewOf(document)->ShowFindReplaceDialog(TRUE);
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Box(edt1)->GetValue(), c.expected);
        // Closed and pumped so that the next case gets a fresh dialog; a dialog still open would
        // only be brought forward and keep its text.
        Dialog()->Close(true);
        Pump();
    }
}

TEST_F(FindDialogTest, LongFindTextIsCutTo127Characters)
{
    FindReplaceState.findText = std::string(200, 'q');
    CEditorDoc* document = Script("text", 0, 0);
    ViewOf(document)->ShowFindReplaceDialog(TRUE);
    ASSERT_NE(Dialog(), nullptr);
    // A 200-character stored text is cut to 127 characters, both in the box and in what the dialog
    // reports.
    EXPECT_EQ(Box(edt1)->GetValue().length(), 127u);
    EXPECT_EQ(Dialog()->GetFindString().size(), 127u);
}

TEST_F(FindDialogTest, DialogFollowsTheActiveViewAndClosesWithTheLastOne)
{
    // The target is at 2 in the first script and at 0 in the second.
    CEditorDoc* first = Script("x target", 0, 0);
    CEditorDoc* second = Script("target x", 0, 0);
    FrameOf(first)->Activate();
    Pump();
    ViewOf(first)->ShowFindReplaceDialog(TRUE);
    ASSERT_NE(Dialog(), nullptr);

    FrameOf(second)->Activate();
    Pump();
    // The dialog was opened from the first view, yet it searches whichever view is active, and the
    // other view's selection is left alone.
    Type(edt1, "target");
    Click(IDOK);
    EXPECT_EQ(SelStart(second), 0) << "the active view searched";
    EXPECT_EQ(SelEnd(second), 6);
    EXPECT_EQ(SelEnd(first), 0);

    FrameOf(first)->Activate();
    Pump();
    Click(IDOK);
    // The same dialog text, searched again in the first view, selects the target at 2.
    EXPECT_EQ(SelStart(first), 2);

    // Closing one of two views leaves the dialog working on the other.
    m_manager->CloseDocument(first->GetWxDocument(), true);
    Pump();
    ASSERT_NE(Dialog(), nullptr);
    FrameOf(second)->Activate();
    Pump();
    // The caret is at the end of "target x", so searching up finds the target at 0.
    Select(second, 8, 8);
    dynamic_cast<wxRadioButton*>(Dialog()->FindWindow(rad1))->SetValue(true);
    Click(IDOK);
    EXPECT_EQ(SelStart(second), 0);

    m_manager->CloseDocument(second->GetWxDocument(), true);
    Pump();
    // Closing the last view clears the stored dialog and deletes the window.
    EXPECT_EQ(FindReplaceState.dialog, nullptr);
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_TRUE(!dynamic_cast<CFindReplaceDialog*>(window) || window->IsBeingDeleted());
}

TEST_F(FindDialogTest, FoundMatchUnderTheDialogMovesIt)
{
    CEditorDoc* document = Script("first line\nsecond target line\n", 0, 0);
    CEditorView* view = ViewOf(document);
    view->ShowFindReplaceDialog(TRUE);
    ASSERT_NE(Dialog(), nullptr);
    CScintillaCtrl& control = CtrlOf(document);
    // "first line\n" is 11 bytes and "second " is 7, so "target" starts at 18.
    const long targetAt = 18;
    const wxPoint matchOnScreen = view->GetSafeHwnd()->ClientToScreen(
        wxPoint(static_cast<int>(control.Call(SCI_POINTXFROMPOSITION, 0, targetAt)),
                static_cast<int>(control.Call(SCI_POINTYFROMPOSITION, 0, targetAt))));
    // The dialog's corner is placed 10 pixels up and to the left of the match, so the dialog
    // covers it.
    Dialog()->Move(matchOnScreen - wxPoint(10, 10));
    Pump();
    ASSERT_TRUE(Dialog()->GetScreenRect().Contains(matchOnScreen));
    Type(edt1, "target");
    Click(IDOK);
    ASSERT_EQ(SelStart(document), targetAt);
    // After the match is found and selected, the dialog has moved off that point.
    EXPECT_FALSE(Dialog()->GetScreenRect().Contains(matchOnScreen));
}

}  // namespace

}  // namespace editor::test
