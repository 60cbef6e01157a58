// The edit commands as the frame routes them, with their enable rules.
#include <string>

#include <gtest/gtest.h>

#include "tests/editor/support/EditorFixture.h"
#include "platform/framework/core/CommandIds.h"
#include "Editor/documents/ChildFrame.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/views/EditorView.h"
#include "Editor/views/FindReplaceState.h"

namespace editor::test {

namespace {

// Each test gets a fresh document from NewDocument and keeps its frame and Scintilla control for
// sending commands and reading text; ASSERT_NE in SetUp stops the test when no document is made.
class EditCommandsTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        m_document = NewDocument();
        ASSERT_NE(m_document, nullptr);
        m_frame = FrameOf(m_document);
        m_ctrl = &CtrlOf(m_document);
    }
    void TearDown() override
    {
        // The find text lives outside the document, so it is cleared after every test; otherwise
        // it would carry the Repeat enable rule into the next test.
        editor::views::FindReplaceState.findText.clear();
        EditorFixture::TearDown();
    }
    void SetText(const std::string& text, int anchor, int caret)
    {
        m_ctrl->Call(SCI_CLEARALL);
        // SCI_ADDTEXT takes an explicit length, and SCI_SETSEL takes anchor then caret, so a row
        // can make a backwards selection such as anchor 3, caret 1.
        m_ctrl->Call(SCI_ADDTEXT, text.size(), reinterpret_cast<sptr_t>(text.data()));
        m_ctrl->Call(SCI_SETSEL, anchor, caret);
    }
    std::string Text() const { return m_ctrl->ReadAllText(static_cast<int>(m_ctrl->Call(SCI_GETTEXTLENGTH)) + 1); }

    CEditorDoc* m_document = nullptr;
    CChildFrame* m_frame = nullptr;
    CScintillaCtrl* m_ctrl = nullptr;
};

// One row of the enable table: the text and selection to set up, the find text, and the expected
// state of each command; cut and copy share one flag, as do find and replace.
struct EnableCase {
    const char* name;
    std::string text;
    int anchor;
    int caret;
    const char* findText;
    bool cutCopy, clear, selectAll, findReplace, repeat;
};

TEST_F(EditCommandsTest, EnableRules)
{
    // Reading the rows: with nothing selected, Clear needs a character after the caret (off for
    // caret 3 in abc, on for caret 1). Select All, Find and Replace need any text. Repeat needs
    // both text and a find text, so an empty text with find text "a" leaves it off.
    const EnableCase cases[] = {
        {"empty text", "", 0, 0, "", false, false, false, false, false},
        {"empty text with a find text", "", 0, 0, "a", false, false, false, false, false},
        {"caret at the end", "abc", 3, 3, "", false, false, true, true, false},
        {"caret inside", "abc", 1, 1, "", false, true, true, true, false},
        {"selection up to the end", "abc", 1, 3, "", true, true, true, true, false},
        {"selection made backwards", "abc", 3, 1, "b", true, true, true, true, true},
        {"with a find text", "abc", 0, 0, "zz", false, true, true, true, true},
    };
    for (const EnableCase& c : cases) {
        // One test body checks every row, so the trace names the row in any failure message.
        SCOPED_TRACE(c.name);
        SetText(c.text, c.anchor, c.caret);
        editor::views::FindReplaceState.findText = c.findText;
        EXPECT_EQ(IsEnabled(m_frame, ID_EDIT_CUT), c.cutCopy);
        EXPECT_EQ(IsEnabled(m_frame, ID_EDIT_COPY), c.cutCopy);
        EXPECT_EQ(IsEnabled(m_frame, ID_EDIT_CLEAR), c.clear);
        EXPECT_EQ(IsEnabled(m_frame, ID_EDIT_SELECT_ALL), c.selectAll);
        EXPECT_EQ(IsEnabled(m_frame, ID_EDIT_FIND), c.findReplace);
        EXPECT_EQ(IsEnabled(m_frame, ID_EDIT_REPLACE), c.findReplace);
        EXPECT_EQ(IsEnabled(m_frame, ID_EDIT_REPEAT), c.repeat);
    }
}

TEST_F(EditCommandsTest, PasteNeedsAnEditableText)
{
    // Copying all of abc puts text on the clipboard, so the read-only flag alone decides whether
    // Paste is enabled.
    SetText("abc", 0, 3);
    Command(m_frame, ID_EDIT_COPY);
    Pump();
    m_ctrl->Call(SCI_SETREADONLY, 1);
    EXPECT_FALSE(IsEnabled(m_frame, ID_EDIT_PASTE));
    m_ctrl->Call(SCI_SETREADONLY, 0);
    EXPECT_TRUE(IsEnabled(m_frame, ID_EDIT_PASTE));
}

TEST_F(EditCommandsTest, CommandsActOnTheControl)
{
    SetText("abc", 3, 3);
    Command(m_frame, ID_EDIT_SELECT_ALL);
    EXPECT_EQ(m_ctrl->Call(SCI_GETSELECTIONSTART), 0);
    EXPECT_EQ(m_ctrl->Call(SCI_GETSELECTIONEND), 3);

    // Cut, Undo and Redo check that the frame forwards each command to the control and that Redo
    // is enabled after an undo; the last Undo brings abc back for the Clear step.
    Command(m_frame, ID_EDIT_CUT);
    EXPECT_EQ(Text(), "");
    Command(m_frame, ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "abc");
    EXPECT_TRUE(IsEnabled(m_frame, ID_EDIT_REDO));
    Command(m_frame, ID_EDIT_REDO);
    EXPECT_EQ(Text(), "");
    Command(m_frame, ID_EDIT_UNDO);

    // With the caret between a and b and nothing selected, Clear deletes the character after the
    // caret, b, which leaves ac.
    m_ctrl->Call(SCI_SETSEL, 1, 1);
    Command(m_frame, ID_EDIT_CLEAR);
    EXPECT_EQ(Text(), "ac");
}

TEST_F(EditCommandsTest, DisabledCommandsDoNothing)
{
    SetText("abc", 3, 3);
    Command(m_frame, ID_EDIT_CLEAR);  // caret at the end
    Command(m_frame, ID_EDIT_CUT);    // nothing selected
    EXPECT_EQ(Text(), "abc");

    SetText("", 0, 0);
    // Emptying the undo buffer disables Undo, and Select All is disabled on empty text, so neither
    // command may change the text.
    m_ctrl->Call(SCI_EMPTYUNDOBUFFER);
    Command(m_frame, ID_EDIT_SELECT_ALL);
    Command(m_frame, ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "");
    EXPECT_FALSE(IsEnabled(m_frame, ID_EDIT_UNDO));
}

}  // namespace

}  // namespace editor::test
