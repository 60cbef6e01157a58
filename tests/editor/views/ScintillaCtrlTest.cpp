// The control wrapper: creation and the direct path, the two text readers,
// and the typed calls where signs and roads matter.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <wx/stc/stc.h>
#include <wx/wx.h>

#include "tests/editor/support/DirectCallCounter.h"
#include "tests/editor/support/EditorFixture.h"
#include "Editor/scintilla/ScintillaCtrl.h"
#include "Editor/scintilla/ScintillaWindowClass.h"

namespace editor::test {

namespace {

// Creates a bare CScintillaCtrl in the fixture's frame for each test, without any document or view
// around it.
class ScintillaCtrlTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(m_ctrl.Create(m_frame, CRect(0, 0, 200, 100)));
    }
    // SCI_ADDTEXT with an explicit byte count lets NUL and high bytes into the text as they are;
    // SCI_CLEARALL first makes each case start from empty text.
    void SetBytes(const std::string& bytes)
    {
        m_ctrl.Call(SCI_CLEARALL);
        m_ctrl.Call(SCI_ADDTEXT, bytes.size(), reinterpret_cast<sptr_t>(bytes.data()));
    }
    CScintillaCtrl m_ctrl;
};

// The cached function and pointer are the direct path. The length read through it, through a
// window message and through the toolkit control must agree, which shows that all three reach one
// component.
TEST_F(ScintillaCtrlTest, CreateCachesTheDirectPathOfThisWindow)
{
    ASSERT_NE(m_ctrl.m_directFunction, nullptr);
    ASSERT_NE(m_ctrl.m_directPointer, 0);
    // Both roads reach the same component.
    SetBytes("abc");
    EXPECT_EQ(m_ctrl.Call(SCI_GETLENGTH), 3);
    EXPECT_EQ(m_ctrl.SendMessage(SCI_GETLENGTH), 3);
    EXPECT_EQ(m_ctrl.GetStyledTextCtrl()->GetLength(), 3);
}

TEST_F(ScintillaCtrlTest, FailedCreateCachesNothing)
{
    // With the window class unregistered, Create must fail. The class is registered again before
    // the next step, and because only EXPECTs come in between, it is restored even when one of
    // them fails, so later tests can still create controls.
    editor::scintilla::UnregisterScintillaWindowClass();
    CScintillaCtrl orphan;
    EXPECT_FALSE(orphan.Create(m_frame, CRect(0, 0, 10, 10)));
    EXPECT_EQ(orphan.m_directFunction, nullptr);
    EXPECT_EQ(orphan.m_directPointer, 0);
    EXPECT_EQ(orphan.GetSafeHwnd(), nullptr);
    editor::scintilla::RegisterScintillaWindowClass();

    CScintillaCtrl noParent;
    // A null parent is a second way to fail, and it too leaves the direct path uncached.
    EXPECT_FALSE(noParent.Create(static_cast<HWND>(nullptr), CRect()));
    EXPECT_EQ(noParent.m_directFunction, nullptr);
}

struct ReadAllCase {
    const char* name;
    std::string document;
    int length;  // -1: SCI_GETTEXTLENGTH + 1
    std::string expected;
};

// The length counts the terminating NUL, so at most length - 1 bytes come back: "hello" gives "he"
// for length 3 and "" for length 1. -1 becomes the text length + 1, which means the whole text.
// Reading also stops at the first NUL in the text, so "abc\0def" gives "abc".
TEST_F(ScintillaCtrlTest, ReadAllTextStopsAtLengthAndAtTheFirstNul)
{
    const ReadAllCase cases[] = {
        {"empty document", "", -1, ""},
        {"whole text", "int x;\r\n\xE9\xFF", -1, "int x;\r\n\xE9\xFF"},
        {"NUL at k", std::string("abc\0def", 7), -1, "abc"},
        {"NUL first", std::string("\0abc", 4), -1, ""},
        {"length 0", "hello", 0, ""},
        {"length 1", "hello", 1, ""},
        {"length 3", "hello", 3, "he"},
    };
    for (const ReadAllCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBytes(c.document);
        const int length = c.length < 0 ? static_cast<int>(m_ctrl.Call(SCI_GETTEXTLENGTH)) + 1 : c.length;
        EXPECT_EQ(m_ctrl.ReadAllText(length), c.expected);
    }
}

TEST_F(ScintillaCtrlTest, ReadAllTextRefusesANegativeLength)
{
    SetBytes("abc");
    // A negative length throws std::invalid_argument before anything is read.
    EXPECT_THROW(m_ctrl.ReadAllText(-1), std::invalid_argument);
}

TEST_F(ScintillaCtrlTest, ReadSelectedText)
{
    SetBytes("hello\nworld\n");
    m_ctrl.Call(SCI_SETSEL, 2, 2);
    EXPECT_EQ(m_ctrl.ReadSelectedText(), "");

    m_ctrl.Call(SCI_SETSEL, 1, 4);
    EXPECT_EQ(m_ctrl.ReadSelectedText(), "ell");

    m_ctrl.Call(SCI_SETSEL, 3, 9);
    // In "hello\nworld\n", positions 3 to 8 are 'l', 'o', '\n', 'w', 'o', 'r'; the end position 9
    // is not included.
    EXPECT_EQ(m_ctrl.ReadSelectedText(), "lo\nwor");

    // A rectangular selection on one line carries that line's end.
    m_ctrl.Call(SCI_SETRECTANGULARSELECTIONANCHOR, 1);
    m_ctrl.Call(SCI_SETRECTANGULARSELECTIONCARET, 4);
    // The line end is read back from the control's EOL mode rather than assumed, so the test holds
    // whatever mode the control started in.
    const std::string eol = m_ctrl.Call(SCI_GETEOLMODE) == SC_EOL_CRLF ? "\r\n"
                            : m_ctrl.Call(SCI_GETEOLMODE) == SC_EOL_CR ? "\r"
                                                                       : "\n";
    EXPECT_EQ(m_ctrl.ReadSelectedText(), "ell" + eol);
}

TEST_F(ScintillaCtrlTest, ReadSelectedTextKeepsHighBytes)
{
    // The literal is split in two so that the 'b' is not read as part of the \xFE hex escape.
    SetBytes("a\x80\xFE"
             "b");
    m_ctrl.Call(SCI_SETSEL, 1, 3);
    EXPECT_EQ(m_ctrl.ReadSelectedText(), "\x80\xFE");
}

TEST_F(ScintillaCtrlTest, TypedCallsKeepSignsAndWidths)
{
    SetBytes("alpha beta");
    // Anchor after caret: the selection is still start <= end.
    m_ctrl.SetSel(8, 2);
    EXPECT_EQ(m_ctrl.GetSelectionStart(), 2);
    EXPECT_EQ(m_ctrl.GetSelectionEnd(), 8);
    EXPECT_EQ(m_ctrl.GetCurrentPos(), 2);
    // A caret of -1 means the end of the text.
    m_ctrl.SetSel(0, -1);
    EXPECT_EQ(m_ctrl.GetSelectionEnd(), 10);

    // Not found is -1, not a huge unsigned value, in both directions.
    Sci_TextToFind forward{{0, 10}, "gamma", {}};
    EXPECT_EQ(m_ctrl.FindText(0, forward), -1);
    Sci_TextToFind backward{{10, 0}, "a", {}};
    // Searching backward from 10 down to 0 finds the last 'a', at 9 in "alpha beta", and sets the
    // found range to 9..10.
    EXPECT_EQ(m_ctrl.FindText(0, backward), 9);
    EXPECT_EQ(backward.chrgText.cpMax, 10);

    // The fold mask has its top bit set; it comes back as it went in.
    m_ctrl.SetMarginMaskN(2, SC_MASK_FOLDERS);
    EXPECT_EQ(m_ctrl.GetMarginMaskN(2), SC_MASK_FOLDERS);
}

// Overloads that take a length pass embedded NULs through. Replacing 1..3 in "a\0b\0" with three
// NULs gives "a" followed by four NULs, 5 bytes, and ReplaceTarget returns the replacement's
// length, 3. The sixth byte read is the terminator after the text.
TEST_F(ScintillaCtrlTest, TextsWithLengthsPassTheirNulBytes)
{
    const std::string bytes("a\0b\0", 4);
    m_ctrl.ClearAll();
    m_ctrl.AddText(bytes);
    EXPECT_EQ(m_ctrl.GetLength(), 4);
    m_ctrl.SetTargetStart(1);
    m_ctrl.SetTargetEnd(3);
    EXPECT_EQ(m_ctrl.ReplaceTarget(std::string_view("\0\0\0", 3)), 3);
    EXPECT_EQ(std::string(m_ctrl.GetCharacterPointer(), 6), std::string("a\0\0\0\0", 6));
}

// The counter sees only calls that go through the direct function. HideSelection and
// SetKeysUnicode go as window messages and so count 0, while GetLength and SetSel are counted once
// each.
TEST_F(ScintillaCtrlTest, OnlyTheWindowMessagesBypassTheDirectPath)
{
    SetBytes("abc");
    DirectCallCounter counter(m_ctrl);
    m_ctrl.HideSelection(true);
    m_ctrl.HideSelection(false);
    m_ctrl.SetKeysUnicode(true);
    EXPECT_EQ(counter.Count(SCI_HIDESELECTION), 0);
    EXPECT_EQ(counter.Count(SCI_SETKEYSUNICODE), 0);
    m_ctrl.GetLength();
    m_ctrl.SetSel(0, 1);
    EXPECT_EQ(counter.Count(SCI_GETLENGTH), 1);
    EXPECT_EQ(counter.Count(SCI_SETSEL), 1);
}

// Two edits at opposite ends of the text normally make two undo steps; an UndoGroup merges them
// into one, and must end the group when its scope ends, whether normally or through an exception.
TEST_F(ScintillaCtrlTest, UndoGroupIsOneStepHoweverItsScopeEnds)
{
    // Two insertions far apart, which the component never merges by itself.
    auto editBothEnds = [this] {
        m_ctrl.GotoPos(0);
        m_ctrl.ReplaceSel("<");
        m_ctrl.GotoPos(m_ctrl.GetLength());
        m_ctrl.ReplaceSel(">");
    };
    SetBytes("text");
    m_ctrl.EmptyUndoBuffer();
    editBothEnds();
    // Without a group, Undo removes only the last insertion, ">".
    m_ctrl.Undo();
    // 16 bytes is more than the text plus its NUL, so the whole text is read.
    EXPECT_EQ(m_ctrl.ReadAllText(16), "<text");

    SetBytes("text");
    m_ctrl.EmptyUndoBuffer();
    {
        // The group closes at the end of this block, so a single Undo reverts both insertions and
        // nothing is left to undo.
        const CScintillaCtrl::UndoGroup group(m_ctrl);
        editBothEnds();
    }
    m_ctrl.Undo();
    EXPECT_EQ(m_ctrl.ReadAllText(16), "text");
    EXPECT_FALSE(m_ctrl.CanUndo());

    // Left by an exception, the group still ends: a later edit is a step of its own.
    SetBytes("text");
    m_ctrl.EmptyUndoBuffer();
    // The group's destructor runs while the exception unwinds. If the group stayed open, the "!"
    // below would join it, and the first Undo would go back all the way to "text".
    try {
        const CScintillaCtrl::UndoGroup group(m_ctrl);
        editBothEnds();
        throw std::runtime_error("midway");
    } catch (const std::runtime_error&) {
    }
    m_ctrl.GotoPos(1);
    m_ctrl.ReplaceSel("!");
    m_ctrl.Undo();
    EXPECT_EQ(m_ctrl.ReadAllText(16), "<text>");
    m_ctrl.Undo();
    EXPECT_EQ(m_ctrl.ReadAllText(16), "text");
}

}  // namespace

}  // namespace editor::test
