// The script view's set-up: colours of each kind of token, line numbers,
// tabs, folding, and the indentation of new lines.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "tests/editor/support/EditorFixture.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

// Every test starts on the colours.cpp fixture with its control at hand and the file's bytes kept,
// so that token offsets can be found in them. SCI_COLOURISE over 0..-1 styles the whole text at
// once, so style reads do not depend on what has been painted.
class ScriptSetUpTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        m_document = Open(FixturePath("colours.cpp"));
        ASSERT_NE(m_document, nullptr);
        m_ctrl = &CtrlOf(m_document);
        // Offsets found in these bytes are used as positions in the control, which only works
        // while the control holds the file's bytes unchanged.
        m_text = ReadFile(FixturePath("colours.cpp"));
        m_ctrl->Call(SCI_COLOURISE, 0, -1);
    }
    // Returns the style at the start of the token's first occurrence. A token that also appears
    // earlier, say inside a comment, yields the style of that earlier place.
    int StyleOf(const std::string& token) const
    {
        const auto at = m_text.find(token);
        EXPECT_NE(at, std::string::npos) << token;
        return static_cast<int>(m_ctrl->Call(SCI_GETSTYLEAT, at));
    }
    void SetText(const std::string& text)
    {
        m_ctrl->Call(SCI_CLEARALL);
        m_ctrl->Call(SCI_ADDTEXT, text.size(), reinterpret_cast<sptr_t>(text.data()));
    }
    // The buffer has one extra byte for the NUL that SCI_GETTEXTRANGE writes after the range; it
    // is trimmed off afterwards, so the line comes back without its line end.
    std::string Line(int line) const
    {
        const sptr_t start = m_ctrl->Call(SCI_POSITIONFROMLINE, line);
        const sptr_t end = m_ctrl->GetStyledTextCtrl()->GetLineEndPosition(line);
        std::string bytes(static_cast<std::size_t>(end - start) + 1, '\0');
        Sci_TextRange range{{static_cast<long>(start), static_cast<long>(end)}, bytes.data()};
        m_ctrl->Call(SCI_GETTEXTRANGE, 0, reinterpret_cast<sptr_t>(&range));
        bytes.resize(static_cast<std::size_t>(end - start));
        return bytes;
    }
    // Gives the first line whose fold level has the header flag set, or -1 when the text has none.
    int FirstFoldHeader() const
    {
        const int lines = static_cast<int>(m_ctrl->Call(SCI_GETLINECOUNT));
        for (int line = 0; line < lines; ++line) {
            if (m_ctrl->Call(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG)
                return line;
        }
        return -1;
    }

    CEditorDoc* m_document = nullptr;
    CScintillaCtrl* m_ctrl = nullptr;
    std::string m_text;
};

struct TokenCase {
    const char* token;
    int style;
    COLORREF colour;
};

// For each token the test checks its style, its foreground colour, a white background and size 10.
TEST_F(ScriptSetUpTest, EachKindOfTokenHasItsStyleAndColour)
{
    const TokenCase cases[] = {
        {"#include", SCE_C_PREPROCESSOR, 0x000080},
        {"block comment", SCE_C_COMMENT, 0x008000},
        {"line comment", SCE_C_COMMENTLINE, 0x008000},
        {"doc comment", SCE_C_COMMENTDOC, 0x008000},
        {"@param", SCE_C_COMMENTDOCKEYWORDERROR, 0x008000},
        {"line doc comment", SCE_C_COMMENTLINEDOC, 0x008000},
        {"int", SCE_C_WORD, 0x800000},
        {"string", SCE_C_WORD, 0x800000},
        {"return", SCE_C_WORD, 0x800000},
        {"nullptr", SCE_C_IDENTIFIER, 0x000000},
        {"main", SCE_C_IDENTIFIER, 0x000000},
        {"\"text\"", SCE_C_STRING, 0x800080},
        {"42", SCE_C_NUMBER, 0x808000},
        {"0x1F", SCE_C_NUMBER, 0x808000},
        {"+", SCE_C_OPERATOR, 0x008080},
        {"{", SCE_C_OPERATOR, 0x008080},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.token);
        const int style = StyleOf(c.token);
        EXPECT_EQ(style, c.style);
        EXPECT_EQ(static_cast<COLORREF>(m_ctrl->Call(SCI_STYLEGETFORE, style)), c.colour);
        EXPECT_EQ(static_cast<COLORREF>(m_ctrl->Call(SCI_STYLEGETBACK, style)), 0xFFFFFFu);
        EXPECT_EQ(m_ctrl->Call(SCI_STYLEGETSIZE, style), 10);
    }
}

TEST_F(ScriptSetUpTest, EveryStyleUsesVerdanaAndTextStylesAreOnWhite)
{
    for (int style : {STYLE_DEFAULT, SCE_C_DEFAULT, SCE_C_CHARACTER, SCE_C_WORD, 20, STYLE_LINENUMBER}) {
        SCOPED_TRACE(style);
        char face[64] = {};
        m_ctrl->Call(SCI_STYLEGETFONT, style, reinterpret_cast<sptr_t>(face));
        EXPECT_STREQ(face, "Verdana");
        // The line numbers keep the component's own margin background.
        if (style != STYLE_LINENUMBER) {
            EXPECT_EQ(static_cast<COLORREF>(m_ctrl->Call(SCI_STYLEGETBACK, style)), 0xFFFFFFu);
        }
    }
    // Character literals get the default black foreground.
    EXPECT_EQ(static_cast<COLORREF>(m_ctrl->Call(SCI_STYLEGETFORE, SCE_C_CHARACTER)), 0u);
}

TEST_F(ScriptSetUpTest, LexerTabsMarginsAndFoldMarkersAreSet)
{
    EXPECT_EQ(m_ctrl->Call(SCI_GETLEXER), SCLEX_CPP);
    EXPECT_EQ(m_ctrl->Call(SCI_GETTABWIDTH), 4);
    EXPECT_EQ(m_ctrl->Call(SCI_GETUSETABS), 1);
    EXPECT_EQ(m_ctrl->Call(SCI_GETTABINDENTS), 1);
    EXPECT_EQ(m_ctrl->Call(SCI_GETMARGINWIDTHN, 2), 16);
    EXPECT_EQ(m_ctrl->Call(SCI_GETMARGINSENSITIVEN, 2), 1);
    EXPECT_EQ(m_ctrl->Call(SCI_GETMARGINTYPEN, 2), SC_MARGIN_SYMBOL);
    EXPECT_EQ(static_cast<std::uint32_t>(m_ctrl->Call(SCI_GETMARGINMASKN, 2)), SC_MASK_FOLDERS);
    EXPECT_EQ(m_ctrl->Call(SCI_GETMOUSEDWELLTIME), 1000);
    // The separator is a character code, and 10 is '\n', so autocompletion lists are
    // newline-separated.
    EXPECT_EQ(m_ctrl->Call(SCI_AUTOCGETSEPARATOR), 10);
    char value[8] = {};
    // SCI_GETPROPERTY writes the value of the "fold" property into the buffer; "1" means folding
    // is switched on.
    m_ctrl->Call(SCI_GETPROPERTY, reinterpret_cast<uptr_t>("fold"), reinterpret_cast<sptr_t>(value));
    EXPECT_STREQ(value, "1");

    const struct {
        int marker;
        int symbol;
    } markers[] = {{SC_MARKNUM_FOLDEROPEN, SC_MARK_MINUS},   {SC_MARKNUM_FOLDER, SC_MARK_PLUS},
                   {SC_MARKNUM_FOLDERSUB, SC_MARK_EMPTY},    {SC_MARKNUM_FOLDERTAIL, SC_MARK_EMPTY},
                   {SC_MARKNUM_FOLDEREND, SC_MARK_EMPTY},    {SC_MARKNUM_FOLDEROPENMID, SC_MARK_EMPTY},
                   {SC_MARKNUM_FOLDERMIDTAIL, SC_MARK_EMPTY}};
    for (const auto& m : markers)
        EXPECT_EQ(m_ctrl->Call(SCI_MARKERSYMBOLDEFINED, m.marker), m.symbol) << m.marker;
}

TEST_F(ScriptSetUpTest, LineNumberMarginHoldsFourDigitsAndDoesNotGrow)
{
    const sptr_t digit = m_ctrl->Call(SCI_TEXTWIDTH, STYLE_LINENUMBER, reinterpret_cast<sptr_t>("9"));
    ASSERT_GT(digit, 0);
    // The margin is four times the width of "9" in the line-number style. 20000 newlines make
    // 20001 lines, which have five digits, and the width must still not change.
    EXPECT_EQ(m_ctrl->Call(SCI_GETMARGINWIDTHN, 0), 4 * digit);
    SetText(std::string(20000, '\n'));
    EXPECT_EQ(m_ctrl->Call(SCI_GETMARGINWIDTHN, 0), 4 * digit);
}

TEST_F(ScriptSetUpTest, FoldMarginClickFoldsAndUnfolds)
{
    const int header = FirstFoldHeader();
    ASSERT_GE(header, 0);
    wxStyledTextCtrl* stc = m_ctrl->GetStyledTextCtrl();
    auto click = [&] {
        wxStyledTextEvent event(wxEVT_STC_MARGINCLICK, stc->GetId());
        event.SetEventObject(stc);
        // The click lands at the start of the header line, in the fold margin, margin 2; the first
        // click folds the line and the second unfolds it.
        event.SetPosition(static_cast<int>(m_ctrl->Call(SCI_POSITIONFROMLINE, header)));
        event.SetMargin(2);
        stc->ProcessWindowEvent(event);
    };
    click();
    EXPECT_EQ(m_ctrl->Call(SCI_GETFOLDEXPANDED, header), 0);
    EXPECT_EQ(m_ctrl->Call(SCI_GETLINEVISIBLE, header + 1), 0);
    click();
    EXPECT_EQ(m_ctrl->Call(SCI_GETFOLDEXPANDED, header), 1);
    EXPECT_EQ(m_ctrl->Call(SCI_GETLINEVISIBLE, header + 1), 1);
}

TEST_F(ScriptSetUpTest, RealMouseClickInTheFoldMarginFolds)
{
    const int header = FirstFoldHeader();
    ASSERT_GE(header, 0);
    wxStyledTextCtrl* stc = m_ctrl->GetStyledTextCtrl();
    stc->SetFocus();
    Pump();
    const sptr_t start = m_ctrl->Call(SCI_POSITIONFROMLINE, header);
    // Skips past margins 0 and 1 and goes 8 pixels into the 16-pixel-wide fold margin, which is
    // its middle.
    const int x = static_cast<int>(m_ctrl->Call(SCI_GETMARGINWIDTHN, 0) + m_ctrl->Call(SCI_GETMARGINWIDTHN, 1) + 8);
    const int y =
        static_cast<int>(m_ctrl->Call(SCI_POINTYFROMPOSITION, 0, start) + m_ctrl->Call(SCI_TEXTHEIGHT, header) / 2);
    // Raising the frame gives the click a chance to reach it rather than a window on top of it.
    m_frame->Raise();
    Pump();
    const wxPoint target = stc->ClientToScreen(wxPoint(x, y));
    // Programs sharing the display may cover the point; the click is then not ours to make.
    if (wxFindWindowAtPoint(target) != stc)
        GTEST_SKIP() << "another window covers the fold margin";
    bool pressed = false;
    // Skip lets the press go on to the control after it has been noted, so the control can still
    // fold.
    auto onPress = [&pressed](wxMouseEvent& event) {
        pressed = true;
        event.Skip();
    };
    stc->Bind(wxEVT_LEFT_DOWN, onPress);
    wxUIActionSimulator mouse;
    mouse.MouseMove(target);
    Pump();
    mouse.MouseClick();
    // Waits up to 20 times 20 ms for the fold, stopping as soon as the header collapses.
    for (int i = 0; i < 20 && m_ctrl->Call(SCI_GETFOLDEXPANDED, header); ++i) {
        wxMilliSleep(20);
        Pump();
    }
    stc->Unbind(wxEVT_LEFT_DOWN, onPress);
    if (!pressed)
        GTEST_SKIP() << "the click went to another program's window on the shared display";
    EXPECT_EQ(m_ctrl->Call(SCI_GETFOLDEXPANDED, header), 0);
}

struct IndentCase {
    const char* name;
    std::string text;
    int caret;  // -1: end of the text
    int newLine;
    std::string expected;
};

// With a tab width of 4 and tabs in use, six columns become one tab and two blanks, and eight
// blanks become two tabs.
TEST_F(ScriptSetUpTest, EnterIndentsLikeTheLineAbove)
{
    const IndentCase cases[] = {
        {"six columns", "      int x;", -1, 1, "\t  "},
        {"eight blanks", "        int x;", -1, 1, "\t\t"},
        {"one tab and a blank", "\t x", -1, 1, "\t "},
        {"no indentation", "int x;", -1, 1, ""},
        // The line above, after the split, holds one tab: the moved text gets one more.
        {"inside leading white space", "\t\tfoo", 1, 1, "\t\tfoo"},
    };
    for (const IndentCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetText(c.text);
        m_ctrl->Call(SCI_GOTOPOS, c.caret < 0 ? m_ctrl->Call(SCI_GETLENGTH) : c.caret);
        m_ctrl->Call(SCI_NEWLINE);
        EXPECT_EQ(Line(c.newLine), c.expected);
        // After the Enter, the caret sits on the new line.
        EXPECT_EQ(m_ctrl->Call(SCI_LINEFROMPOSITION, m_ctrl->Call(SCI_GETCURRENTPOS)), c.newLine);
    }
}

// Only a newline may trigger indentation: character-added records for 'a', '\r', '{' and ' ' must
// leave the 5-byte text as it was.
TEST_F(ScriptSetUpTest, OtherCharactersInsertNothing)
{
    SetText("    x");
    m_ctrl->Call(SCI_GOTOPOS, 5);
    CEditorView* view = ViewOf(m_document);
    for (int ch : {'a', '\r', '{', ' '}) {
        SCNotification record;
        record.nmhdr.hwndFrom = m_ctrl->GetSafeHwnd();
        record.nmhdr.code = SCN_CHARADDED;
        record.ch = ch;
        // No result slot is passed here; the test only looks at what the records do to the text.
        view->OnNotify(0, reinterpret_cast<LPARAM>(&record), nullptr);
    }
    EXPECT_EQ(m_ctrl->Call(SCI_GETLENGTH), 5);
}

}  // namespace

}  // namespace editor::test
