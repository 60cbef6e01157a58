// The control wrapper: creation and the direct path, and the two text readers.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <wx/stc/stc.h>
#include <wx/wx.h>

#include "EditorFixture.h"
#include "scintilla/ScintillaCtrl.h"
#include "scintilla/ScintillaWindowClass.h"

namespace {

class ScintillaCtrlTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(m_ctrl.Create(m_frame, CRect(0, 0, 200, 100)));
    }
    void SetBytes(const std::string& bytes)
    {
        m_ctrl.Call(SCI_CLEARALL);
        m_ctrl.Call(SCI_ADDTEXT, bytes.size(), reinterpret_cast<sptr_t>(bytes.data()));
    }
    CScintillaCtrl m_ctrl;
};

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
    UnregisterScintillaWindowClass();
    CScintillaCtrl orphan;
    EXPECT_FALSE(orphan.Create(m_frame, CRect(0, 0, 10, 10)));
    EXPECT_EQ(orphan.m_directFunction, nullptr);
    EXPECT_EQ(orphan.m_directPointer, 0);
    EXPECT_EQ(orphan.GetSafeHwnd(), nullptr);
    RegisterScintillaWindowClass();

    CScintillaCtrl noParent;
    EXPECT_FALSE(noParent.Create(static_cast<HWND>(nullptr), CRect()));
    EXPECT_EQ(noParent.m_directFunction, nullptr);
}

struct ReadAllCase
{
    const char* name;
    std::string document;
    int length; // -1: SCI_GETTEXTLENGTH + 1
    std::string expected;
};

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
    EXPECT_EQ(m_ctrl.ReadSelectedText(), "lo\nwor");

    // A rectangular selection on one line carries that line's end.
    m_ctrl.Call(SCI_SETRECTANGULARSELECTIONANCHOR, 1);
    m_ctrl.Call(SCI_SETRECTANGULARSELECTIONCARET, 4);
    const std::string eol = m_ctrl.Call(SCI_GETEOLMODE) == SC_EOL_CRLF ? "\r\n"
                            : m_ctrl.Call(SCI_GETEOLMODE) == SC_EOL_CR ? "\r"
                                                                       : "\n";
    EXPECT_EQ(m_ctrl.ReadSelectedText(), "ell" + eol);
}

TEST_F(ScintillaCtrlTest, ReadSelectedTextKeepsHighBytes)
{
    SetBytes("a\x80\xFE" "b");
    m_ctrl.Call(SCI_SETSEL, 1, 3);
    EXPECT_EQ(m_ctrl.ReadSelectedText(), "\x80\xFE");
}

} // namespace
