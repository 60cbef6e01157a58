// The find dialog over texts that are not valid UTF-8, and over letters
// beyond ASCII: the component's bytes reach the dialog and come back from
// it exactly, cut only between whole characters.
#include <string>

#include <wx/textctrl.h>

#include "tests/editor/find/FindFixture.h"
#include "Editor/documents/EditorDoc.h"
#include "platform/framework/findreplace/FindReplaceDialogIds.h"
#include "Editor/findreplace/ScintillaFindReplaceDlg.h"
#include "Editor/views/EditorView.h"
#include "Editor/views/FindReplaceState.h"

namespace editor::test {

using editor::views::FindReplaceState;

namespace {

class ExactBytesTest : public FindFixture {
protected:
    // Opens Find on the selection and presses Find Next.
    void FindNextFromTheSelection(CEditorDoc* document)
    {
        ViewOf(document)->ShowFindReplaceDialog(TRUE);
        ASSERT_NE(FindReplaceState.dialog, nullptr);
        wxWindow* findNext = FindReplaceState.dialog->FindWindow(IDOK);
        ASSERT_NE(findNext, nullptr);
        EXPECT_TRUE(findNext->IsEnabled());
        EXPECT_FALSE(dynamic_cast<wxTextCtrl*>(FindReplaceState.dialog->FindWindow(edt1))->IsEmpty());
        wxCommandEvent press(wxEVT_BUTTON, IDOK);
        press.SetEventObject(findNext);
        findNext->ProcessWindowEvent(press);
        Pump();
    }
};

TEST_F(ExactBytesTest, SelectionThatIsNoUtf8IsSearchedForExactly)
{
    struct Case {
        const char* name;
        std::string text;
        long selStart, selEnd;
        std::string findText;  // what the dialog gives back
        long foundStart;
    };
    const std::string highBytes(200, '\xa0');
    const std::string accents = [] {
        std::string text;
        for (int i = 0; i < 100; ++i)
            text += "\xc3\xa9";
        return text;
    }();
    const Case cases[] = {
        {"single-byte accents", "caf\xe9 caf\xe9", 0, 4, "caf\xe9", 5},
        // 127 of the 200 bytes; as they are no characters, any cut is whole.
        {"200 bytes 0xA0", highBytes + " " + highBytes, 0, 200, std::string(127, '\xa0'), 1},
        // A character of two bytes is not cut in two: 63 of them.
        {"long UTF-8 selection", accents + " " + accents, 0, 200, accents.substr(0, 126), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEditorDoc* document = Script(c.text, c.selStart, c.selEnd);
        FindNextFromTheSelection(document);
        EXPECT_EQ(FindReplaceState.findText, c.findText);
        EXPECT_EQ(SelStart(document), c.foundStart);
        EXPECT_EQ(SelEnd(document), c.foundStart + static_cast<long>(c.findText.size()));
        EXPECT_EQ(m_beeps, 0);
        FindReplaceState.dialog->Close(true);
        Pump();
        CloseAll();
    }
}

TEST_F(ExactBytesTest, ReplaceTakesASelectionOfLettersOfAnotherCase)
{
    CEditorDoc* document = Script("\xc3\x89T\xc3\x89 et", 0, 5);
    ViewOf(document)->HandleReplaceCurrent("\xc3\xa9t\xc3\xa9", TRUE, FALSE, FALSE, FALSE, "x");
    EXPECT_EQ(Text(document), "x et");
}

}  // namespace

}  // namespace editor::test
