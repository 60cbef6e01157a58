// Replace and Replace All: what is replaced, where the caret goes, how the
// next search starts, and that every loop ends.
#include <ostream>
#include <string>

#include "tests/editor/find/FindFixture.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/views/EditorView.h"
#include "Editor/views/FindReplaceState.h"

namespace editor::test {

using editor::views::FindReplaceState;

namespace {

constexpr UINT kFirstVisibleLine = 2152;  // SCI_GETFIRSTVISIBLELINE

struct ReplaceAllCase {
    const char* name;
    const char* text;
    const char* find;
    const char* replace;
    bool regex;
    const char* expected;
};

void PrintTo(const ReplaceAllCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReplaceAllTest : public FindFixture, public ::testing::WithParamInterface<ReplaceAllCase> {};

TEST_P(ReplaceAllTest, ReplacesEveryMatchOnce)
{
    const ReplaceAllCase& c = GetParam();
    CEditorDoc* document = Script(c.text, 2, 2);
    const int modificationEvents = CtrlOf(document).GetModEventMask();
    ViewOf(document)->HandleReplaceAll(c.find, c.replace, FALSE, FALSE, c.regex);
    EXPECT_EQ(Text(document), c.expected);
    EXPECT_EQ(m_beeps, 0);
    // The replacements are reported quietly, but the control reports
    // modifications afterwards as before, and the document knows it changed.
    EXPECT_EQ(CtrlOf(document).GetModEventMask(), modificationEvents);
    EXPECT_TRUE(document->IsModified());
}

const ReplaceAllCase replaceAllCases[] = {
    // Each search begins after the text just inserted.
    {"GrowingReplacementPlain", "aaa", "a", "aa", false, "aaaaaa"},
    {"GrowingReplacementRegex", "aaa", "a", "aa", true, "aaaaaa"},
    {"StartsAtTheTopWhateverTheCaret", "ab ab ab", "ab", "x", false, "x x x"},
    {"ShrinkingToNothing", "a-b-c", "-", "", false, "abc"},
    {"TaggedGroups", "f(1) f(22)", "f(\\([0-9]+\\))", "g[\\1]", true, "g[1] g[22]"},
    {"WholeMatchAsGroupZero", "ab cd", "[a-z]+", "<\\0>", true, "<ab> <cd>"},
    // Expressions that match empty text replace once per place and end.
    {"LineStartCommentsEveryLine", "int a;\nint b;", "^", "// ", true, "// int a;\n// int b;"},
    // The end of the text is an empty range, which the component does not
    // search, so no empty match is taken there.
    {"EmptyMatchesBetweenCharacters", "xyz", "a*", "b", true, "bxbybz"},
    {"NoEmptyMatchRightAfterAMatch", "aaxy", "a*", "b", true, "bxby"},
    // The empty line after the last line end is a line too.
    {"LineStartIncludesTheEmptyLastLine", "int a;\n", "^", "// ", true, "// int a;\n// "},
    {"LineEndEmptyMatch", "a\nb", "$", ";", true, "a;\nb;"},
    // Letters beyond ASCII of either case.
    {"NonAsciiLettersOfAnyCase", "\xc3\x89T\xc3\x89 \xc3\xa9t\xc3\xa9 \xc3\x89t\xc3\xa9", "\xc3\xa9t\xc3\xa9", "x",
     false, "x x x"},
};

INSTANTIATE_TEST_SUITE_P(Find, ReplaceAllTest, ::testing::ValuesIn(replaceAllCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FindFixture, ReplaceAllThatFindsNothingLeavesCaretAtStartAndBeeps)
{
    CEditorDoc* document = Script("abc def", 5, 6);
    ViewOf(document)->HandleReplaceAll("xyz", "q", FALSE, FALSE, FALSE);
    EXPECT_EQ(Text(document), "abc def");
    EXPECT_EQ(SelStart(document), 0);
    EXPECT_EQ(SelEnd(document), 0);
    EXPECT_EQ(m_beeps, 1);
}

TEST_F(FindFixture, ReplaceAllLeavesTheCaretAfterTheLastReplacementInView)
{
    std::string text;
    for (int line = 0; line < 300; ++line)
        text += "step(frame);\n";
    text += "last speed";
    CEditorDoc* document = Script(text, 0, 0);
    ViewOf(document)->HandleReplaceAll("speed", "velocity", FALSE, FALSE, FALSE);
    const long end = static_cast<long>(text.size() - 5 + 8);
    EXPECT_EQ(SelStart(document), end);
    EXPECT_EQ(SelEnd(document), end);
    // The last line is scrolled into view.
    EXPECT_GT(CtrlOf(document).Call(kFirstVisibleLine), 0);
}

TEST_F(FindFixture, ReplaceAllStoresTheSearchAsDownward)
{
    CEditorDoc* document = Script("a b", 0, 0);
    FindReplaceState.searchDown = FALSE;
    ViewOf(document)->HandleReplaceAll("b", "c", TRUE, TRUE, FALSE);
    EXPECT_TRUE(FindReplaceState.searchDown);
    EXPECT_EQ(FindReplaceState.findText, "b");
    EXPECT_EQ(FindReplaceState.replaceText, "c");
    EXPECT_TRUE(FindReplaceState.matchCase);
    EXPECT_TRUE(FindReplaceState.wholeWord);
}

TEST_F(FindFixture, OneUndoTakesBackOnlyTheLastReplacement)
{
    CEditorDoc* document = Script("a a a", 0, 0);
    ViewOf(document)->HandleReplaceAll("a", "bb", FALSE, FALSE, FALSE);
    ASSERT_EQ(Text(document), "bb bb bb");
    CtrlOf(document).Call(SCI_UNDO);
    EXPECT_EQ(Text(document), "bb bb a");
}

TEST_F(FindFixture, ReplaceWithSelectionThatIsNoMatchOnlySelectsTheNextMatch)
{
    // "on" is selected: not a match of "one"; the search starts one after
    // the selection's start, as Find Next does.
    CEditorDoc* document = Script("one two one", 0, 2);
    ViewOf(document)->HandleReplaceCurrent("one", TRUE, FALSE, FALSE, FALSE, "1");
    EXPECT_EQ(Text(document), "one two one");
    EXPECT_EQ(SelStart(document), 8);
    EXPECT_EQ(SelEnd(document), 11);
}

TEST_F(FindFixture, ReplacePlainPutsCaretAfterInsertedTextAndSelectsNextMatch)
{
    CEditorDoc* document = Script("one two one", 0, 3);
    ViewOf(document)->HandleReplaceCurrent("one", TRUE, FALSE, FALSE, FALSE, "1");
    EXPECT_EQ(Text(document), "1 two one");
    EXPECT_EQ(SelStart(document), 6);
    EXPECT_EQ(SelEnd(document), 9);
    ViewOf(document)->HandleReplaceCurrent("one", TRUE, FALSE, FALSE, FALSE, "1");
    EXPECT_EQ(Text(document), "1 two 1");
    EXPECT_EQ(m_beeps, 1) << "no further match";
    EXPECT_EQ(FindReplaceState.replaceText, "1");
}

TEST_F(FindFixture, ReplaceRegexSubstitutesGroupsAndFindsTheInsertedTextAgain)
{
    // After a regular-expression replacement the caret is at the start of
    // the inserted text, so a replacement that matches is found next.
    CEditorDoc* document = Script("x=1; y=2;", 0, 3);
    CEditorView* view = ViewOf(document);
    view->HandleReplaceCurrent("\\([a-z]\\)=\\([0-9]\\)", TRUE, FALSE, FALSE, TRUE, "\\1=\\2\\2");
    EXPECT_EQ(Text(document), "x=11; y=2;");
    EXPECT_EQ(SelStart(document), 0);
    EXPECT_EQ(SelEnd(document), 3) << "the inserted x=11 matches x=1 again";
}

TEST_F(FindFixture, ReplaceRegexWithAllTenGroupReferences)
{
    CEditorDoc* document = Script("abcdefghi", 0, 9);
    const char* find = "\\(a\\)\\(b\\)\\(c\\)\\(d\\)\\(e\\)\\(f\\)\\(g\\)\\(h\\)\\(i\\)";
    ViewOf(document)->HandleReplaceCurrent(find, TRUE, FALSE, FALSE, TRUE, "\\9\\8\\7\\6\\5\\4\\3\\2\\1[\\0]");
    EXPECT_EQ(Text(document), "ihgfedcba[abcdefghi]");
}

}  // namespace

}  // namespace editor::test
