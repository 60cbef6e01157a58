// New lines in a script view get CR LF, the scripts' line end: Enter pressed
// in a CR LF script keeps its line ends alike, in the text and on disk.
#include <string>

#include <gtest/gtest.h>
#include <wx/stc/stc.h>

#include "tests/editor/support/EditorFixture.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

// Enter as the keyboard gives it to the control: through its key map, not
// a message of ours.
void PressEnter(wxStyledTextCtrl* control)
{
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_RETURN;
    down.SetEventObject(control);
    control->ProcessWindowEvent(down);
}

using LineEndTest = EditorFixture;

TEST_F(LineEndTest, EnterInACrLfScriptAddsCrLfAndSavesIt)
{
    const std::string path = WriteFile("crlf.cpp", "void Main()\r\n{\r\n\tMove(1, 2);\r\n}\r\n");
    CEditorDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    CScintillaCtrl& control = CtrlOf(document);
    EXPECT_EQ(control.Call(SCI_GETEOLMODE), SC_EOL_CRLF);

    // After "\tMove(1, 2);": the new line is indented like the one above.
    control.Call(SCI_GOTOPOS, static_cast<uptr_t>(control.GetStyledTextCtrl()->GetLineEndPosition(2)));
    PressEnter(control.GetStyledTextCtrl());
    Pump();
    const char typed[] = "Turn(3);";
    control.Call(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>(typed));

    ASSERT_TRUE(document->OnSaveDocument(path.c_str()));
    EXPECT_EQ(ReadFile(path), "void Main()\r\n{\r\n\tMove(1, 2);\r\n\tTurn(3);\r\n}\r\n");
}

TEST_F(LineEndTest, NewScriptGetsCrLf)
{
    CEditorDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    CScintillaCtrl& control = CtrlOf(document);
    control.Call(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>("a"));
    PressEnter(control.GetStyledTextCtrl());
    Pump();
    const std::string path = PathFor("new.cpp");
    ASSERT_TRUE(document->OnSaveDocument(path.c_str()));
    EXPECT_EQ(ReadFile(path), "a\r\n");
}

}  // namespace

}  // namespace editor::test
